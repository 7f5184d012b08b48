// What the main board's setters and state operations do.
#include <gtest/gtest.h>

#include "HubFakes.h"
#include "board/achievements/AchievementRecord5.h"
#include "core/tables/Data.h"
#include "support/LogCapture.h"

namespace board {
namespace {

TEST(HubState, MaskedPropertiesTravelMaskedAndPlainOnesUnmask) {
  KelmoSpawner hub;
  const core::QelLong gems = hub.StainCleanRewardGem();
  hub.SetStainCleanRewardGem(gems);
  // Comparing the stored words shows that the masked value went out and back in unchanged.
  EXPECT_EQ(hub.StainCleanRewardGem().value, gems.value);

  hub.SetSpawnCount(2);
  // Callers that hold just the interface get the count as a plain number.
  IKelmoSpawner& through = hub;
  EXPECT_EQ(through.SpawnCount(), 2);
}

TEST(HubState, CapacityCounterTextAndPops) {
  KelmoSpawner hub;
  shell::ScaleToOne scaler;
  shell::OutlineBlinker blinker;
  hub.spawnCapacityScaler = &scaler;
  hub.maxSpawnCountBlinker = &blinker;

  hub.SetSpawnCount(1);
  // The pop sets the scale to 2 at once. No frames run in this test, so it is still there to be
  // read.
  EXPECT_EQ(scaler.Scale(), 2.0);
  EXPECT_EQ(hub.property("spawnCountText").toString(), "1/3");

  // The capacity is raised first so that 512 fits, and passing 999 brings in the thousands
  // separator: "512/1,000".
  hub.SetMaxSpawnCount(1000);
  hub.SetSpawnCount(512);
  EXPECT_EQ(hub.property("spawnCountText").toString(), "512/1,000");

  // Raising the capacity pops harder and blinks, but only once the save is applied.
  hub.SetMaxSpawnCount(1001);
  EXPECT_EQ(scaler.Scale(), 4.0);
  EXPECT_EQ(blinker.BlinkRemainTime(), 0);
  // Up to here the blinker has stayed at 0 although the capacity was raised twice. The same kind
  // of raise, 1001 to 1002, starts it once this flag is set.
  hub.SetSaveFileLoaded(true);
  hub.SetMaxSpawnCount(1002);
  EXPECT_GT(blinker.BlinkRemainTime(), 0);
}

// Reports a pair for any query and leaves the candidate unfilled, which is enough where just the
// yes or no counts.
bool AlwaysAPair(int, bool, bool, MergeCandidate*) {
  return true;
}

// Three conditions must meet. 3/3 without a pair shows the arrow; 3/2 is not full, 3/3 with a pair
// can still merge, and 4/4 is full but no longer at the starting capacity.
TEST(HubState, CapacityArrowOnlyAtTheStartingCapacityOnAFullBoardWithoutAPair) {
  struct Case {
    int64_t capacity;
    int count;
    bool pairOnBoard;
    bool arrow;
  };
  const Case cases[] = {
      {3, 3, false, true}, {3, 2, false, false}, {3, 3, true, false}, {4, 4, false, false}, {4, 3, false, false},
  };
  for (const Case& c : cases) {
    KelmoSpawner hub;
    // The finder must be in place before the setters below run, because they decide about the
    // arrow.
    test::MergeCandidateScope finder(c.pairOnBoard ? &AlwaysAPair : nullptr);
    hub.SetMaxSpawnCount(c.capacity);
    hub.SetSpawnCount(c.count);
    EXPECT_EQ(hub.property("maxSpawnCountGuideArrowEnabled").toBool(), c.arrow)
        << c.count << "/" << c.capacity << (c.pairOnBoard ? " with a pair" : "");
    EXPECT_FALSE(hub.property("kelmoMergeGuideEnabled").toBool());
  }
}

// Asking whether there is room on a full board must leave the arrow up. Once the capacity is 5
// with 3 on the board, 5 - 3 = 2 places are free and the arrow has to be gone.
TEST(HubState, RoomOnTheBoardHidesTheCapacityArrow) {
  KelmoSpawner hub;
  hub.SetSpawnCount(3);
  ASSERT_TRUE(hub.property("maxSpawnCountGuideArrowEnabled").toBool());
  EXPECT_FALSE(hub.CanSpawnKelmo(false));
  EXPECT_EQ(hub.CanSpawnKelmoCount(), 0);
  EXPECT_TRUE(hub.property("maxSpawnCountGuideArrowEnabled").toBool());

  hub.SetMaxSpawnCount(5);
  EXPECT_EQ(hub.CanSpawnKelmoCount(), 2);
  EXPECT_TRUE(hub.CanSpawnKelmo(true));
  EXPECT_FALSE(hub.property("maxSpawnCountGuideArrowEnabled").toBool());
}

// The getter looks for the minimum, and the setter overwrites the first entry that holds it. In
// {5, 3, 3, 9} the 7 replaces the first 3 and gives {5, 7, 3, 9}, so the getter still reads 3 from
// the second one and not the 7 just set.
TEST(HubState, LastDailyRewardRedeemedTicksIsTheSmallestEntry) {
  KelmoSpawner hub;
  hub.SetLastDailyRewardRedeemedTicksList(std::vector<core::QelLong>{5, 3, 3, 9});
  EXPECT_EQ(hub.LastDailyRewardRedeemedTicks().ToLong(), 3);
  hub.SetLastDailyRewardRedeemedTicks(7);
  EXPECT_EQ(*hub.LastDailyRewardRedeemedTicksList(), (std::vector<core::QelLong>{5, 7, 3, 9}));
  EXPECT_EQ(hub.LastDailyRewardRedeemedTicks().ToLong(), 3);
}

// A missing list and an empty one fail alike for the getter. std::out_of_range is itself a
// std::logic_error, so the setter's check is the narrower of the two.
TEST(HubState, LastDailyRewardRedeemedTicksNeedsAnEntry) {
  KelmoSpawner hub;
  EXPECT_THROW(hub.LastDailyRewardRedeemedTicks(), std::logic_error);
  hub.SetLastDailyRewardRedeemedTicksList(std::vector<core::QelLong>{});
  EXPECT_THROW(hub.LastDailyRewardRedeemedTicks(), std::logic_error);
  EXPECT_THROW(hub.SetLastDailyRewardRedeemedTicks(1), std::out_of_range);
}

TEST(HubState, DailyRewardIndexIsReportedAndAFailedReportKeepsIt) {
  test::LeaderboardScope leaderboard;
  KelmoSpawner hub;
  hub.SetLastDailyRewardRedeemedIndex(4);
  EXPECT_EQ(leaderboard.board->dailyRewardProgression, std::vector<int64_t>{4});

  leaderboard.board->fail = true;
  // Has to be announced before the call that logs it. The exception must end in the log and not
  // reach the caller of the setter, and the new index 5 must be kept.
  kelmo::test::ExpectLog("leaderboard service is down");
  hub.SetLastDailyRewardRedeemedIndex(5);
  EXPECT_EQ(hub.LastDailyRewardRedeemedIndex().ToLong(), 5);
}

// The window includes its begin and excludes its end: at begin the ratio is 3, one second before
// end still 3, at end 1. Ratios of 1 and 0 both read as 1, so a product with the ratio cannot drop
// to zero.
TEST(HubState, EventRatioCountsOnlyInsideItsWindowOfTrustedTime) {
  const core::DateTime begin = *core::DateTime::FromCivil(2024, 5, 1);
  const core::DateTime end = *core::DateTime::FromCivil(2024, 5, 8);
  struct Case {
    core::DateTime now;
    int ratio;
    int expected;
  };
  const Case cases[] = {
      {begin, 3, 3}, {end - core::TimeSpan::FromSeconds(1), 3, 3},
      {end, 3, 1},   {begin - core::TimeSpan::FromSeconds(1), 3, 1},
      {begin, 1, 1}, {begin, 0, 1},
  };
  for (const Case& c : cases) {
    KelmoSpawner hub;
    test::FakeClock clock;
    clock.now = c.now;
    // Set through the Qt property as a QObject pointer, the way a scene would wire it.
    hub.setProperty("networkTime", QVariant::fromValue<QObject*>(&clock));
    hub.SetEventRiceRateRatio(c.ratio);
    hub.SetEventRiceRateRatioBegin(begin);
    hub.SetEventRiceRateRatioEnd(end);
    EXPECT_EQ(hub.EventRiceRateRatio(), c.expected) << c.now.ticks << " ratio " << c.ratio;
  }
}

// The stored 4 must not show while something is missing. Setting the window alone is not enough,
// since without a clock nobody can tell whether it is open.
TEST(HubState, EventRatioWithoutAClockOrWindowIsOne) {
  KelmoSpawner hub;
  hub.SetEventRiceRateRatio(4);
  EXPECT_EQ(hub.EventRiceRateRatio(), 1);
  hub.SetEventRiceRateRatioBegin(*core::DateTime::FromCivil(2024, 5, 1));
  hub.SetEventRiceRateRatioEnd(*core::DateTime::FromCivil(2024, 5, 8));
  EXPECT_EQ(hub.EventRiceRateRatio(), 1);
}

// The limits themselves count as reached: 7 is still locked and 8 opens the lucky draw, while the
// tile game stays locked at 8 and is open at 24.
TEST(HubState, UnlocksFollowTheHighestLevel) {
  KelmoSpawner hub;
  hub.SetLastKelmoLevel(7);
  EXPECT_FALSE(hub.IsLuckyDrawUnlocked());
  hub.SetLastKelmoLevel(8);
  EXPECT_TRUE(hub.IsLuckyDrawUnlocked());
  EXPECT_FALSE(hub.IsMahjongUnlocked());
  hub.SetLastKelmoLevel(24);
  EXPECT_TRUE(hub.IsMahjongUnlocked());
}

// A level is fully upgraded when its upgrade count equals the level. With 3 as the highest, levels
// 1 and 2 qualify, level 3 has 1 of 3 and so 2 remaining, and level 5 is full but lies above the
// highest. With the highest still at 0, nothing counts.
TEST(HubState, FullyUpgradedLevelsUpToTheHighest) {
  KelmoSpawner hub;
  hub.KelmoUpgradeCount() = {{1, 1}, {2, 2}, {3, 1}, {5, 5}};
  EXPECT_EQ(hub.FullyUpgradedKelmoCount(), 0);
  hub.SetLastKelmoLevel(3);
  EXPECT_EQ(hub.FullyUpgradedKelmoCount(), 2);
  EXPECT_EQ(hub.GetKelmoUpgradeRemainCount(3), 2);
  EXPECT_TRUE(hub.CanKelmoUpgrade(3));
  EXPECT_FALSE(hub.CanKelmoUpgrade(2));
}

TEST(HubState, UpgradesStopAtTheLevel) {
  KelmoSpawner hub;
  hub.UpgradeKelmo(1);
  // Level 1 takes one upgrade, so this second call is ignored without an error.
  hub.UpgradeKelmo(1);
  EXPECT_EQ(hub.GetKelmoUpgradeCount(1), 1);
  hub.UpgradeKelmo(4);
  EXPECT_EQ(hub.GetKelmoUpgradeCount(4), 1);
  EXPECT_EQ(hub.GetKelmoUpgradeCount(9), 0);
}

// An age of 12 must not replace the recorded 40, and level 0 must be ignored. Four calls lead to
// two popup refreshes, so a refresh does not follow from every call.
TEST(HubState, MaxAgeRisesOnlyAndRefreshesThePopupShowingIt) {
  KelmoSpawner hub;
  test::FakeNewKelmoPopup popup;
  popup.open = true;
  popup.level = -3;
  hub.setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(&popup));

  hub.UpdateKelmoAge(-3, 40);
  hub.UpdateKelmoAge(-3, 12);
  hub.UpdateKelmoAge(7, 5);
  hub.UpdateKelmoAge(0, 99);  // no such level
  EXPECT_EQ(hub.GetKelmoMaxAge(-3), 40);
  // The table is indexed by position, not by level: level -3 is kept at index 123.
  EXPECT_EQ(hub.KelmoMaxAge()[123], 40);
  EXPECT_EQ(hub.GetKelmoMaxAge(7), 5);
  EXPECT_EQ(popup.maxAgeUpdates, 2);
}

TEST(HubState, OptionSettersRefreshWhatTheyShow) {
  KelmoSpawner hub;
  test::FakeNewKelmoPopup popup;
  hub.SetShowNoMerge(true);  // without a popup in the scene
  hub.setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(&popup));
  hub.SetShowNoMerge(false);
  EXPECT_FALSE(hub.ShowNoMerge());
  // One refresh for two changes of the option: the first was made before there was a popup to
  // tell.
  EXPECT_EQ(popup.toggleUpdates, 1);

  hub.OpenNewKelmoPopup(6, true, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(popup.openedLevel, 6);
  EXPECT_TRUE(popup.openedFirst);

  hub.SetLuckyDrawSlow(false);
  hub.SetHideScreenshotButton(true);
  hub.SetFastAutoMergerOnlyMode(true);
  hub.SetHideSpawnEffect(true);
  EXPECT_FALSE(hub.LuckyDrawSlow());
  EXPECT_TRUE(hub.HideScreenshotButton());
  EXPECT_TRUE(hub.FastAutoMergerOnlyMode());
  EXPECT_TRUE(hub.HideSpawnEffect());
}

// Loading filters its input. Levels 0, 122 and -3 are dropped as out of range, and 7 is dropped
// because its switch is off, which leaves 2, 5 and 121. Levels without an entry read as false.
TEST(HubState, MergeSwitchesKeepNormalLevelsOnly) {
  KelmoSpawner hub;
  hub.LoadSkipAutoMergerDict({{0, true}, {5, true}, {2, true}, {121, true}, {122, true}, {-3, true}, {7, false}});
  EXPECT_EQ(hub.GetSkipAutoMergerDict(), (LevelFlagDict{{2, true}, {5, true}, {121, true}}));
  EXPECT_TRUE(hub.GetSkipAutoMerger(121));
  EXPECT_FALSE(hub.GetSkipAutoMerger(122));
  EXPECT_FALSE(hub.GetSkipManualMerge(5));

  hub.SetSkipManualMerge(5, true);
  hub.SetSkipManualMerge(500, true);
  // After this load neither 5 nor 500 may be left, although both were switched on before.
  hub.LoadSkipManualMergeDict({{5, false}, {9, true}});
  EXPECT_EQ(hub.GetSkipManualMergeDict(), (LevelFlagDict{{9, true}}));
}

TEST(HubState, CustomSpawnAtOnceCountOverridesTheLine) {
  KelmoSpawner hub;
  hub.CustomSpawnAtOnceDict()[2] = 7;
  EXPECT_EQ(hub.GetEffectiveSpawnAtOnceCount(2), 7);
  EXPECT_EQ(hub.GetEffectiveSpawnAtOnceCount(0), 0);
}

// Look n of a level is bit n - 1 of the entry at level - 1. Looks 1 and 11 of level 5 give 1 | 1
// << 10 at index 4, and look 3 of level 2 gives 4 at index 1. The list grows as needed, filling
// skipped levels with 0.
TEST(HubState, MutantLooksAreRecordedOncePerLevel) {
  test::LeaderboardScope leaderboard;
  KelmoSpawner hub;
  EXPECT_EQ(hub.GetMutantRevealCount(200), 0);  // nothing recorded yet

  EXPECT_TRUE(hub.SetMutantBitfield(5, 1));
  // A look that is already recorded returns false and reports nothing, so the leaderboard gets the
  // running totals 1, 2, 3 from three new looks.
  EXPECT_FALSE(hub.SetMutantBitfield(5, 1));
  EXPECT_TRUE(hub.SetMutantBitfield(5, 11));
  EXPECT_TRUE(hub.SetMutantBitfield(2, 3));
  ASSERT_TRUE(hub.KelmoMutantBitfieldList());
  EXPECT_EQ(*hub.KelmoMutantBitfieldList(), (std::vector<int32_t>{0, 4, 0, 0, 1 | 1 << 10}));
  EXPECT_EQ(hub.GetMutantRevealCount(5), 2);
  EXPECT_EQ(hub.GetMutantRevealCount(100), 0);
  EXPECT_EQ(leaderboard.board->completedMutantResearch, (std::vector<int64_t>{1, 2, 3}));

  // The same query gave 0 while no list existed; with a list, the level is checked against its
  // range. Level 100 is inside that range and gives 0 although the list has 5 entries.
  EXPECT_THROW(hub.GetMutantRevealCount(200), std::out_of_range);
  EXPECT_THROW(hub.SetMutantBitfield(0, 1), std::out_of_range);
  EXPECT_THROW(hub.SetMutantBitfield(5, 33), std::out_of_range);
  // The refused calls must not have grown the list before they threw.
  EXPECT_EQ(hub.KelmoMutantBitfieldList()->size(), 5u);
}

// 2,500,000 microseconds count as 2 seconds, so 1 becomes -1. The leftover half second is not
// carried over: together with the next 999,999 it would make another full second, yet the value
// stays at -1.
TEST(HubState, QuizCooldownFallsByWholeSecondsWithoutAFloor) {
  KelmoSpawner hub;
  hub.SetQuizCooltimeSec(1);
  hub.UpdateQuizCooltime(2'500'000);
  EXPECT_EQ(hub.QuizCooltimeSec().ToInt(), -1);
  hub.UpdateQuizCooltime(999'999);
  EXPECT_EQ(hub.QuizCooltimeSec().ToInt(), -1);
}

TEST(HubState, ShopCooldownsEndAfterTheirLastSecond) {
  KelmoSpawner hub;
  auto row = std::make_unique<test::FakeShopRow>();
  test::FakeShopRow other;
  hub.RegisterShopProductCooltime(1, 1, row.get());
  hub.RegisterShopProductCooltime(2, 3, nullptr);
  hub.RegisterShopProductCooltime(3, 0, nullptr);
  hub.NotifyShopProduct(4, &other);  // no running cooldown: nothing binds

  // One second takes product 1 from 1 to 0 and ends it, product 3 ends as it began with 0, and
  // product 2 goes from 3 to 2.
  hub.UpdateShopProductCooltimeTick(1);
  EXPECT_FALSE(hub.TryGetShopProductCooltime(1));
  EXPECT_FALSE(hub.TryGetShopProductCooltime(3));
  EXPECT_EQ(hub.TryGetShopProductCooltime(2)->ToInt(), 2);
  EXPECT_EQ(row->refreshes, 1);  // its cooldown ended: it clears its text
  EXPECT_EQ(other.refreshes, 0);

  hub.NotifyShopProduct(2, &other);
  // The row is destroyed while the hub lives on, so the next tick must get by without it.
  row.reset();
  hub.UpdateShopProductCooltimeTick(1);
  EXPECT_EQ(other.refreshes, 1);
  EXPECT_EQ(hub.GetShopProductCooltimeDict().size(), 1u);
}

// The shop's two badges: a ready free product always shows them; while it cools down they stay only with
// the videos' badge option on and some video left to watch.
TEST(HubState, TheShopBadgesShowWhileAFreeProductIsReady) {
  // The shared tables have to be assigned before the free product and the video list can be read.
  core::Data::AssignSharedDataSetConditional();
  ASSERT_TRUE(core::Data::freeShopProduct);
  const auto& videos = *core::Data::DataSet->ShopProductData_RewardVideo;
  // At least two videos are needed, since the cases set the last one against the others.
  ASSERT_GE(videos.size(), 2u);
  const core::QelInt freeId = core::Data::freeShopProduct->id;
  const core::QelInt lastVideo = videos.back().id;
  struct Case {
    const char* what;
    bool freeCooling, option, otherVideosCooling, lastVideoCooling, lastVideoExhausted, shown;
  };
  const Case cases[] = {
      {"free product ready", false, false, true, true, false, true},
      {"free product ready, option on", false, true, false, false, false, true},
      {"free cooling, option off", true, false, false, false, false, false},
      {"free cooling, option on, one video ready", true, true, true, false, false, true},
      {"free cooling, option on, every video cooling", true, true, true, true, false, false},
      {"free cooling, option on, the ready video has nothing left", true, true, true, false, true, false},
  };
  for (const Case& c : cases) {
    KelmoSpawner hub;
    QQuickItem shopBadge, tabBadge;
    hub.shopNewImage = &shopBadge;
    hub.gemShopTabNewImage = &tabBadge;
    // A static hook that captures this row's case by reference, so it is set anew for each case
    // and has to be cleared after the loop, when those captures are gone.
    KelmoSpawner::rewardVideoProductExhausted = [&](const core::ShopProductData& video) {
      return c.lastVideoExhausted && video.id == lastVideo;
    };
    if (c.freeCooling) hub.RegisterShopProductCooltime(freeId, 100, nullptr);
    for (const core::ShopProductData& video : videos) {
      const bool cooling = video.id == lastVideo ? c.lastVideoCooling : c.otherVideosCooling;
      if (cooling) hub.RegisterShopProductCooltime(video.id, 100, nullptr);
    }
    hub.SetRewardVideoNewImage(c.option);
    // A tick of one second leaves the cooldowns of 100 at 99, so they are still running when the
    // badges are read.
    hub.UpdateShopProductCooltimeTick(1);
    EXPECT_EQ(shopBadge.isVisible(), c.shown) << c.what;
    EXPECT_EQ(tabBadge.isVisible(), c.shown) << c.what;
  }
  KelmoSpawner::rewardVideoProductExhausted = nullptr;
}

// The call logs an error, but the 30 seconds are stored all the same and can be read back.
TEST(HubState, SettingACooldownWithoutARowIsAnError) {
  KelmoSpawner hub;
  kelmo::test::ExpectLog("Shop Product ID = 8, Sec = 30");
  hub.SetShopProductCooltime(8, 30);
  EXPECT_EQ(hub.TryGetShopProductCooltime(8)->ToInt(), 30);
  hub.ClearShopProductCooltime();
  EXPECT_TRUE(hub.GetShopProductCooltimeDict().empty());
}

// Time arrives in microseconds, while the boxes count in milliseconds. 2,500,999 is cut to 2500 ms
// and leaves 1000 - 2500 = -1500, and 600 is less than one millisecond and changes nothing. The
// machine counts in microseconds, so its time is subtracted unconverted. No remainder is held at
// zero.
TEST(HubState, BackgroundTimeReachesTheBarsCooldowns) {
  KelmoSpawner hub;
  hub.UpdateLootBoxCooltimeUsec(5'000'000);  // without a bar nothing happens

  test::FakeSpecialFeaturesGroup bar;
  test::FakeLootBox box, box2;
  test::FakeAutoMerger machine;
  box.remainMsec = 1000;
  box2.remainMsec = 1000;
  machine.remainUsec = 30'000'000;
  bar.boxes = {&box};
  bar.boxes2 = {&box2};
  bar.machines = {&machine};
  hub.setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));

  hub.UpdateLootBoxCooltimeUsec(2'500'999);
  hub.UpdateLootBox2CooltimeUsec(600);
  hub.UpdateAutoMergerCooltimeUsec(600'000'000);
  EXPECT_EQ(box.remainMsec.ToLong(), 1000 - 2500);
  EXPECT_EQ(box2.remainMsec.ToLong(), 1000);
  EXPECT_EQ(machine.remainUsec.ToLong(), 30'000'000 - 600'000'000);
}

TEST(HubState, GatherGuideArrowNeedsStockOnLineZero) {
  KelmoSpawner hub;
  // A young board with room, but no line holds stock yet.
  EXPECT_FALSE(hub.GatherButtonGuideArrowEnabled());
}

// Adding an action just queues it; Start runs the first. An action must call ExecuteNext to let
// the following one run, so without that call in the first lambda the 2 would be missing.
TEST(HubState, StartUpActionsAreQueuedInOrder) {
  test::OpenKelmoSpawner hub;
  std::vector<int> ran;
  hub.AddActionAtStart([&](const auto& queue) {
    ran.push_back(1);
    queue->ExecuteNext();
  });
  hub.AddActionAtStart([&](const auto&) { ran.push_back(2); });
  core::ActionQueueContext::Start(hub.popups.pendingActionListAtStart);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace board
