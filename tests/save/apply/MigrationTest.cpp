// Records of every older version rise one version at a time to the latest, each step giving the
// members its version introduced their values.
#include <map>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "ApplyFixture.h"
#include "board/achievements/AchievementRecord5.h"
#include "core/tables/Data.h"
#include "save/apply/DeviceClock.h"
#include "save/apply/SaveApply.h"
#include "save/migrate/SaveMigration.h"
#include "save/record/AchievementRecord2.h"
#include "save/record/AchievementRecord3.h"

namespace save::test {
namespace {

// Migration reads the tables for upgrade starting values and the clock for the save time. Both are
// process-wide, so the fixture pins them before each test and restores them afterwards.
class Migration : public ::testing::Test {
 protected:
  static constexpr int64_t kNowTicks = 638'000'000'000'000'000;

  void SetUp() override {
    core::Data::ResetSharedDataSetForTests();
    core::Data::AssignDataSet(SaveTestTables());
    DeviceClock::fixedUtcNowTicks = [] { return kNowTicks; };
  }
  void TearDown() override {
    DeviceClock::fixedUtcNowTicks = nullptr;
    core::Data::ResetSharedDataSetForTests();
  }

  // A record as a file of `version` reads: the members that version did not have are all-zero bits.
  static KelmoSaveData2 FileOfVersion(int version) {
    // A default-constructed record would hold proper defaults and hide a forgotten member. With
    // zero bits, a masked number that no step sets reads as its mask instead of 0.
    KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
    data.version = version;
    return data;
  }

  // The four counters share one number but are cleared by different steps, so which of them still
  // hold it afterwards tells which steps ran.
  static std::shared_ptr<board::AchievementRecord5> Fever(bool leaderboard, uint64_t touches) {
    auto record = std::make_shared<board::AchievementRecord5>(leaderboard);
    record->SetFeverTouchCount(touches);
    record->SetFeverAutomaticTouchCount(touches);
    record->SetFeverRiceIncome(touches);
    record->SetKelmoQuizPerfectPlayCount(touches);
    return record;
  }
};

// The touch counters are cleared on the way up from 60, while the rice income keeps its 7 because
// the step that clears it lies below 60 and does not run. Both the gathered and the redeemed
// record must be present, since a step on this path works on them.
TEST_F(Migration, Version60GetsTheMergeTimingsAndForgetsTheFeverTouches) {
  KelmoSaveData2 data = FileOfVersion(60);
  data.achievementGathered5 = Fever(true, 7);
  data.achievementRedeemed5 = Fever(false, 7);
  MigrateKelmoSaveData2(data);

  EXPECT_EQ(data.version.ToInt(), 69);
  EXPECT_EQ(data.kelmoMergeCooltimeTotalMsec.ToInt(), 500);
  EXPECT_EQ(data.autoMergerMoveSpeed.ToInt(), 4000);
  for (const auto& record : {data.achievementGathered5, data.achievementRedeemed5}) {
    EXPECT_EQ(record->FeverTouchCount(), core::UInt128(0));
    EXPECT_EQ(record->FeverAutomaticTouchCount(), core::UInt128(0));
    EXPECT_EQ(record->FeverRiceIncome(), core::UInt128(7)) << "cleared at version 50, not again";
  }
}

TEST_F(Migration, Version68OnlyRisesAndTheLatestAndTheUnknownStayAsTheyAre) {
  for (int version : {68, 69, 70, 0, -3}) {
    KelmoSaveData2 data = FileOfVersion(version);
    const KelmoSaveData2 before = data;
    MigrateKelmoSaveData2(data);
    EXPECT_EQ(data.version.ToInt(), version == 68 ? 69 : version);
    // The version is put back before comparing, so an empty list means that no other compared
    // member moved. For 68 this shows that the last step changes the number alone.
    data.version = before.version;
    EXPECT_EQ(DifferingMembers(before, data), std::vector<std::string>{}) << version;
  }
}

TEST_F(Migration, Version48ConvertsTheBigAmountsAndEveryLaterStepRuns) {
  KelmoSaveData2 data = FileOfVersion(48);
  // These are edge values of the conversion. 2^128 - 1 is the greatest amount that fits, and 2^64
  // must land in the high half, as UInt128(0, 1), with nothing left in the low one.
  data.riceQelBigInt = core::QelBigInteger::Parse("340282366920938463463374607431768211455");  // 2^128 - 1
  data.pendingRice = 2;
  data.freeGemQelBigInt = core::QelBigInteger::Parse("18446744073709551616");  // 2^64
  data.pendingFreeGem = 4;
  data.paidGemQelBigInt = 5;
  // One plated list is given and the other left out, to cover both paths: a present list is
  // converted entry by entry, an absent one stays absent and does not become empty.
  data.platedRiceList = std::vector<core::QelBigInteger>{core::QelBigInteger(6), core::QelBigInteger(7)};
  data.achievementGathered5 = Fever(true, 3);
  data.achievementRedeemed5 = Fever(false, 3);
  // The single redeem time must come out as a list with one entry, 99. Later versions keep a list
  // of such times.
  data.lastDailyRewardRedeemedTicks = 99;
  MigrateKelmoSaveData2(data);

  EXPECT_EQ(data.version.ToInt(), 69);
  EXPECT_EQ(data.riceQelUInt128.ToUInt128(), core::UInt128::MaxValue());
  EXPECT_EQ(data.pendingRiceQelUInt128.ToUInt128(), core::UInt128(2));
  EXPECT_EQ(data.freeGemQelUInt128.ToUInt128(), core::UInt128(0, 1));
  EXPECT_EQ(data.pendingFreeGemQelUInt128.ToUInt128(), core::UInt128(4));
  EXPECT_EQ(data.paidGemQelUInt128.ToUInt128(), core::UInt128(5));
  EXPECT_EQ(data.platedRiceQelUInt128List, (std::vector<core::QelUInt128>{core::QelUInt128(6), core::QelUInt128(7)}));
  EXPECT_FALSE(data.platedGemQelUInt128List.has_value()) << "no old list, no new one";
  // 49 to 58.
  EXPECT_EQ(data.kelmoOrderRewardGemMultiplier.ToLong(), 1);
  // Of the two records just the redeemed one loses its quiz count, so the gathered 3 remains and
  // is ahead of what has been redeemed.
  EXPECT_EQ(data.achievementRedeemed5->KelmoQuizPerfectPlayCount(), core::UInt128(0));
  EXPECT_EQ(data.achievementGathered5->KelmoQuizPerfectPlayCount(), core::UInt128(3)) << "only the redeemed one";
  EXPECT_EQ(data.achievementGathered5->FeverRiceIncome(), core::UInt128(0));
  EXPECT_EQ(data.freeLuckyDrawGemMultiplier.ToLong(), 1);
  EXPECT_EQ(data.customSpawnAtOnceDict, (std::map<core::QelInt, core::QelLong>{}));
  EXPECT_EQ(data.mahjongLastClearedStageId.ToInt(), 0);
  EXPECT_EQ(data.mahjongClearTimeList, std::vector<core::QelFloat>{});
  EXPECT_EQ(data.mahjongCoinAmount.ToInt(), 0);
  EXPECT_EQ(data.lastFreeMahjongCoinRefilledTicks.ToLong(), 0);
  EXPECT_EQ(data.mahjongCoinUseCount.ToInt(), 0);
  EXPECT_EQ(data.stashedRewardJsonList, std::vector<core::QelString>{});
  EXPECT_EQ(data.lastDailyRewardRedeemedTicksList, std::vector<core::QelLong>{core::QelLong(99)});
  EXPECT_EQ(data.kelmoMergeCooltimeTotalMsec.ToInt(), 500);
}

// A step raises the version after its work is done, so a record that throws still carries the
// number of the step that failed. With no counters, a file of version 60 passes the steps up to 64
// and stops at the one that needs the records.
TEST_F(Migration, AFailingStepLeavesTheVersionAtThatStep) {
  const struct {
    const char* what;
    int version;
    void (*spoil)(KelmoSaveData2&);
    int stopsAt;
  } cases[] = {
      {"a negative amount", 48, [](KelmoSaveData2& d) { d.riceQelBigInt = -1; }, 48},
      {"an amount past 128 bits", 48,
       [](KelmoSaveData2& d) {
         // This is 2^128, one more than the greatest amount that fits. The conversion must refuse
         // it, not wrap it to 0.
         d.paidGemQelBigInt = core::QelBigInteger::Parse("340282366920938463463374607431768211456");
       },
       48},
      {"no achievement counters", 60, [](KelmoSaveData2&) {}, 64},
  };
  for (const auto& c : cases) {
    KelmoSaveData2 data = FileOfVersion(c.version);
    // The five amounts get a valid 0 first, so that the one thing each case spoils is what makes
    // it fail.
    data.riceQelBigInt = data.pendingRice = data.freeGemQelBigInt = data.pendingFreeGem = data.paidGemQelBigInt = 0;
    c.spoil(data);
    EXPECT_ANY_THROW(MigrateKelmoSaveData2(data)) << c.what;
    EXPECT_EQ(data.version.ToInt(), c.stopsAt) << c.what;
  }
}

// A file of the first releases: the first production line, the balances and the achievement counters
// in their oldest forms.
TEST_F(Migration, Version1ReachesTheLatestWithEveryMemberALaterVersionIntroduced) {
  // The old forms used here are a plain rice and gem balance, one production line spread over
  // single members with its times in milliseconds, and the first kind of achievement record.
  KelmoSaveData2 data = FileOfVersion(1);
  data.rice = 1000;
  data.gem = 50;
  data.gatherStored = 2;
  data.maxGatherStored = 3;
  data.gatherRefillRemainMsec = 5000;
  data.gatherRefillMsec = 20'000;
  data.spawnAtOnceCount = 1;
  data.kelmoLevelList = std::vector<core::QelInt>{core::QelInt(1), core::QelInt(2)};
  // This file has no age per item, just a greatest age per level. The migration gives each item
  // the age of its level, 30 for level 1, and 0 where the level has no entry, as for level 2.
  data.kelmoMaxAge = std::map<core::QelInt, core::QelInt>{{core::QelInt(1), core::QelInt(30)}};
  data.achievementGathered = std::make_shared<AchievementRecord2>(true);
  data.achievementGathered->maxKelmoLevel = 6;
  data.achievementGathered->lootBox2OpenCount = 9;
  data.achievementRedeemed = std::make_shared<AchievementRecord2>(false);
  data.achievementRedeemed->maxKelmoLevel = 4;
  MigrateKelmoSaveData2(data);

  EXPECT_EQ(data.version.ToInt(), 69);
  // The old file holds no save time. The step writes the current one, which is predictable here
  // because the fixture fixes the clock.
  EXPECT_EQ(data.savedAtUtcTicks.ToLong(), kNowTicks) << "the time of the migration";
  EXPECT_EQ(data.riceQelUInt128.ToUInt128(), core::UInt128(1000));
  EXPECT_EQ(data.freeGemQelUInt128.ToUInt128(), core::UInt128(50));
  EXPECT_EQ(data.paidGemQelUInt128.ToUInt128(), core::UInt128(0));
  EXPECT_EQ(data.pendingRiceQelUInt128.ToUInt128(), core::UInt128(0));
  ASSERT_EQ(data.coreList->size(), 10u);
  EXPECT_EQ((*data.coreList)[0].ToString(),
            board::KelmoCoreData({2, 3, 5'000'000, 20'000'000, 1, 1, false}).ToString());
  EXPECT_EQ((*data.coreList)[9].ToString(), board::KelmoCoreData().ToString());
  // The second and third lines never held refill times; their masks times 1000 wrap as 64 bits do.
  const auto wrapped = static_cast<int64_t>(static_cast<uint64_t>(core::QelLong::FromMasked(0).ToLong()) * 1000u);
  // The expected product is computed from the mask and in unsigned arithmetic, because signed
  // overflow is undefined in C++. A new mask would therefore not break the test.
  EXPECT_EQ((*data.coreList)[1].gatherRefillUsec.ToLong(), wrapped);
  EXPECT_EQ((*data.coreList)[1].maxGatherStored.ToLong(), 0);
  EXPECT_EQ(data.kelmoAgeList, (std::vector<core::QelInt>{core::QelInt(30), core::QelInt(0)}));
  EXPECT_EQ(data.spawnKelmoLevel.ToInt(), 1);
  EXPECT_EQ(data.fastAutoMergerGatherCount.ToInt(), 0);
  EXPECT_EQ(data.autoMergerStackCount.ToInt(), 1);
  EXPECT_EQ(data.playTimeSec.ToInt(), 0);
  // Each set starts with the one entry 0, so the background and the music with that number count
  // as owned from the start.
  EXPECT_EQ(data.purchasedBackgroundSet, std::set<core::QelLong>{core::QelLong(0)});
  EXPECT_EQ(data.purchasedMusicSet, std::set<core::QelLong>{core::QelLong(0)});
  EXPECT_EQ(data.autoSpawnCooltimeTotalMsecMin.ToInt(), 5000);
  EXPECT_EQ(data.autoCleaningMaxSpeed.ToInt(), 10) << "the upgrade's starting value";
  EXPECT_EQ(data.autoFeverTouchMsecMin.ToInt(), 10);
  EXPECT_FALSE(data.checkAdOutageCompensation_20190720) << "only the players of version 26 get the gift";
  EXPECT_EQ(data.localUserDict->size(), 0u);
  EXPECT_FLOAT_EQ(data.bgmAudioVolume, 1.0f);
  // The level passes through each later form of the record and arrives as 6. The box count of 9
  // set above is lost on purpose.
  EXPECT_EQ(data.achievementGathered5->MaxKelmoLevel(), core::UInt128(6));
  EXPECT_EQ(data.achievementGathered5->LootBox2OpenCount(), core::UInt128(0)) << "cleared at version 3";
  EXPECT_EQ(data.achievementRedeemed5->MaxKelmoLevel(), core::UInt128(4));
  EXPECT_EQ(data.lastDailyRewardRedeemedTicksList->size(), 1u);
  EXPECT_EQ(data.autoMergerMoveSpeed.ToInt(), 4000);
  EXPECT_NO_THROW(CheckKelmoSaveData2(data)) << "a playable record";
}

TEST_F(Migration, Version30CarriesTheAchievementsThroughTwoGenerations) {
  KelmoSaveData2 data = FileOfVersion(30);
  data.kelmoLevelList = std::vector<core::QelInt>{core::QelInt(8)};
  data.coreList = std::vector<board::KelmoCoreData>(10);
  data.riceQelBigInt = 700;
  data.pendingRice = 1;
  data.freeGemQelBigInt = 20;
  data.pendingFreeGem = 2;
  data.paidGemQelBigInt = 3;
  data.platedGemList = std::vector<core::QelBigInteger>{core::QelBigInteger(9)};
  // Just the gathered record is given. The redeemed one stays null, which the steps must take as a
  // record of zeros and not as a failure, unlike the missing records of a version 60 file.
  data.achievementGathered3 = std::make_shared<AchievementRecord3>(true);
  data.achievementGathered3->riceRate = core::BigInteger(12);
  data.achievementGathered3->orderFulfillCount = core::BigInteger(4);
  MigrateKelmoSaveData2(data);

  EXPECT_EQ(data.version.ToInt(), 69);
  EXPECT_EQ(data.kelmoGatherRiceUpgradePortionMultiplier.ToLong(), 1);
  EXPECT_EQ(data.freeLuckyDrawDoubleTicket.ToLong(), 0);
  EXPECT_FLOAT_EQ(data.freeLuckyDrawTimeScale, 1.0f);
  EXPECT_EQ(data.quizCooltimeSec.ToInt(), 0);
  EXPECT_EQ(data.music.ToLong(), 0);
  EXPECT_FALSE(data.enableLuckyDrawSlow);
  EXPECT_EQ(data.riceQelUInt128.ToUInt128(), core::UInt128(700));
  EXPECT_EQ(data.pendingFreeGemQelUInt128.ToUInt128(), core::UInt128(2));
  EXPECT_EQ(data.paidGemQelUInt128.ToUInt128(), core::UInt128(3));
  EXPECT_EQ(data.platedGemQelUInt128List, std::vector<core::QelUInt128>{core::QelUInt128(9)});
  // The old record calls this number riceRate and the latest calls it RedeemedRiceRate. The value
  // of 12 must survive the change of name.
  EXPECT_EQ(data.achievementGathered5->RedeemedRiceRate(), core::UInt128(12));
  EXPECT_EQ(data.achievementGathered5->OrderFulfillCount(), core::UInt128(4));
  EXPECT_EQ(data.achievementGathered5->FeverRiceIncome(), core::UInt128(0));
  EXPECT_EQ(data.achievementRedeemed5->RedeemedRiceRate(), core::UInt128(0)) << "no redeemed record: zeros";
  EXPECT_EQ(data.mahjongClearTimeList, std::vector<core::QelFloat>{});
  EXPECT_NO_THROW(CheckKelmoSaveData2(data));
}

TEST_F(Migration, OnlyAFileOfVersion26GetsTheAdvertisingOutageGift) {
  // The file of version 25 passes through 26 on its way up and still gets no gift. What counts is
  // the version the file was stored with, so a change to these steps must not grant it to older
  // files.
  for (const auto& [version, gift] : {std::pair{25, false}, std::pair{26, true}, std::pair{27, false}}) {
    KelmoSaveData2 data = FileOfVersion(version);
    // The step from 48 converts these five amounts, so they need a valid number for the run to
    // reach the end.
    data.riceQelBigInt = data.pendingRice = data.freeGemQelBigInt = data.pendingFreeGem = data.paidGemQelBigInt = 0;
    MigrateKelmoSaveData2(data);
    EXPECT_EQ(data.checkAdOutageCompensation_20190720, gift) << version;
  }
}

}  // namespace
}  // namespace save::test
