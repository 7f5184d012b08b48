// Writing and reading the save of a late game: 1,000 items on the board, every production line, the
// per-level tables full, a filled lucky-draw machine and a long tile-game record.
#include <benchmark/benchmark.h>

#include "board/achievements/AchievementRecord5.h"
#include "online/notice/NoticeData.h"
#include "save/codec/SaveCodec.h"
#include "save/codec/SaveDocument.h"
#include "save/record/LocalUserData.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"

namespace {

// These sizes set the weight of the record, so changing one makes new timings incomparable with
// earlier ones.
constexpr int kItems = 1000;
constexpr int kLevels = 121;
constexpr int kLegends = 11;
constexpr int kBalls = 60;

// Builds the one record that the four benchmarks share. What is set here comes from constants and
// loop indices, not from a clock or a random source, so runs can be compared.
save::KelmoSaveData2 LateGameSave() {
  save::KelmoSaveData2 data;
  data.version = save::KelmoSaveData2::LatestVersion;
  std::vector<core::QelInt> levels, ages;
  for (int i = 0; i < kItems; ++i) {
    // 37 and 60 have no common factor, so any 60 consecutive items cover the levels 1 to 60 once
    // each, out of order: i = 0, 1, 2 give 1, 38, 15.
    levels.emplace_back(1 + (i * 37) % 60);
    // With 1000 items the ages run from 0 to 999 * 13 = 12987; the modulus would first wrap at i =
    // 6647.
    ages.emplace_back(i * 13 % 86400);
  }
  data.kelmoLevelList = levels;
  data.kelmoAgeList = ages;
  data.platedKelmoLevelList = std::vector<core::QelInt>(10, core::QelInt(30));
  data.platedRiceQelUInt128List = std::vector<core::QelUInt128>(40, core::QelUInt128(core::UInt128(1'000'000, 7)));
  data.platedGemQelUInt128List = std::vector<core::QelUInt128>(20, core::QelUInt128(500));
  data.platedFreeLuckyDrawTicketList = std::vector<core::QelInt>(5, core::QelInt(1));
  // 0x3FF sets the low ten bits, here in one entry for each of the 121 levels.
  data.kelmoMutantBitfieldList = std::vector<int32_t>(kLevels, 0x3FF);
  data.riceQelUInt128 = core::QelUInt128(core::UInt128(~0ULL, 12345));
  data.freeGemQelUInt128 = core::QelUInt128(987654321);
  std::vector<board::KelmoCoreData> lines(10);
  for (int i = 0; i < 10; ++i) {
    // Stored equals the maximum, while the refill time below is caught partway: 1,234,567 of
    // 2,000,000 microseconds remain.
    lines[i].gatherStored = 30;
    lines[i].maxGatherStored = 30;
    lines[i].gatherRefillRemainUsec = 1'234'567;
    lines[i].gatherRefillUsec = 2'000'000;
    lines[i].spawnAtOnceCount = 64;
    lines[i].spawnKelmoLevel = 40 + i;
  }
  data.coreList = lines;
  // The three auto-merger lists have 20 entries each and should change length together.
  data.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>(20, core::QelLong(500));
  data.autoMergerStackCountList = std::vector<core::QelInt>(20, core::QelInt(3));
  data.autoMergerActivatedList = std::vector<bool>(20, true);
  data.lootBoxCooltimeRemainMsecList = std::vector<core::QelLong>(4, core::QelLong(9000));
  data.lootBox2CooltimeRemainMsecList = std::vector<core::QelLong>(4, core::QelLong(9000));
  data.achievementGathered5 = std::make_shared<board::AchievementRecord5>(true);
  data.achievementRedeemed5 = std::make_shared<board::AchievementRecord5>(false);
  auto order = std::make_shared<core::OrderData2>();
  order->id = 17;
  order->level = std::vector<core::QelInt>{60, 61, 62};
  data.currentOrderData = order;
  // Three flags, to match the three levels of the order above.
  data.currentOrderLoaded = std::vector<bool>{true, false, false};
  std::vector<core::QelInt> costumes;
  for (int i = 1; i <= 100; ++i)
    costumes.emplace_back(i);
  data.purchasedCostumeList = costumes;
  data.enabledCostumeList = costumes;
  // Walks pointers to the two fields, which works because both have the same type. Each pass makes
  // its own object, so the fields hold equal but separate records.
  for (auto* machine : {&data.luckyDrawMachineSaveData, &data.luckyDrawShopSaveData}) {
    auto m = std::make_shared<shop::LuckyDrawMachineSaveData>();
    m->version = 2;
    m->drawBallRotationList = std::vector<core::QelFloat>(kBalls, core::QelFloat(12.5f));
    m->drawBallRigidbody2DAngularVelocityList = std::vector<core::QelFloat>(kBalls, core::QelFloat(0.5f));
    m->drawBallType = std::vector<core::QelLong>(kBalls, core::QelLong(1));
    m->drawBallArg1 = std::vector<core::QelInt>(kBalls, core::QelInt(5));
    m->drawBallArg2 = std::vector<core::QelInt>(kBalls, core::QelInt(0));
    m->drawBallArg3 = std::vector<core::QelBigInteger>(kBalls, core::QelBigInteger(1'000'000'000'000));
    m->drawn = std::vector<core::QelInt>(kBalls, core::QelInt(0));
    // A point is a list of two floats, so each of the three lists below is 60 small lists rather
    // than one flat run: 3 * 60 * 2 = 360 floats per machine.
    const std::vector<core::QelFloat> point{core::QelFloat(1.5f), core::QelFloat(-3.25f)};
    m->drawBallLocalPositionList = std::vector<save::ArrayOf<core::QelFloat>>(kBalls, point);
    m->drawBallPositionList = std::vector<save::ArrayOf<core::QelFloat>>(kBalls, point);
    m->drawBallRigidbody2DLinearVelocityList = std::vector<save::ArrayOf<core::QelFloat>>(kBalls, point);
    *machine = m;
  }
  std::vector<core::QelInt> stash;
  // Legend items use negative numbers, here -1 down to -11; the same range serves as map keys
  // further down.
  for (int i = 1; i <= kLegends; ++i)
    stash.emplace_back(-i);
  data.stashedLegendKelmoList = stash;
  // The set sorts what the list holds in falling order, so it runs from -11 up to -1.
  data.atLeastOnceSpawnedLegendKelmoSet = std::set<core::QelInt>(stash.begin(), stash.end());
  data.mahjongClearTimeList = std::vector<core::QelFloat>(200, core::QelFloat(95.5f));
  data.stashedRewardJsonList =
      std::vector<core::QelString>(8, core::QelString(R"({"rewardType":3,"arg1":0,"arg2":5,"arg3":"1000000"})"));
  data.lastDailyRewardRedeemedTicksList = std::vector<core::QelLong>(8, core::QelLong(638000000000000000));
  data.noticeData = std::make_shared<online::NoticeData>();
  // The title is Korean, so text outside ASCII passes through the codec as well.
  data.noticeData->title = "여름 이벤트";
  data.noticeData->text = std::string(600, 'x');
  data.whacACatStageClearLevelList = std::vector<core::QelInt>(30, core::QelInt(3));
  data.luaScriptSaveData = std::vector<uint8_t>(256, 7);
  std::set<std::string> achieved, tips;
  // The set orders these as text, so "achievement_10" comes before "achievement_2".
  for (int i = 0; i < 40; ++i)
    achieved.insert("achievement_" + std::to_string(i));
  for (int i = 0; i < 20; ++i)
    tips.insert("tip_" + std::to_string(i));
  data.alreadyUnlockedPlatformAchievementSet = achieved;
  data.hideTipKeys = tips;
  std::map<core::QelInt, core::QelInt> maxAge, upgrades, shop, lab;
  std::map<int32_t, bool> skipAuto, skipManual;
  // Upgrade counts cycle through 0 to 6 (level 6 gives 6, level 7 gives 0). The skip flags are
  // true for levels 1 to 29 and 1 to 9, so both maps carry a mix of true and false.
  for (int level = 1; level <= kLevels; ++level) {
    maxAge.emplace(level, level * 100);
    upgrades.emplace(level, level % 7);
    skipAuto.emplace(level, level < 30);
    skipManual.emplace(level, level < 10);
  }
  // Adds the legends to the same age map, which then has 121 + 11 = 132 entries and no key 0.
  for (int i = -kLegends; i <= -1; ++i) {
    maxAge.emplace(i, 5000);
    lab.emplace(i, 3);
  }
  for (int id = 1; id <= 40; ++id)
    shop.emplace(id, id * 60);
  data.kelmoMaxAge = maxAge;
  data.kelmoUpgradeCount = upgrades;
  data.shopProductCooltime = shop;
  data.labProgressDict = lab;
  data.skipAutoMergerDict = skipAuto;
  data.skipManualMergeDict = skipManual;
  data.customSpawnAtOnceDict = std::map<core::QelInt, core::QelLong>{{0, 64}, {1, 32}};
  data.purchasedBackgroundSet = std::set<core::QelLong>{0, 1, 2, 3};
  data.purchasedFloorSet = std::set<core::QelLong>{0, 1, 2};
  data.purchasedMusicSet = std::set<core::QelLong>{0, 1};
  auto user = std::make_shared<save::LocalUserData>();
  user->id = "g07734561234567890";
  user->name = "Kelmo Keeper";
  // The key repeats the user's own id, so it is taken from the record rather than typed a second
  // time.
  data.localUserDict = std::map<std::string, std::shared_ptr<save::LocalUserData>>{{user->id, user}};
  return data;
}

// The record is built once outside the loop, so only the encoding is timed, along with freeing
// each pass's result. The size is kept from the last pass and reported in units of 1024 bytes.
void BM_SaveEncode(benchmark::State& state) {
  const save::KelmoSaveData2 data = LateGameSave();
  size_t bytes = 0;
  for (auto _ : state) {
    auto encoded = save::SerializeKelmoSaveData2(data);
    bytes = encoded.size();
    // Keeps the compiler from dropping an encoding whose contents nobody reads.
    benchmark::DoNotOptimize(encoded);
  }
  state.counters["fileKB"] = static_cast<double>(bytes) / 1024.0;
}
BENCHMARK(BM_SaveEncode)->Unit(benchmark::kMillisecond);

// Encodes once before the timing, then decodes the same constant bytes on every pass. The decoded
// record dies at the end of the pass, so its destruction counts too.
void BM_SaveDecode(benchmark::State& state) {
  const std::vector<uint8_t> bytes = save::SerializeKelmoSaveData2(LateGameSave());
  for (auto _ : state) {
    auto data = save::DeserializeKelmoSaveData2(bytes);
    benchmark::DoNotOptimize(data);
  }
  state.counters["fileKB"] = static_cast<double>(bytes.size()) / 1024.0;
}
BENCHMARK(BM_SaveDecode)->Unit(benchmark::kMillisecond);

// The two halves of each: the record as a document, and the document as a record.
void BM_SaveToDocument(benchmark::State& state) {
  // Stays const across the passes, so each one converts the same input.
  const save::KelmoSaveData2 data = LateGameSave();
  for (auto _ : state)
    benchmark::DoNotOptimize(save::codec::KelmoSaveData2ToDocument(data));
}
BENCHMARK(BM_SaveToDocument)->Unit(benchmark::kMillisecond);

// The document is made before the loop; the timed part must leave it unchanged, or later passes
// would read something else.
void BM_SaveFromDocument(benchmark::State& state) {
  const save::nrbf::Value doc = save::codec::KelmoSaveData2ToDocument(LateGameSave());
  for (auto _ : state)
    benchmark::DoNotOptimize(save::codec::KelmoSaveData2FromDocument(doc));
}
BENCHMARK(BM_SaveFromDocument)->Unit(benchmark::kMillisecond);

}  // namespace
