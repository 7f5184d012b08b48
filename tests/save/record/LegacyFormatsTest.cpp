/*
 * Feeds the codec documents as older versions wrote them and checks the current record that comes
 * out. The binder tests cover the names alone. The others encode a record, rename or damage its
 * document in memory and read it with KelmoSaveData2FromDocument, where data that cannot be used
 * must end in a SaveFormatError. No byte stream is involved, so a document may hold combinations
 * that the writer would refuse. The last tests call the achievement conversions and LocalUserData
 * directly.
 */
#include <gtest/gtest.h>

#include <climits>

#include "DocumentTools.h"
#include "LegacyFixtures.h"
#include "save/codec/SaveDocument.h"
#include "save/legacy/KelmoSaveDataSerializationBinder.h"
#include "support/LogCapture.h"

namespace save::test {
namespace {

TEST(SaveBinder, MapsOldNamesOntoCurrentTypes) {
  struct Case {
    // The first two fields go into the binder, the last two are what it must return.
    std::string library, type, boundLibrary, boundType;
  };
  // Records bind to the full library name, the dictionaries of the older runtime to the short
  // "Kelmo". The near misses below add a "2" or a trailing space to an old name: they must come
  // back unchanged, which a match by prefix would get wrong.
  const std::string game(codec::kGameLibrary);
  const Case cases[] = {
      {kOldLibrary, "SaveLoadManager+KelmoSaveData", game, "KelmoSaveData"},
      {kOldLibrary, "SaveLoadManager+AchievementRecord", game, "AchievementRecord"},
      {kOldLibrary, "DataSet+LanguageCode", game, "KelmoLanguageCode"},
      {kOldLibrary, "QelInt", game, "QelInt"},
      {"", OldDictionary(kInt32, kInt32), "Kelmo", "CompatibleDictionaryIntInt"},
      {"", kOldQelIntDictionary, "Kelmo", "CompatibleDictionaryQelIntQelInt"},
      {"", kOldQelIntDictionaryOfOldLibrary, "Kelmo", "CompatibleDictionaryQelIntQelInt"},
      {"", kOldChainDictionary, "Kelmo", "CompatibleDictionaryQelIntFranchiseChainData"},
      {"", kOldChainDictionaryOfOldLibrary, "Kelmo", "CompatibleDictionaryQelIntFranchiseChainData"},
      {"", OldDictionary(kInt32, kBoolean), "Kelmo", "CompatibleDictionaryIntBool"},
      // Current names pass unchanged; a near miss of an old name is not bound.
      {game, "KelmoSaveData2", game, "KelmoSaveData2"},
      {"", "Dictionary<QelInt,QelInt>", "", "Dictionary<QelInt,QelInt>"},
      {game, "SaveLoadManager+KelmoSaveData2", game, "SaveLoadManager+KelmoSaveData2"},
      {"", OldDictionary(kInt32, kInt32) + " ", "", OldDictionary(kInt32, kInt32) + " "},
  };
  for (const Case& c : cases) {
    const legacy::BoundType bound = legacy::BindToType(c.library, c.type);
    EXPECT_EQ(bound.library, c.boundLibrary) << c.type;
    EXPECT_EQ(bound.typeName, c.boundType) << c.type;
  }
}

TEST(SaveBinder, AcceptsExactlyTheTypesTheSaveUses) {
  codec::ReadContext ctx(codec::SaveTypes(), 1000);
  const std::string game(codec::kGameLibrary);
  EXPECT_TRUE(ctx.TypeOf(game, "KelmoSaveData2"));
  EXPECT_TRUE(ctx.TypeOf(game, "LuckyDrawMachineSaveData"));
  EXPECT_TRUE(ctx.TypeOf("", "List<KelmoCoreData>"));
  EXPECT_TRUE(ctx.TypeOf("", "KeyValuePair<String,LocalUserData>"));
  // Old names count as accepted under their old spelling, so the context has to bind a name before
  // looking it up.
  EXPECT_TRUE(ctx.TypeOf(kOldLibrary, "SaveLoadManager+KelmoSaveData"));
  EXPECT_TRUE(ctx.TypeOf("", kOldChainDictionaryOfOldLibrary));
  // A collection the save never holds, a game type in the system library, a foreign library.
  EXPECT_FALSE(ctx.TypeOf("", "List<String>"));
  EXPECT_FALSE(ctx.TypeOf("", "QelInt"));
  EXPECT_FALSE(ctx.TypeOf("Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null", "QelInt"));
  EXPECT_FALSE(ctx.TypeOf(game, "Process"));
}

TEST(FirstSchema, ConvertsIntoTheCurrentRecord) {
  const legacy::KelmoSaveData old = FirstSchema();
  nrbf::Value doc = OldDocument(old);
  // Lists left null in the fixture are still members here, with a null value. FirstSchema sets 43
  // of the 45, null ones included.
  ASSERT_EQ(ClassOf(doc).members.size(), 45u);
  const KelmoSaveData2 data = codec::KelmoSaveData2FromDocument(doc);

  EXPECT_EQ(data.version.ToInt(), 3);  // the migration carries it on from its own version
  // Asserted because the next line dereferences the list.
  ASSERT_TRUE(data.kelmoLevelList);
  EXPECT_EQ(std::vector<int32_t>(data.kelmoLevelList->begin(), data.kelmoLevelList->end()),
            (std::vector<int32_t>{5, 1, 7}));
  EXPECT_FALSE(data.kelmoAgeList);
  EXPECT_EQ(data.platedKelmoLevelList->at(0).ToInt(), 2);
  EXPECT_EQ(data.rice.ToLong(), 1000);
  EXPECT_EQ(data.gem.ToLong(), 30);
  EXPECT_EQ(data.maxSpawnCount.ToLong(), 24);
  EXPECT_EQ(data.gatherStored.ToLong(), 4);
  EXPECT_EQ(data.maxGatherStored.ToLong(), 6);
  // The refill arrives in both units, so that the step that reads milliseconds finds the period.
  EXPECT_EQ(data.gatherRefillUsec.ToLong(), 20'000'000);
  // 1500 ms times 1000.
  EXPECT_EQ(data.gatherRefillRemainUsec.ToLong(), 1'500'000);
  EXPECT_EQ(data.gatherRefillMsec.ToLong(), 20000);
  EXPECT_EQ(data.gatherRefillRemainMsec.ToLong(), 1500);
  // No per-machine list: one machine with the single cooldown; a list is taken as it is.
  ASSERT_EQ(data.autoMergerCooltimeRemainMsecList->size(), 1u);
  // The fixture's list is null, so its single value of 700 becomes the only entry.
  EXPECT_EQ(data.autoMergerCooltimeRemainMsecList->at(0).ToLong(), 700);
  // The fixture also holds a single loot box cooldown of 800; with a list present, that value must
  // not appear in it.
  ASSERT_EQ(data.lootBoxCooltimeRemainMsecList->size(), 2u);
  EXPECT_EQ(data.lootBoxCooltimeRemainMsecList->at(1).ToLong(), 20);
  EXPECT_EQ(data.autoMergerActivatedList, (std::vector<bool>{true}));
  EXPECT_EQ(data.currentOrderLoaded, (std::vector<bool>{false, true}));
  // Achievements move to the second generation; only the gathered one reports leaderboards.
  ASSERT_TRUE(data.achievementGathered && data.achievementRedeemed);
  EXPECT_TRUE(data.achievementGathered->leaderboard);
  EXPECT_FALSE(data.achievementRedeemed->leaderboard);
  // The fixture's gathered record is filled by position: 9 is its first number, 77 its sixth and 4
  // its last.
  EXPECT_EQ(data.achievementGathered->MaxKelmoLevel(), 9);
  EXPECT_EQ(data.achievementGathered->WhacACatMinigameHighscore(), 77);
  EXPECT_EQ(data.achievementGathered->StainCleanFinishCount(), 4);
  // The first schema has no such counter, so it starts at 0.
  EXPECT_EQ(data.achievementGathered->LootBox2OpenCount(), 0);
  EXPECT_EQ(data.achievementRedeemed->KelmoGatherCount(), 10);
  // A missing order becomes an empty one, never null.
  ASSERT_TRUE(data.currentOrderData);
  EXPECT_EQ(data.currentOrderData->id.ToInt(), 0);
  EXPECT_FALSE(data.currentOrderData->level);
  EXPECT_EQ(data.currentOrderRemainSec.ToInt(), 33);
  EXPECT_EQ(data.purchasedCostumeList->at(1).ToInt(), 8);
  EXPECT_FALSE(data.enabledCostumeList);
  EXPECT_TRUE(data.notchSupport);
  EXPECT_TRUE(data.bottomNotchSupport);
  EXPECT_EQ(data.languageCode, core::KelmoLanguageCode::Ja);
  EXPECT_EQ(data.userPseudoId.ToInt(), 123456789);
  EXPECT_EQ(data.noticeData->title, "공지");
  EXPECT_TRUE(data.gatherStoredMaxSfxEnabled);
  ASSERT_TRUE(data.shopProductCooltime);
  EXPECT_EQ(data.shopProductCooltime->at(core::QelInt(101)).ToInt(), 30);
  EXPECT_EQ(data.kelmoMaxAge->at(core::QelInt(5)).ToInt(), 600);
  EXPECT_FALSE(data.kelmoUpgradeCount);
  EXPECT_EQ(data.lastDailyRewardRedeemedTicks.ToLong(), 636000000000000000);
  // Members the first schema did not have keep their constructor values, not zero bits.
  EXPECT_EQ(data.autoMergerStackCount.ToInt(), 1);
  // 1 is the constructor's value. A record started from zero bits would give 0 here and in the
  // lines around it.
  EXPECT_EQ(data.spawnKelmoLevel.ToInt(), 1);
  EXPECT_EQ(data.kelmoGatherRiceUpgradePortionMultiplier.ToLong(), 1);
  EXPECT_EQ(data.playTimeSec.ToInt(), 0);
  EXPECT_FALSE(data.mahjongClearTimeList);
}

TEST(FirstSchema, OrdersAndLargeRefillsConvertSafely) {
  // An order with id -1 stands for no order: it has to come out as the empty one, with id 0 and no
  // level, although the old record carries the level list {3}.
  legacy::KelmoSaveData old = FirstSchema();
  old.currentOrderData =
      std::make_shared<core::OrderData>(core::OrderData{-1, std::vector<int32_t>{3}, 1, 2, 5, 60, 1});
  old.gatherRefillMsec = INT64_MAX;  // the product wraps like the 64-bit multiplication it is
  KelmoSaveData2 data = codec::KelmoSaveData2FromDocument(OldDocument(old));
  EXPECT_EQ(data.currentOrderData->id.ToInt(), 0);
  EXPECT_FALSE(data.currentOrderData->level);
  // Computed unsigned, because overflow of a signed product is undefined in C++. (2^63 - 1) * 1000
  // is 500 * 2^64 - 1000, so what remains in 64 bits is -1000.
  EXPECT_EQ(data.gatherRefillUsec.ToLong(), static_cast<int64_t>(static_cast<uint64_t>(INT64_MAX) * 1000u));

  old.currentOrderData =
      std::make_shared<core::OrderData>(core::OrderData{12, std::vector<int32_t>{3, 4}, 1, 2, 5, 60, 7});
  // An order with a real id keeps its contents. The struct is filled by position: 12 is the id, 5
  // the gem reward and the final 7 the weight.
  data = codec::KelmoSaveData2FromDocument(OldDocument(old));
  EXPECT_EQ(data.currentOrderData->id.ToInt(), 12);
  EXPECT_EQ(data.currentOrderData->level->at(1).ToInt(), 4);
  EXPECT_EQ(data.currentOrderData->rewardGem.ToLong(), 5);
  EXPECT_EQ(data.currentOrderData->weight.ToInt(), 7);
}

TEST(FirstSchema, WithoutARequiredMemberIsUnreadable) {
  // The member stays in the document and only its value becomes null. Each pass starts from a new
  // document, so exactly one member is spoiled at a time.
  for (const char* member : {"kelmoLevelList", "platedKelmoLevelList", "shopProductCooltime"}) {
    nrbf::Value doc = OldDocument(FirstSchema());
    MemberOf(ClassOf(doc), member).value = {};
    EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc), SaveFormatError) << member;
  }
  // The lists the conversion can do without.
  for (const char* member : {"kelmoAgeList", "purchasedCostumeList", "kelmoMaxAge", "currentOrderData", "noticeData"}) {
    // kelmoAgeList and currentOrderData are null in the fixture already; the other three lose a
    // value here.
    nrbf::Value doc = OldDocument(FirstSchema());
    MemberOf(ClassOf(doc), member).value = {};
    EXPECT_NO_THROW(codec::KelmoSaveData2FromDocument(doc)) << member;
  }
}

TEST(FirstSchema, WithoutAchievementCountersStartsThemFromZero) {
  // One side is taken away at a time, to show that the other keeps its counters.
  for (const char* member : {"achievementGathered", "achievementRedeemed"}) {
    nrbf::Value doc = OldDocument(FirstSchema());
    MemberOf(ClassOf(doc), member).value = {};
    const KelmoSaveData2 data = codec::KelmoSaveData2FromDocument(doc);
    ASSERT_TRUE(data.achievementGathered && data.achievementRedeemed) << member;
    const bool gatheredMissing = std::string(member) == "achievementGathered";
    // With the gathered record missing, its level falls from 9 to 0 and the redeemed count stays
    // 10. With the redeemed one missing, the level stays 9 and the count falls from 10 to 0.
    EXPECT_EQ(data.achievementGathered->MaxKelmoLevel(), gatheredMissing ? 0 : 9) << member;
    EXPECT_EQ(data.achievementRedeemed->KelmoGatherCount(), gatheredMissing ? 10 : 0) << member;
    // The leaderboard flag depends on which of the two records it is, not on whether the old file
    // had it.
    EXPECT_TRUE(data.achievementGathered->leaderboard);
    EXPECT_FALSE(data.achievementRedeemed->leaderboard);
  }
}

// The pairs of a dictionary document as a compatibility dictionary holds them.
nrbf::Member PairsMember(nrbf::Value pairs) {
  // Declared as Object, so that the same helper serves for null and for pairs of different types.
  return {"KeyValuePairs", nrbf::TypeSpec::Object(), std::move(pairs)};
}

TEST(CompatibleDictionaries, ReadEveryKeyValuePairsMemberAndNothingElse) {
  KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
  data.shopProductCooltime = std::map<core::QelInt, core::QelInt>{{1, 10}, {2, 20}};
  data.skipAutoMergerDict = std::map<int32_t, bool>{{7, true}};
  nrbf::Value doc = Doc(data);
  KelmoSaveData2 more = KelmoSaveData2::ZeroBits();
  more.shopProductCooltime = std::map<core::QelInt, core::QelInt>{{3, 30}};
  nrbf::Value moreDoc = Doc(more);

  for (const std::string& name :
       {kOldQelIntDictionary, kOldQelIntDictionaryOfOldLibrary, std::string("CompatibleDictionaryQelIntQelInt")}) {
    // Encoded anew for each name. A copied Value would share its class objects, and the members
    // added in one pass would still be there in the next.
    nrbf::Value copy = Doc(data);
    auto& dict = ClassOf(MemberOf(ClassOf(copy), "shopProductCooltime").value);
    dict.name = name;
    // The compatibility class belongs to the game library, while the older runtime's generic
    // dictionaries carry an empty library name.
    dict.library = name.starts_with("Compatible") ? std::string(codec::kGameLibrary) : "";
    // A text where a number belongs: reading succeeds only if members other than KeyValuePairs are
    // left alone.
    MemberOf(dict, "HashSize").value = std::string("ignored");
    // A null pairs member adds no entries and is no error.
    dict.members.push_back(PairsMember({}));
    dict.members.push_back(
        PairsMember(MemberOf(ClassOf(MemberOf(ClassOf(moreDoc), "shopProductCooltime").value), "KeyValuePairs").value));
    auto& skip = ClassOf(MemberOf(ClassOf(copy), "skipAutoMergerDict").value);
    skip.name = OldDictionary(kInt32, kBoolean);

    const KelmoSaveData2 back = codec::KelmoSaveData2FromDocument(copy);
    ASSERT_TRUE(back.shopProductCooltime) << name;
    // Two pairs from the first member, none from the null one and one from the last.
    EXPECT_EQ(back.shopProductCooltime->size(), 3u) << name;
    EXPECT_EQ(back.shopProductCooltime->at(core::QelInt(3)).ToInt(), 30) << name;
    EXPECT_EQ(back.skipAutoMergerDict, (std::map<int32_t, bool>{{7, true}})) << name;
  }
}

TEST(CompatibleDictionaries, RefuseRepeatedKeysAndPairsOfOtherTypes) {
  KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
  data.shopProductCooltime = std::map<core::QelInt, core::QelInt>{{1, 10}};
  data.kelmoMaxAge = std::map<core::QelInt, core::QelInt>{{1, 11}};
  nrbf::Value doc = Doc(data);
  auto& dict = ClassOf(MemberOf(ClassOf(doc), "shopProductCooltime").value);
  dict.name = kOldQelIntDictionary;
  // kelmoMaxAge has the same key and value types, so the repeated key 1 is the only thing wrong.
  // Its value differs, 11 against 10, and neither may win silently.
  nrbf::Value again = MemberOf(ClassOf(MemberOf(ClassOf(doc), "kelmoMaxAge").value), "KeyValuePairs").value;
  dict.members.push_back(PairsMember(again));
  EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc), SaveFormatError);

  KelmoSaveData2 other = KelmoSaveData2::ZeroBits();
  other.skipManualMergeDict = std::map<int32_t, bool>{{1, true}};
  nrbf::Value otherDoc = Doc(other);
  // MemberOf finds the first pairs member, so this replaces the dictionary's own pairs with int
  // and bool ones.
  MemberOf(dict, "KeyValuePairs").value =
      MemberOf(ClassOf(MemberOf(ClassOf(otherDoc), "skipManualMergeDict").value), "KeyValuePairs").value;
  // Drops the pairs added for the first check, which leaves the wrong pair type as the only reason
  // to refuse. dict still refers to the object inside doc.
  dict.members.pop_back();
  EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc), SaveFormatError);
}

TEST(RetiredRecords, FranchiseDataInAnOldStreamIsReadAndIgnored) {
  legacy::FranchiseData franchise;
  franchise.chainIdCounter = 2;
  auto chain = std::make_shared<legacy::FranchiseChainData>();
  chain->kelmoLevelDict = std::map<core::QelInt, core::QelInt>{{4, 5}};
  franchise.franchiseChainDictionary = std::map<core::QelInt, std::shared_ptr<legacy::FranchiseChainData>>{{1, chain}};

  for (const std::string& chainName : {kOldChainDictionary, kOldChainDictionaryOfOldLibrary}) {
    nrbf::Value old = codec::Encode(franchise);
    // Brings the stream back to its old names: the chain dictionary gets the spelling under test,
    // the level dictionary nested in it the one of the old library.
    ForEachClass(old, [&](nrbf::ClassObject& c) {
      if (c.name == "Dictionary<QelInt,FranchiseChainData>") c.name = chainName;
      if (c.name == "Dictionary<QelInt,QelInt>") c.name = kOldQelIntDictionaryOfOldLibrary;
      if (c.library == codec::kGameLibrary) c.library = kOldLibrary;
    });
    nrbf::Value doc = Doc(KelmoSaveData2::ZeroBits());
    // Copies the pointer and not the graph, so doc and old share the franchise objects. The edit
    // made through chainDict further down relies on this to reach doc.
    ClassOf(doc).members.push_back({"franchiseData", codec::SpecOf({true, "FranchiseData"}), old});
    EXPECT_NO_THROW(codec::KelmoSaveData2FromDocument(doc)) << chainName;

    // It is read, not skipped: a repeated key inside it spoils the file.
    nrbf::ClassObject* chainDict = nullptr;
    ForEachClass(old, [&](nrbf::ClassObject& c) {
      if (c.name == chainName) chainDict = &c;
    });
    // Stops here if the renaming above found no chain dictionary, since the next line dereferences
    // the pointer.
    ASSERT_NE(chainDict, nullptr);
    // Adds the dictionary's own pairs a second time, so key 1 occurs twice.
    chainDict->members.push_back(PairsMember(MemberOf(*chainDict, "KeyValuePairs").value));
    EXPECT_THROW(codec::KelmoSaveData2FromDocument(doc), SaveFormatError) << chainName;
  }
}

// Passes one set of counters from generation 2 up to 5. Values present in the source carry over,
// and counters that the source generation lacks start at zero.
TEST(OlderAchievements, ConvertGenerationByGeneration) {
  AchievementRecord2 second(true);
  second.maxKelmoLevel = 9;
  second.lootBox2OpenCount = 4;
  AchievementRecord3 third(false);
  third.LoadFrom(&second);
  EXPECT_EQ(third.MaxKelmoLevel(), 9);
  EXPECT_EQ(third.LootBox2OpenCount(), 4);
  EXPECT_EQ(third.RedeemedRiceRate(), 0);

  third.riceRate = 12;
  AchievementRecord4 fourth(false);
  fourth.LoadFrom(&third);
  // The rice rate is new in the third generation, so it was 0 after loading the second and can
  // carry over only from here on.
  EXPECT_EQ(fourth.RedeemedRiceRate(), 12);
  EXPECT_EQ(fourth.MaxKelmoLevel(), 9);

  fourth.lootBoxOpenCount = (core::BigInteger(3) << 64) + 5;  // past 64 bits
  fourth.SetWhacACatMinigamePerfectPlayCount(core::BigInteger(6));
  board::AchievementRecord5 fifth(false);
  // Set beforehand to show that loading resets what the source does not have: the 99 must be 0
  // afterwards.
  fifth.feverRiceIncome = 99;
  LoadAchievementRecord5From(fifth, &fourth);
  EXPECT_EQ(fifth.RedeemedRiceRate(), core::UInt128(12));
  // UInt128 takes the low half first: 3 * 2^64 + 5 is low 5, high 3.
  EXPECT_EQ(fifth.LootBoxOpenCount(), core::UInt128(5, 3));
  EXPECT_EQ(fifth.FeverRiceIncome(), core::UInt128(0));
  EXPECT_EQ(fifth.WhacACatMinigamePerfectPlayCount(), core::UInt128(6)) << "the perfect games carry over";
  EXPECT_FALSE(fifth.leaderboard);

  // Both messages are announced before the calls that cause them.
  kelmo::test::ExpectLog("AchievementRecord3.LoadFrom with null arguments");
  kelmo::test::ExpectLog("AchievementRecord5.LoadFrom with null arguments");
  // Null is logged and clears the record: the level of 9 and the rice rate of 12 from above must
  // both be gone.
  third.LoadFrom(nullptr);
  EXPECT_EQ(third.MaxKelmoLevel(), 0);
  EXPECT_EQ(third.RedeemedRiceRate(), 0);
  LoadAchievementRecord5From(fifth, nullptr);
  EXPECT_EQ(fifth.LootBoxOpenCount(), core::UInt128(0));
}

TEST(LocalUserData, TextShowsIdTimesAndName) {
  save::LocalUserData user;
  user.id = "g1234";
  user.name = "냥냥";
  // 3 February has to print as 02/03, month first. The second time, 12/31 at 23:59:58, settles
  // that order and shows the 24-hour clock.
  user.createdNetworkUtcTicks = core::DateTime::FromCivil(2020, 2, 3, 4, 5, 6)->ticks;
  user.lastUsedNetworkUtcTicks = core::DateTime::FromCivil(2021, 12, 31, 23, 59, 58)->ticks;
  EXPECT_EQ(user.ToString(),
            "[Local User Data] ID:g1234 Created:02/03/2020 04:05:06 Last:12/31/2021 23:59:58 Name:냥냥");
}

}  // namespace
}  // namespace save::test
