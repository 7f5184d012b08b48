/*
 * Tests the whole way from a save record to bytes and back. A record with fixed values is compared
 * with a golden file, so a change to a mask, a layout or a default value shows up as a differing
 * byte. Other tests check that writing is repeatable, that a file of the first schema converts,
 * and that broken or damaged bytes end in SaveFormatError. The golden file has to exist for two of
 * the tests, and one of them can rewrite it on request.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DocumentTools.h"
#include "LegacyFixtures.h"
#include "core/masked/Masks.h"
#include "save/codec/SaveCodec.h"
#include "save/codec/SaveDocument.h"

namespace save::test {
namespace {

// The directory comes from a macro that the build has to define as a string.
const std::filesystem::path kGoldenFile = std::filesystem::path(KELMO_SAVE_GOLDEN_DIR) / "small-save.dat";

// A file that cannot be opened gives an empty vector and no error, so callers check for that
// first. Binary mode keeps line-end bytes as they are.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A small save with known values: two items, one production line, a plated rice reward, a player
// account, a notice window and one lucky-draw ball, so that each stream form appears once.
KelmoSaveData2 GoldenRecord() {
  // Starts from the constructor's values, not from zero bits, so a changed default alters the
  // golden bytes just as a changed line below does.
  KelmoSaveData2 data;
  data.version = KelmoSaveData2::LatestVersion;
  // A fixed date instead of the clock, so that each run writes the same bytes.
  data.savedAtUtcTicks = core::DateTime::FromCivil(2024, 5, 6, 7, 8, 9)->ticks;
  data.kelmoLevelList = std::vector<core::QelInt>{3, 12};
  data.kelmoAgeList = std::vector<core::QelInt>{40, 7};
  // The low half is 500 and the high half 1, which is 2^64 + 500: a value that needs both words.
  data.platedRiceQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(500, 1))};
  data.riceQelUInt128 = core::QelUInt128(123456789);
  data.freeGemQelUInt128 = core::QelUInt128(42);
  board::KelmoCoreData line;
  line.gatherStored = 3;
  line.maxGatherStored = 3;
  line.gatherRefillUsec = 20'000'000;
  line.spawnAtOnceCount = 1;
  line.spawnKelmoLevel = 1;
  data.coreList = std::vector<board::KelmoCoreData>{line};
  data.achievementGathered5 = std::make_shared<board::AchievementRecord5>(true);
  data.achievementGathered5->maxKelmoLevel = 12;
  data.achievementRedeemed5 = std::make_shared<board::AchievementRecord5>(false);
  data.mahjongClearTimeList = std::vector<core::QelFloat>{12.5f};
  data.stashedRewardJsonList = std::vector<core::QelString>{core::QelString("{\"r\":1}")};
  data.kelmoMutantBitfieldList = std::vector<int32_t>{0, 5};
  data.languageCode = core::KelmoLanguageCode::En;
  data.screenOrientation = ScreenOrientation::Portrait;
  data.noticeData = std::make_shared<online::NoticeData>();
  // Text outside ASCII: three characters, but nine bytes in UTF-8, and the stream's length prefix
  // counts bytes.
  data.noticeData->title = "이벤트";
  data.noticeData->eventStainGemRatio = 2;
  data.noticeData->eventStainGemRatioEnd = *core::DateTime::FromCivil(2024, 6, 1);
  auto ball = std::make_shared<shop::LuckyDrawMachineSaveData>();
  ball->drawBallType = std::vector<core::QelLong>{1};
  ball->drawBallArg3 = std::vector<core::QelBigInteger>{core::QelBigInteger(1000)};
  ball->drawBallPositionList = std::vector<ArrayOf<core::QelFloat>>{std::vector<core::QelFloat>{1.5f, -2.0f}};
  data.luckyDrawShopSaveData = ball;
  data.hideTipKeys = std::set<std::string>{"merge"};
  data.atLeastOnceSpawnedLegendKelmoSet = std::set<core::QelInt>{-2, -1};
  data.customSpawnAtOnceDict = std::map<core::QelInt, core::QelLong>{{0, 4}};
  data.skipManualMergeDict = std::map<int32_t, bool>{{121, true}};
  auto user = std::make_shared<LocalUserData>();
  user->id = "p1";
  user->name = "Kel";
  user->createdNetworkUtcTicks = 5;
  user->lastUsedNetworkUtcTicks = 6;
  data.localUserDict = std::map<std::string, std::shared_ptr<LocalUserData>>{{"p1", user}};
  // The smallest and the largest byte value, in an array of plain bytes.
  data.luaScriptSaveData = std::vector<uint8_t>{0, 255};
  return data;
}

TEST(SaveBytes, GoldenFileFreezesMasksAndLayouts) {
  const std::vector<uint8_t> bytes = SerializeKelmoSaveData2(GoldenRecord());
  // Setting the variable to whatever value, even 0, rewrites the file before it is read, so the
  // byte comparison then passes by itself. The value checks further down still mean something in
  // such a run.
  if (std::getenv("KELMO_UPDATE_GOLDEN")) {
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before ReadFile opens it.
    std::ofstream(kGoldenFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::vector<uint8_t> golden = ReadFile(kGoldenFile);
  ASSERT_FALSE(golden.empty()) << kGoldenFile;
  // Stops at the first difference or at the shorter end, which is why both iterators are checked.
  // If the golden file had one extra byte, the first would be at its end and the second would not.
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), golden.begin(), golden.end());
  EXPECT_TRUE(diff.first == bytes.end() && diff.second == golden.end())
      << "the written save differs from the golden file at byte " << (diff.first - bytes.begin()) << " of "
      << bytes.size() << " (golden: " << golden.size() << " bytes)";

  // Reads the stored file rather than the bytes just written, so the reader is tested against old
  // output even when the comparison above has failed.
  const KelmoSaveData2 back = DeserializeKelmoSaveData2(golden);
  // GoldenRecord takes LatestVersion, so raising that constant changes this number and the golden
  // file together.
  EXPECT_EQ(back.version.ToInt(), 69);
  EXPECT_EQ(back.kelmoLevelList->at(1).ToInt(), 12);
  EXPECT_EQ(back.riceQelUInt128.ToUInt128(), core::UInt128(123456789));
  EXPECT_EQ(back.platedRiceQelUInt128List->at(0).ToUInt128(), core::UInt128(500, 1));
  EXPECT_EQ(back.coreList->at(0).gatherRefillUsec.ToLong(), 20'000'000);
  EXPECT_EQ(back.achievementGathered5->MaxKelmoLevel(), core::UInt128(12));
  EXPECT_EQ(back.stashedRewardJsonList->at(0).ToText(), "{\"r\":1}");
  EXPECT_EQ(back.noticeData->title, "이벤트");
  EXPECT_EQ(back.noticeData->eventStainGemRatioEnd.dateTime, *core::DateTime::FromCivil(2024, 6, 1));
  EXPECT_EQ(back.luckyDrawShopSaveData->drawBallPositionList->at(0)->at(1).ToFloat(), -2.0f);
  EXPECT_EQ(back.luckyDrawShopSaveData->drawBallArg3->at(0).ToBigInteger(), 1000);
  EXPECT_EQ(back.localUserDict->at("p1")->name, "Kel");
  EXPECT_EQ(back.languageCode, core::KelmoLanguageCode::En);
  // GoldenRecord leaves this member and the next one unset, and they come back null rather than
  // empty.
  EXPECT_FALSE(back.kelmoMaxAge);
  EXPECT_FALSE(back.currentOrderData);
  // Constructor values travel as they are; the unstored members read as the mask.
  EXPECT_EQ(back.maxSpawnCount.ToLong(), 3);
  EXPECT_EQ(back.lootBoxCooltimeRemainMsec.ToLong(), static_cast<int64_t>(core::masks::kLong));
  // The unstored members now hold other values than in the first record, and the bytes still have
  // to match.
  EXPECT_EQ(SerializeKelmoSaveData2(back), golden);
}

TEST(SaveBytes, FullRecordRoundTripsAndWritesTheSameBytesEachTime) {
  for (bool emptyCollections : {false, true}) {
    const KelmoSaveData2 full = SampleRecord(emptyCollections);
    const std::vector<uint8_t> bytes = SerializeKelmoSaveData2(full);
    // A second write of the same record guards against output that depends on addresses or on
    // state left from the first.
    EXPECT_EQ(SerializeKelmoSaveData2(full), bytes);
    const KelmoSaveData2 back = DeserializeKelmoSaveData2(bytes);
    std::string where = "KelmoSaveData2";
    EXPECT_TRUE(SameValue(Doc(back), Doc(full), where)) << where;
    EXPECT_EQ(SerializeKelmoSaveData2(back), bytes);
  }
  const KelmoSaveData2 zero = KelmoSaveData2::ZeroBits();
  std::string where = "KelmoSaveData2";
  EXPECT_TRUE(SameValue(Doc(DeserializeKelmoSaveData2(SerializeKelmoSaveData2(zero))), Doc(zero), where)) << where;
}

TEST(SaveBytes, FirstSchemaFileConverts) {
  auto doc = OldDocument(FirstSchema());
  const KelmoSaveData2 data = DeserializeKelmoSaveData2(nrbf::Write(ClassOf(doc)));
  // The converted record keeps the version number of the old file and is not raised to the latest
  // one.
  EXPECT_EQ(data.version.ToInt(), 3);
  EXPECT_EQ(data.gatherRefillUsec.ToLong(), 20'000'000);
  EXPECT_EQ(data.achievementGathered->MaxKelmoLevel(), 9);
  EXPECT_EQ(data.shopProductCooltime->at(core::QelInt(101)).ToInt(), 30);
  EXPECT_EQ(data.languageCode, core::KelmoLanguageCode::Ja);
}

TEST(SaveBytes, RefusedTypesAndBrokenStreamsAreUnreadable) {
  // A class the save never holds is refused by the reader itself, wherever it stands.
  nrbf::Value doc = Doc(KelmoSaveData2::ZeroBits());
  // The class is added to the document and written with nrbf::Write, because a record has no
  // member that could carry it.
  ClassOf(doc).members.push_back({"fromANewerVersion", nrbf::TypeSpec::Object(),
                                  MakeClass("Process", {{"path", nrbf::TypeSpec::String(), std::string("/bin/sh")}})});
  EXPECT_THROW(DeserializeKelmoSaveData2(nrbf::Write(ClassOf(doc))), SaveFormatError);
  // A root of another type.
  EXPECT_THROW(DeserializeKelmoSaveData2(nrbf::Write(*MakeClass("Set<QelInt>", {}, ""))), SaveFormatError);

  const std::vector<uint8_t> good = SerializeKelmoSaveData2(GoldenRecord());
  // In turn: nothing at all, the first half, all but the last byte, and 64 bytes that are no save.
  // The stream format closes with a one-byte end record, so the third case lacks nothing but that.
  const std::vector<std::vector<uint8_t>> broken = {
      {},
      {good.begin(), good.begin() + static_cast<long>(good.size() / 2)},
      {good.begin(), good.end() - 1},
      std::vector<uint8_t>(64, 0xAB),
  };
  for (const auto& bytes : broken)
    EXPECT_THROW(DeserializeKelmoSaveData2(bytes), SaveFormatError) << bytes.size() << " bytes";
}

TEST(SaveBytes, DamagedFilesEndInARecordOrAFormatError) {
  // Bytes all over the golden file changed in turn: the reader may accept a change (a flipped bit of a
  // masked word is still a number) but never fails in another way. The fuzz target goes further.
  const std::vector<uint8_t> golden = ReadFile(kGoldenFile);
  ASSERT_FALSE(golden.empty());
  const uint8_t changes[] = {0x01, 0x80, 0xFF};
  size_t tried = 0, refused = 0;
  // Steps of 5 taken modulo 3 go round all three changes: byte 0 gets 0x01, byte 5 gets 0xFF, byte
  // 10 gets 0x80.
  for (size_t i = 0; i < golden.size(); i += 5, ++tried) {
    std::vector<uint8_t> damaged = golden;
    // XOR with a nonzero value, so the byte is bound to change.
    damaged[i] ^= changes[i % 3];
    try {
      // The result does not matter. An exception of another type passes the catch below and fails
      // the test.
      DeserializeKelmoSaveData2(damaged);
    } catch (const SaveFormatError&) {
      ++refused;
    }
  }
  // Keeps the test from passing with a reader that accepts everything. For a file of 1,000 bytes,
  // 200 changes are tried and more than 50 must be refused.
  EXPECT_GT(refused, tried / 4);
}

}  // namespace
}  // namespace save::test
