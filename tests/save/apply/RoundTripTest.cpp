// A game saved from one board and loaded on a fresh one comes back whole: what the board holds from the
// save, and what it cannot hold yet, carried on to the next save.
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "ApplyFixture.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/item/Kelmo.h"
#include "core/text/DisplaySettings.h"
#include "core/util/DateTime.h"
#include "online/notice/NoticeData.h"
#include "platform/device/DeviceScreen.h"
#include "platform/sdk/Sdk.h"
#include "save/apply/SaveApply.h"
#include "save/apply/SaveLoadRules.h"
#include "save/gather/KelmoCoreList.h"
#include "save/gather/SaveGather.h"
#include "save/migrate/SaveMigration.h"
#include "save/record/AchievementRecord2.h"
#include "save/record/LocalUserData.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"
#include "support/LogCapture.h"

namespace save::test {
namespace {

using board::KelmoSpawnType;
using ItemList = std::vector<std::pair<int, int>>;

class RoundTrip : public BoardScene {
 protected:
  void Spawn(int level, int age) {
    board::Kelmo* kelmo = hub->SpawnKelmo(level, KelmoSpawnType::CreateNew, 0, 1, true);
    // An ASSERT leaves just this helper and not the test that called it. It guards the SetAge
    // below against a null item, and the caller goes on after a failed spawn.
    ASSERT_TRUE(kelmo);
    kelmo->SetAge(age);
  }

  // A new player who has played a little: items (one legendary), a wallet, a line half used, a merge
  // switch, costumes, options, sound and skins changed.
  void PlayALittle() {
    StartNewPlayer();
    // The raised capacity of 10 differs from the starting one, so a load that drops it would show.
    // It also leaves room for the four items spawned next.
    hub->SetMaxSpawnCount(10);
    Spawn(1, 5);
    Spawn(1, 9);
    Spawn(3, 40);
    Spawn(-2, 7);
    hub->SetRice(12'345);
    hub->AddFreeGem(70);
    hub->AddPaidGem(30);
    // The line is left half used, with 1 in stock and 7 of its seconds still to run. A full line
    // would look the same whether or not its state was loaded.
    hub->SetGatherButtonGatherStored(0, 1);
    hub->SetGatherButtonGatherRefillRemainUsec(0, 7'000'000);
    hub->UpdateKelmoAge(3, 40);
    hub->UpgradeKelmo(3);
    hub->SetSkipManualMerge(2, true);
    // Two costumes are bought and one is worn, which keeps the two lists apart. A load that mixed
    // them up would also dress a level for costume 1.
    hub->SetPurchasedCostumeList({core::QelInt(1), core::QelInt(2)});
    hub->SetEnabledCostumeList({core::QelInt(2)});
    config->SetIsNotchOn(true);
    config->SetIsDisableRoamOn(true);
    config->SetIsLuckyDrawFastOn(true);
    sound->SetBgmAudioSourceActive(false);
    sound->SetSfxAudioSourceVolume(0.4f);
    skins->purchasedBackgroundSet.insert(core::QelLong(2));
    skins->SetBackground(2);
    skins->SelectMusic(1);
    hub->SpawnPlatedRice(core::UInt128(500));
    // 5,000,000,000 is over 2^32 - 1 on purpose, so this reward goes through the limit of the
    // stored 32-bit pattern.
    hub->SpawnPlatedFreeLuckyDrawTicket(core::UInt128(5'000'000'000ull));
  }

  // What the board cannot hold yet, as the last loaded save had it.
  static KelmoSaveData2 LastLoaded() {
    // The values differ from what a new game has, for example a machine that is switched off, so a
    // save that filled in defaults would be noticed. The orientation is the odd one out, since the
    // save takes it from the device and not from here.
    KelmoSaveData2 data;
    data.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{core::QelLong(1200)};
    data.autoMergerStackCountList = std::vector<core::QelInt>{core::QelInt(1)};
    data.autoMergerActivatedList = std::vector<bool>{false};
    data.fastAutoMergerGatherCount = 4;
    data.whacACatShakeSuppression = true;
    data.screenOrientation = ScreenOrientation::LandscapeLeft;
    return data;
  }
};

TEST_F(RoundTrip, AGameSavedOnOneBoardComesBackWholeOnAFreshOne) {
  PlayALittle();
  const KelmoSaveData2 lastLoaded = LastLoaded();
  // The second argument is the last loaded record. Gathering copies from it what the board has no
  // place for. Without it those features are saved as empty, as the test of a new player's save
  // shows.
  const KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, &lastLoaded);
  ASSERT_NO_THROW(CheckKelmoSaveData2(saved));

  // The fresh scene replaces the board, so from here on the state can come from nowhere but the
  // record. It must precede the load, or the checks below would pass on what PlayALittle left
  // behind.
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);

  EXPECT_EQ(hub->Rice(), core::UInt128(12'345));
  EXPECT_EQ(hub->FreeGem(), core::UInt128(70));
  EXPECT_EQ(hub->PaidGem(), core::UInt128(30));
  // The two items of level 1 have different ages, so this also proves that ages stay with their
  // items. The legend is part of the count of 4 below.
  EXPECT_EQ(Items(), (ItemList{{-2, 7}, {1, 5}, {1, 9}, {3, 40}}));
  EXPECT_EQ(hub->SpawnCount(), 4);
  EXPECT_EQ(hub->MaxSpawnCount(), 10);
  // The lines are read back through the same function the gather code offers, which gives stock,
  // capacity and remaining time in their stored form.
  const auto lines = BuildKelmoCoreList(*hub);
  EXPECT_EQ(lines[0].gatherStored.ToLong(), 1);
  EXPECT_EQ(lines[0].maxGatherStored.ToLong(), 3);
  EXPECT_EQ(lines[0].gatherRefillRemainUsec.ToLong(), 7'000'000);
  EXPECT_EQ(lines[1].maxGatherStored.ToLong(), 0) << "the other lines stay locked";
  EXPECT_TRUE(hub->GetSkipManualMerge(2));
  EXPECT_EQ(hub->EnabledCostumeKelmoLevelList(), board::QelIntList{core::QelInt(5)}) << "costume 2 dresses level 5";
  EXPECT_TRUE(config->IsNotchOn() && config->IsDisableRoamOn() && config->IsLuckyDrawFastOn());
  EXPECT_FALSE(config->IsBigScreenOn());
  EXPECT_FALSE(sound->BgmAudioSourceActive());
  EXPECT_FLOAT_EQ(sound->SfxAudioSourceVolume(), 0.4f);
  EXPECT_EQ(skins->Background(), 2);
  // The set holds background 0 besides the bought 2, because a new player already owns 0.
  EXPECT_EQ(skins->purchasedBackgroundSet, (shell::SkinManager::SkinSet{core::QelLong(0), core::QelLong(2)}));
  EXPECT_EQ(musicSelector->Music(), shell::MusicSelector::MusicType::Summer);
  EXPECT_TRUE(hub->SaveFileLoaded() && hub->LoadedAtLeastOnce());
  // Tickets beyond 2^32 - 1 are stored as the 32-bit pattern of all ones, read back as 2^32 - 1, not -1.
  EXPECT_EQ(hub->plated, (std::vector<PlatedRewardsHub::Plated>{{"rice", core::UInt128(500)},
                                                                {"ticket", core::UInt128(4'294'967'295ull)}}));

  // The first save takes the place of the last loaded record. An empty difference means that load
  // and save are stable: a second round neither loses nor shifts a compared member.
  const KelmoSaveData2 savedAgain = GatherKelmoSaveData2(*hub, &saved);
  EXPECT_EQ(DifferingMembers(saved, savedAgain), std::vector<std::string>{});
  ASSERT_TRUE(saved.noticeData) << "a new player starts with a notice record";
  ASSERT_TRUE(savedAgain.noticeData);
  EXPECT_EQ(savedAgain.noticeData->eventDrawRiceRateRatio, 1);
  // What the board cannot hold is carried unchanged through both saves.
  const std::vector<std::string> fromLastLoaded = DifferingMembers(lastLoaded, savedAgain);
  // A member is looked up by its name in the list of differences. An unknown name would simply
  // count as not differing, so the names below must match those DifferingMembers gives.
  const auto differs = [&](const char* name) {
    return std::find(fromLastLoaded.begin(), fromLastLoaded.end(), name) != fromLastLoaded.end();
  };
  // This is the counterproof for the loop below. It shows that DifferingMembers does report
  // changed members, so that finding none among the carried ones means something.
  EXPECT_TRUE(differs("riceQelUInt128") && differs("notchSupport")) << "the board's own state is its own";
  for (const char* carried : {"autoMergerCooltimeRemainMsecList", "autoMergerStackCountList", "autoMergerActivatedList",
                              "fastAutoMergerGatherCount", "whacACatShakeSuppression"}) {
    EXPECT_FALSE(differs(carried)) << carried;
  }
  // The settings window holds the screen's orientation: the save writes what the screen shows.
  EXPECT_EQ(static_cast<int>(savedAgain.screenOrientation), static_cast<int>(platform::DeviceScreen::orientation));
}

// Every member the board holds set to a value of its own, as far as the game takes it, so that a
// member lost on the way in or out shows.
KelmoSaveData2 EveryMemberItsOwnValue(KelmoSaveData2 d) {
  using core::QelInt;
  using core::QelLong;
  d.kelmoLevelList = std::vector<QelInt>{QelInt(5), QelInt(5), QelInt(-2)};
  d.kelmoAgeList = std::vector<QelInt>{QelInt(10), QelInt(20), QelInt(30)};
  // The amount is 2^64 + 11. Its high half is in use, so a path that narrows to 64 bits would lose
  // it.
  d.riceQelUInt128 = core::UInt128(11, 1);
  d.freeGemQelUInt128 = core::UInt128(12);
  d.paidGemQelUInt128 = core::UInt128(13);
  d.maxSpawnCount = 50;
  // Ten lines are the full set. The ones not filled below keep a capacity of 0 and so stay locked.
  d.coreList = std::vector<board::KelmoCoreData>(10);
  (*d.coreList)[0] = {2, 5, 1000, 30'000, 2, 3, true};
  (*d.coreList)[1] = {1, 4, 500, 40'000, 1, 2, false};
  (*d.coreList)[2].gatherRefillUsec = 1;  // a locked line of the shown group
  d.customSpawnAtOnceDict = std::map<QelInt, QelLong>{{QelInt(1), QelLong(4)}};
  d.achievementGathered5->SetMaxKelmoLevel(7);
  d.achievementGathered5->SetFeverTouchCount(70);
  d.achievementRedeemed5->SetKelmoMergeCount(8);
  d.shopProductCooltime = std::map<QelInt, QelInt>{{QelInt(7), QelInt(30)}};
  d.stainCleanRewardGem = 2;
  d.stainCleanFinishRewardGem = 6;
  d.videoAdRewardGem = 8;
  d.freeGemRewardGem = 3;
  d.lastDailyRewardRedeemedIndex = 4;
  // The single time repeats the last entry of the list. Both are saved, and with no list a load
  // falls back to the single one, so the two have to agree to come back unchanged.
  d.lastDailyRewardRedeemedTicks = 300;
  d.lastDailyRewardRedeemedTicksList = std::vector<QelLong>{QelLong(500), QelLong(300)};
  d.quizCooltimeSec = 11;
  d.muteBgmAudioSource = true;
  d.bgmAudioVolume = 0.3f;
  d.sfxAudioVolume = 0.6f;
  d.gatherStoredMaxSfxEnabled = true;
  d.notchSupport = d.bottomNotchSupport = d.performanceMode = d.lockScreenOrientation = d.alwaysOn = true;
  d.bigNumberNotation = d.bigScreen = d.hideSpawnEffect = d.rewardVideoNewImage = d.hideScreenshotButton = true;
  d.enableLuckyDrawSlow = d.disableKelmoSort = d.blurWatchdog = d.vibrateOnFeverPrologue = d.disableRoam = true;
  d.showNoMerge = d.fastAutoMergerOnlyMode = d.lowLevelKelmoRemoval = d.showKelmoCount = true;
  // The number must have nine digits. A 0 is replaced at load by a number of at least 100,000,000,
  // and the comparison would then fail.
  d.userPseudoId = 123'456'789;
  d.lastConsumedServiceIndex = 6;
  d.cheatMode = true;
  d.luaScriptSaveData = std::vector<uint8_t>{1, 2, 3};
  d.skipAutoMergerDict = std::map<int32_t, bool>{{5, true}};
  d.skipManualMergeDict = std::map<int32_t, bool>{{6, true}};
  d.lastFreeLuckyDrawTicketRefilledTicks = 555;
  d.freeLuckyDrawTicket = 1;
  d.freeLuckyDrawRefillTicket = 2;
  d.freeLuckyDrawDoubleTicket = 3;
  d.spawnKelmoLevelCondArg1Buff = 2;
  d.spawnKelmoLevelHalfPriceTicket = 1;
  d.kelmoGatherRiceUpgradePortionMultiplier = 2;
  d.kelmoOrderRewardGemMultiplier = 3;
  d.freeLuckyDrawGemMultiplier = 4;
  d.alreadyUnlockedPlatformAchievementSet = std::set<std::string>{"maxKelmoLevel_5"};
  d.playTimeSec = 99;
  d.purchasedBackgroundSet = std::set<QelLong>{QelLong(0), QelLong(1)};
  d.purchasedFloorSet = std::set<QelLong>{QelLong(0), QelLong(2)};
  d.purchasedMusicSet = std::set<QelLong>{QelLong(0), QelLong(3)};
  // Background, floor and music get different numbers, so a mix-up among the three shows. Each is
  // also in the purchased set of its own kind above.
  d.background = 1;
  d.floor = 2;
  d.music = 3;
  d.targetLegendKelmoLevel = -3;
  d.labProgressDict = std::map<QelInt, QelInt>{{QelInt(-3), QelInt(2)}};
  d.stashedLegendKelmoList = std::vector<QelInt>{QelInt(-4)};
  d.atLeastOnceSpawnedLegendKelmoSet = std::set<QelInt>{QelInt(-4), QelInt(-2)};
  // The pair lies within 1 to 120 and in the right order, so the load rules leave it alone. Values
  // outside would be corrected and come back different.
  d.minAutoServingLevel = 3;
  d.autoServingLevelLimit = 9;
  // Each setting and its limit get neighbouring but different numbers, such as 101 and 102. If the
  // two were swapped on the way in or out, the comparison would name both.
  d.autoCleaningMaxSpeed = 101;
  d.autoCleaningMaxSpeedMax = 102;
  d.autoSpawnCooltimeTotalMsec = 4001;
  d.autoSpawnCooltimeTotalMsecMin = 4002;
  d.autoServingMaxSpeed = 103;
  d.autoServingMaxSpeedMax = 104;
  d.autoServingNextTargetMsec = 4003;
  d.autoServingNextTargetMsecMin = 4004;
  d.autoLootBox2OpeningMaxSpeed = 105;
  d.autoLootBox2OpeningMaxSpeedMax = 106;
  d.autoFeverTouchMsec = 91;
  d.autoFeverTouchMsecMin = 92;
  d.purchasedCostumeList = std::vector<QelInt>{QelInt(1), QelInt(3)};
  d.enabledCostumeList = std::vector<QelInt>{QelInt(3)};
  d.kelmoMaxAge = std::map<QelInt, QelInt>{{QelInt(-3), QelInt(8)}, {QelInt(1), QelInt(50)}};
  d.kelmoUpgradeCount = std::map<QelInt, QelInt>{{QelInt(3), QelInt(2)}};
  d.languageCode = core::KelmoLanguageCode::Ja;
  d.whacACatStageClearLevelList = std::vector<QelInt>{QelInt(1), QelInt(2)};
  d.hideTipKeys = std::set<std::string>{"tip.capacity"};
  d.mahjongLastClearedStageId = 3;
  // The times are exact in binary, so they compare equal without a tolerance. There is one for
  // each of the three cleared stages.
  d.mahjongClearTimeList = std::vector<core::QelFloat>{1.5f, 2.5f, 3.5f};
  d.mahjongNextStagePurchased = true;
  d.mahjongCoinAmount = 4;
  d.lastFreeMahjongCoinRefilledTicks = 1234;
  d.mahjongSlowMode = true;
  d.mahjongCoinUseCount = 2;
  d.mahjongLastStageFailed = true;
  d.stashedRewardJsonList = std::vector<core::QelString>{core::QelString("{\"gem\":5}")};
  d.freeLuckyDrawTimeScale = 2.0f;
  d.freeLuckyDrawBackgroundIndex = 1;
  d.freeLuckyDrawRollerTemplateIndex = 2;
  d.freeLuckyDrawEnableShake = true;
  d.checkAdOutageCompensation_20190720 = true;
  d.checkLuckyDrawShopWelcomed = true;
  d.kelmoMergeCooltimeTotalMsec = 700;
  d.autoMergerMoveSpeed = 3000;
  d.kelmoMutantBitfieldList = std::vector<int32_t>{0, 3};
  d.noticeData = std::make_shared<online::NoticeData>();
  d.noticeData->title = "Snack week";
  d.noticeData->eventStainGemRatio = 3;
  // Just the machine's record gets a value while the shop's stays at its defaults. Both have the
  // same type, so this is what would reveal the two being exchanged.
  d.luckyDrawMachineSaveData = std::make_shared<shop::LuckyDrawMachineSaveData>();
  d.luckyDrawMachineSaveData->spawnInProgress = 1;
  d.luckyDrawShopSaveData = std::make_shared<shop::LuckyDrawMachineSaveData>();
  auto user = std::make_shared<LocalUserData>();
  user->id = "player-3";
  user->createdNetworkUtcTicks = 44;
  // The map is keyed by the account's own id, so the key and the id inside the record must be the
  // same text.
  d.localUserDict = std::map<std::string, std::shared_ptr<LocalUserData>>{{"player-3", user}};
  return d;
}

TEST_F(RoundTrip, EveryMemberTheBoardHoldsIsSavedAsItWasLoaded) {
  StartNewPlayer();
  // The record starts from a real save of a new player, so members not set by hand still hold
  // values the game takes. The check below then stops the test early if a value chosen here is not
  // allowed.
  const KelmoSaveData2 loaded = EveryMemberItsOwnValue(GatherKelmoSaveData2(*hub, nullptr));
  ASSERT_NO_THROW(CheckKelmoSaveData2(loaded));
  LoadFreshScene();
  ApplyKelmoSaveData2(loaded, *hub);
  // The loaded record is passed on as the last loaded one, so members the board cannot hold are
  // carried over and any name in the list is a member lost by the load or by the save.
  EXPECT_EQ(DifferingMembers(loaded, GatherKelmoSaveData2(*hub, &loaded)), std::vector<std::string>{});
}

TEST_F(RoundTrip, PendingAmountsAreCreditedAtLoad) {
  StartNewPlayer();
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  saved.riceQelUInt128 = core::UInt128(100);
  // The pending amounts are added to the balances, 100 + 5 and 10 + 2. They must be 0 afterwards,
  // or the next save would store them and the next load would credit them a second time.
  saved.pendingRiceQelUInt128 = core::UInt128(5);
  saved.freeGemQelUInt128 = core::UInt128(10);
  saved.pendingFreeGemQelUInt128 = core::UInt128(2);
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);
  EXPECT_EQ(hub->Rice(), core::UInt128(105));
  EXPECT_EQ(hub->FreeGem(), core::UInt128(12));
  EXPECT_EQ(hub->PendingRice(), core::UInt128(0));
  EXPECT_EQ(hub->PendingFreeGem(), core::UInt128(0));
}

// Keeps the last score of each board; every report fails while `down` is set.
class Leaderboards : public board::IKelmoLeaderboard {
 public:
  // A board that never reported has no entry here. Comparing the whole map therefore also proves
  // that no other board was sent a score.
  std::map<std::string, int64_t> scores;
  bool down = false;

  void UpdateLeaderboard_SpawnCount(int64_t v) override { Report("SpawnCount", v); }
  void UpdateLeaderboard_MergeCount(int64_t v) override { Report("MergeCount", v); }
  void UpdateLeaderboard_MaxLevel(int64_t v) override { Report("MaxLevel", v); }
  void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t v) override { Report("WhacACatHighscore", v); }
  void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t v) override { Report("WhacACatPlayCount", v); }
  void UpdateLeaderboard_OrderFulfillCount(int64_t v) override { Report("OrderFulfillCount", v); }
  void UpdateLeaderboard_StainCleanFinishCount(int64_t v) override { Report("StainCleanFinishCount", v); }
  void UpdateLeaderboard_RiceRateInMillions(int64_t v) override { Report("RiceRateInMillions", v); }
  void UpdateLeaderboard_RiceRateInTrillions(int64_t v) override { Report("RiceRateInTrillions", v); }
  void UpdateLeaderboard_DailyRewardProgression(int64_t v) override { Report("DailyRewardProgression", v); }
  void UpdateLeaderboard_MaxKelmoAge(int64_t v) override { Report("MaxKelmoAge", v); }
  void UpdateLeaderboard_MahjongMaxStageId(int64_t v) override { Report("MahjongMaxStageId", v); }
  void UpdateLeaderboard_MahjongTotalClearTime1(int64_t v) override { Report("MahjongTotalClearTime1", v); }
  void UpdateLeaderboard_MahjongTotalClearTime2(int64_t v) override { Report("MahjongTotalClearTime2", v); }
  void UpdateLeaderboard_MahjongTotalClearTime3(int64_t v) override { Report("MahjongTotalClearTime3", v); }
  void UpdateLeaderboard_MahjongTotalClearTime4(int64_t v) override { Report("MahjongTotalClearTime4", v); }
  void UpdateLeaderboard_MahjongTotalClearTime5(int64_t v) override { Report("MahjongTotalClearTime5", v); }
  void UpdateLeaderboard_MahjongTotalClearTime6(int64_t v) override { Report("MahjongTotalClearTime6", v); }
  void UpdateLeaderboard_CompletedMutantResearch(int64_t v) override { Report("CompletedMutantResearch", v); }

 private:
  void Report(const std::string& board, int64_t value) {
    // The throw comes before the write, so scores from an earlier successful load stay as they
    // were.
    if (down) throw std::runtime_error("the games service is unreachable");
    scores[board] = value;
  }
};

TEST_F(RoundTrip, ALoadReportsItsBestsAndAFailingLeaderboardFailsNothing) {
  StartNewPlayer();
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  // Scores are signed 64-bit numbers and this level is 2^64. It must be held at the greatest
  // score, since a plain cast would report 0.
  saved.achievementGathered5->SetMaxKelmoLevel(core::UInt128(0, 1));  // past 2^63 - 1
  saved.achievementGathered5->SetWhacACatMinigameHighscore(core::UInt128(310));
  saved.kelmoMaxAge = std::map<core::QelInt, core::QelInt>{{core::QelInt(4), core::QelInt(90)}};
  saved.mahjongLastClearedStageId = 41;
  // Stages 1 to 40 at 2 s each give the total of 80. Stage 41 opens the next range, which is not
  // complete, so no second total may be reported.
  saved.mahjongClearTimeList = std::vector<core::QelFloat>(41, core::QelFloat(2.0f));
  // The pattern has two bits set, which is the 2 expected for CompletedMutantResearch.
  saved.kelmoMutantBitfieldList = std::vector<int32_t>{0b101};

  auto boards = std::make_shared<Leaderboards>();
  // The board reports during the load itself, so the receiver has to be in place before
  // ApplyKelmoSaveData2.
  board::KelmoLeaderboard::Instance = boards;
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);
  EXPECT_EQ(boards->scores, (std::map<std::string, int64_t>{{"MaxLevel", std::numeric_limits<int64_t>::max()},
                                                            {"WhacACatHighscore", 310},
                                                            {"MaxKelmoAge", 90},
                                                            {"MahjongMaxStageId", 41},
                                                            {"MahjongTotalClearTime1", 80},
                                                            {"CompletedMutantResearch", 2},
                                                            {"DailyRewardProgression", 0}}));

  boards->down = true;
  // The expectation comes before the load because the failure is logged while it runs. The
  // exception must end in that log line and not leave ApplyKelmoSaveData2.
  kelmo::test::ExpectLog("the games service is unreachable");
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);
  EXPECT_TRUE(hub->LoadedAtLeastOnce());
  // The instance is shared by the whole process. Left in place it would go on failing the reports
  // of later tests.
  board::KelmoLeaderboard::Instance.reset();
}

class TrustedClock : public QObject, public board::INetworkTime {
 public:
  // The time stands still until a test assigns `now`, so the stamps in a save can be compared
  // exactly.
  core::DateTime EstimatedNetworkTime() const override { return now; }
  core::DateTime now;
};

// The platform's games account, signed in.
class SignedInAccount : public platform::IGamesServices {
 public:
  void Activate() override {}
  // The answer comes at once, inside the call, so a test has nothing to wait for.
  void Authenticate(AuthCallback onResult) override { onResult(true, {}); }
  bool HasLocalUser() const override { return true; }
  bool IsAuthenticated() const override { return signedIn; }
  QString UserName() const override { return name; }
  QString UserId() const override { return QStringLiteral("player-7"); }
  void ReportScore(int64_t, const QString&, std::function<void(bool)>) override {}
  void ShowLeaderboardUI() override {}
  void ShowAchievementsUI() override {}
  platform::ISavedGames* SavedGames() override { return nullptr; }
  QString name = QStringLiteral("Mochi");
  bool signedIn = true;
};

TEST_F(RoundTrip, ASignedInAccountIsKeptWithTheTrustedTimesItWasFirstAndLastSeen) {
  StartNewPlayer();
  TrustedClock clock;
  // Five ticks past the device's fixed time tell the trusted clock apart from the device clock. A
  // stamp taken from the wrong one would be off by 5.
  clock.now = core::DateTime{kNowTicks + 5};
  hub->networkTime.Set(&clock);
  SignedInAccount account;
  // The scope holds a pointer to the account. Locals are destroyed in reverse order, so with this
  // declaration order the scope ends before the account does.
  const platform::Sdk::Scope services({.gamesServices = &account});

  const KelmoSaveData2 first = GatherKelmoSaveData2(*hub, nullptr);
  EXPECT_EQ(first.savedAtNetworkUtcTicks.ToLong(), kNowTicks + 5);
  ASSERT_EQ(first.localUserDict->size(), 1u);
  // The reference stays bound to the first save while two more are made, which the check near the
  // end of the test relies on.
  const auto& seen = *first.localUserDict->at("player-7");
  EXPECT_EQ(seen.id, "player-7");
  EXPECT_EQ(seen.name, "Mochi");
  EXPECT_EQ(seen.createdNetworkUtcTicks, kNowTicks + 5);
  EXPECT_EQ(seen.lastUsedNetworkUtcTicks, kNowTicks + 5);

  clock.now = core::DateTime{kNowTicks + core::TimeSpan::kTicksPerHour};
  account.name = QStringLiteral("Mochi the Great");
  // No last loaded record is passed, yet the first-seen time survives. The board itself must
  // remember the accounts between saves.
  const KelmoSaveData2 later = GatherKelmoSaveData2(*hub, nullptr);
  const auto& seenAgain = *later.localUserDict->at("player-7");
  EXPECT_EQ(seenAgain.createdNetworkUtcTicks, kNowTicks + 5);
  EXPECT_EQ(seenAgain.lastUsedNetworkUtcTicks, kNowTicks + core::TimeSpan::kTicksPerHour);
  EXPECT_EQ(seenAgain.name, "Mochi the Great");
  // Accounts are held by shared pointers. A later save must therefore work on a record of its own,
  // because changing the shared one would rewrite the time in the earlier save.
  EXPECT_EQ(seen.lastUsedNetworkUtcTicks, kNowTicks + 5) << "the earlier save keeps what it saw";

  // The clock moves on another hour, so an update made without a signed-in account would show as a
  // last use at two hours instead of one.
  account.signedIn = false;
  clock.now = core::DateTime{kNowTicks + 2 * core::TimeSpan::kTicksPerHour};
  const KelmoSaveData2 signedOut = GatherKelmoSaveData2(*hub, nullptr);
  EXPECT_EQ(signedOut.localUserDict->at("player-7")->lastUsedNetworkUtcTicks, kNowTicks + core::TimeSpan::kTicksPerHour)
      << "no account signed in: the accounts are saved as they are";
}

TEST_F(RoundTrip, ANewPlayersSaveHoldsAnEmptyBarAndNoneOfTheFeaturesTheBoardCannotHold) {
  StartNewPlayer();
  const KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  EXPECT_EQ(saved.version.ToInt(), 69);
  // The comparison is with an empty list and not an absent one. An absent list would make the next
  // load treat the save as an old record and look at the single values instead.
  EXPECT_EQ(saved.autoMergerCooltimeRemainMsecList, std::vector<core::QelLong>{});
  // The total equals the starting value of the test tables. That is the state in which the load
  // rules make no machine.
  EXPECT_EQ(saved.autoMergerCooltimeTotalMsec.ToLong(), 10) << "the upgrade's starting value";
  EXPECT_EQ(saved.lootBoxCooltimeRemainMsecList, std::vector<core::QelLong>{});
  EXPECT_EQ(saved.lootBoxCooltimeTotalMsec.ToLong(), 10);
  EXPECT_TRUE(PrepareAutoMergerLists(saved).cooltimeRemainMsec.empty()) << "so no machine appears at the next load";
  EXPECT_EQ(saved.platedRiceQelUInt128List, std::vector<core::QelUInt128>{}) << "no plated reward";
  EXPECT_FALSE(saved.currentOrderData);
  EXPECT_EQ(saved.savedAtUtcTicks.ToLong(), kNowTicks);
  EXPECT_EQ(saved.savedAtNetworkUtcTicks.ToLong(), 0) << "no trusted clock: the minimum date";
  EXPECT_EQ(saved.lastDailyRewardRedeemedTicksList, std::vector<core::QelLong>{core::QelLong(0)});
  EXPECT_NO_THROW(CheckKelmoSaveData2(saved));
}

TEST_F(RoundTrip, OnlyTheThousandHighestNormalItemsComeBackAndLegendsDoNotCount) {
  StartNewPlayer();
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  std::vector<core::QelInt> levels(1500, core::QelInt(1));
  levels.insert(levels.end(), 3, core::QelInt(121));
  levels.insert(levels.end(), 2, core::QelInt(-1));
  // Levels 0 and 122 lie just outside the normal range, which ends at 121. They are put at the
  // front, so dropping them moves the position of each item that follows.
  levels.insert(levels.begin(), {core::QelInt(0), core::QelInt(122)});  // not items: dropped
  saved.kelmoLevelList = levels;
  // A non-zero age makes partial pairing visible: had some of the ages been used, agedItems would
  // count those items.
  saved.kelmoAgeList = std::vector<core::QelInt>(levels.size() - 1, core::QelInt(30));  // one short

  // The three items of level 121 take their places first, which leaves 997 of the 1000 for level
  // 1. The two legends come on top, so 1002 items return.
  kelmo::test::ExpectLog("Count capped to 997");
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);

  std::map<int, int> byLevel;
  int agedItems = 0;
  for (const auto& [level, age] : Items()) {
    ++byLevel[level];
    // The comparison adds 1 for an item with an age and 0 for one without.
    agedItems += age != 0;
  }
  EXPECT_EQ(byLevel, (std::map<int, int>{{-1, 2}, {1, 997}, {121, 3}}));
  EXPECT_EQ(agedItems, 0) << "ages that do not pair up with the levels are all dropped";
}

TEST_F(RoundTrip, GemsPastTheRangeWrapIntoFreeGems) {
  StartNewPlayer();
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  // The greatest amount plus 5 is 2^128 + 4, which wraps to 4. After a wrap the whole sum is held
  // as free gems and the paid ones are 0, whereas sums in range keep the two apart.
  saved.freeGemQelUInt128 = core::UInt128::MaxValue();
  saved.paidGemQelUInt128 = core::UInt128(5);

  // The load logs this text when the sum wraps, so it has to be expected before the load starts.
  kelmo::test::ExpectLog("Gem underflow bug fixed.");
  LoadFreshScene();
  ApplyKelmoSaveData2(saved, *hub);
  EXPECT_EQ(hub->FreeGem(), core::UInt128(4));
  EXPECT_EQ(hub->PaidGem(), core::UInt128(0));
}

TEST_F(RoundTrip, TimeAwayByTheDeviceClockRefillsTheLines) {
  StartNewPlayer();
  // The line starts empty with a full 20 s to run. 45 s away thus complete two refills, at 20 s
  // and 40 s, and ten minutes would be 30 refills but stop at the capacity of 3.
  hub->SetGatherButtonGatherStored(0, 0);
  hub->SetGatherButtonGatherRefillRemainUsec(0, 20'000'000);
  const struct {
    int64_t savedBeforeNowTicks;
    int64_t stock;
  } cases[] = {
      {600 * core::TimeSpan::kTicksPerSecond, 3},   // ten minutes away: full
      {45 * core::TimeSpan::kTicksPerSecond, 2},    // 45 s: two refills of 20 s
      {-600 * core::TimeSpan::kTicksPerSecond, 0},  // the clock was set back: nothing
      {9'000, 0},                                   // under a millisecond: nothing
  };
  KelmoSaveData2 saved = GatherKelmoSaveData2(*hub, nullptr);
  for (const auto& c : cases) {
    // Just the save time changes from case to case. The fixture's clock stands at kNowTicks, so a
    // negative offset puts the save in the future, and 9,000 ticks are 0.9 ms.
    saved.savedAtUtcTicks = kNowTicks - c.savedBeforeNowTicks;
    // Each case needs its own board, or stock refilled by the case before would be counted again.
    LoadFreshScene();
    ApplyKelmoSaveData2(saved, *hub);
    EXPECT_EQ(hub->GetGatherButtonGatherStored(0), c.stock) << c.savedBeforeNowTicks;
  }
}

TEST_F(RoundTrip, StoredValuesOutsideWhatTheGameTakesLoadAsItsNearestOwn) {
  StartNewPlayer();
  // One save of a new player is the base for all cases, so a failing case can be blamed on the one
  // change it makes.
  const KelmoSaveData2 base = GatherKelmoSaveData2(*hub, nullptr);
  const struct {
    const char* what;
    void (*change)(KelmoSaveData2&);
    // The lambdas capture nothing and so convert to plain function pointers, which lets the table
    // stay a simple array.
    bool (*holds)(board::KelmoSpawner&);
  } cases[] = {
      {"capacity 1", [](KelmoSaveData2& d) { d.maxSpawnCount = 1; },
       [](board::KelmoSpawner& h) { return h.MaxSpawnCount() == 3; }},
      {"capacity 30,000,000", [](KelmoSaveData2& d) { d.maxSpawnCount = 30'000'000; },
       [](board::KelmoSpawner& h) { return h.MaxSpawnCount() == 20'971'520; }},
      {"video gems 3", [](KelmoSaveData2& d) { d.videoAdRewardGem = 3; },
       [](board::KelmoSpawner& h) { return h.VideoAdRewardGem().ToLong() == 5; }},
      {"stain gems 0", [](KelmoSaveData2& d) { d.stainCleanRewardGem = 0; },
       [](board::KelmoSpawner& h) { return h.StainCleanRewardGem().ToLong() == 1; }},
      {"serving levels 0 and 500",
       [](KelmoSaveData2& d) {
         // Both ends are out of range, and each is moved to its nearest bound: 0 to 1 and 500 to
         // 120.
         d.minAutoServingLevel = 0;
         d.autoServingLevelLimit = 500;
       },
       [](board::KelmoSpawner& h) { return h.MinAutoServingLevel() == 1 && h.MaxAutoServingLevel() == 120; }},
      {"serving limit below the lowest",
       [](KelmoSaveData2& d) {
         // Each value is allowed by itself but the pair is upside down. The lower level wins and
         // the limit of 12 is raised to 40, so the range is never empty.
         d.minAutoServingLevel = 40;
         d.autoServingLevelLimit = 12;
       },
       [](board::KelmoSpawner& h) { return h.MinAutoServingLevel() == 40 && h.MaxAutoServingLevel() == 40; }},
      {"no pseudo id", [](KelmoSaveData2& d) { d.userPseudoId = 0; },
       [](board::KelmoSpawner& h) { return h.UserPseudoId().ToInt() >= 100'000'000; }},
      {"no daily redeem times",
       [](KelmoSaveData2& d) {
         // With the list gone the single time is the one source left, and the board must take its
         // 77.
         d.lastDailyRewardRedeemedTicks = 77;
         d.lastDailyRewardRedeemedTicksList.reset();
       },
       [](board::KelmoSpawner& h) { return h.LastDailyRewardRedeemedTicks().ToLong() == 77; }},
      {"language 7", [](KelmoSaveData2& d) { d.languageCode = static_cast<core::KelmoLanguageCode>(7); },
       [](board::KelmoSpawner&) {
         // The language lives in the global display settings and not on the board, so this test
         // ignores its argument. The unknown number 7 falls back to Korean.
         return core::DisplaySettings::Current().CurrentLanguageCode == core::KelmoLanguageCode::Ko;
       }},
  };
  for (const auto& c : cases) {
    KelmoSaveData2 saved = base;
    c.change(saved);
    // The check accepts these records. Odd values are a matter for the load, which corrects them,
    // while the check is for records that cannot be played.
    ASSERT_NO_THROW(CheckKelmoSaveData2(saved)) << c.what;
    LoadFreshScene();
    ApplyKelmoSaveData2(saved, *hub);
    EXPECT_TRUE(c.holds(*hub)) << c.what;
  }
}

}  // namespace
}  // namespace save::test

namespace save::test {
namespace {

// A file of any older version rises to the latest version, passes the check and plays. A file of
// version v holds what the first releases stored (the first line's stock and refill, balances and two
// items) and every member that versions up to v added, as the steps up to v gave them.
TEST_F(BoardScene, AFileOfEveryOlderVersionMigratesToAPlayableBoard) {
  // A new record is built for each version, since migration changes it in place. Members not set
  // here stay at zero bits, as in an old file.
  const auto firstRelease = [] {
    KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
    data.version = 1;
    data.rice = 1000;
    data.gem = 50;
    data.maxSpawnCount = 3;
    data.gatherStored = 2;
    data.maxGatherStored = 3;
    data.gatherRefillRemainMsec = 5000;
    data.gatherRefillMsec = 20'000;
    data.spawnAtOnceCount = 1;
    data.spawnKelmoLevel = 1;
    data.kelmoLevelList = std::vector<core::QelInt>{core::QelInt(1), core::QelInt(2)};
    data.kelmoAgeList = std::vector<core::QelInt>{core::QelInt(3), core::QelInt(4)};
    data.achievementGathered = std::make_shared<AchievementRecord2>(true);
    data.achievementRedeemed = std::make_shared<AchievementRecord2>(false);
    return data;
  };
  for (int version = 1; version < KelmoSaveData2::LatestVersion; ++version) {
    KelmoSaveData2 data = firstRelease();
    // For version 1 the record is used as it is. For the others it is first taken to the latest
    // version and then given the number v again, so the steps from v on run over a record that
    // already holds their members and must cope with that.
    if (version > 1) {
      MigrateKelmoSaveData2(data);
      data.version = version;
    }
    MigrateKelmoSaveData2(data);
    ASSERT_EQ(data.version.ToInt(), KelmoSaveData2::LatestVersion) << "from version " << version;
    ASSERT_NO_THROW(CheckKelmoSaveData2(data)) << "from version " << version;

    // The board is replaced for each version, so the two items counted below come from this record
    // and not from the one before.
    LoadFreshScene();
    ASSERT_NO_THROW(ApplyKelmoSaveData2(data, *hub)) << "from version " << version;
    EXPECT_TRUE(hub->SaveFileLoaded()) << "from version " << version;
    EXPECT_EQ(Items().size(), 2u) << "from version " << version;
    EXPECT_EQ(BuildKelmoCoreList(*hub)[0].maxGatherStored.ToLong(), 3) << "from version " << version;
    // A few frames run so that a record which loads but breaks the board's updates would also fail
    // here.
    Frames(3);
    EXPECT_TRUE(hub->LoadedAtLeastOnce()) << "from version " << version;
  }
}

}  // namespace
}  // namespace save::test
