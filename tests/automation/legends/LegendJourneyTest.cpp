// The legendary items at work on the real board: the fever helpers, the order canceller, the loot-box
// opener, the automatic tapper of the lines, the stain cleaner and the placement jelly.
#include <gtest/gtest.h>

#include "LegendJourney.h"
#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/legends/AutoCleaningKelmo.h"
#include "automation/legends/AutoFeverStopKelmo.h"
#include "automation/legends/AutoFeverTouchKelmo2.h"
#include "automation/legends/AutoLootBox2OpeningKelmo.h"
#include "automation/legends/AutoPlacementKelmo.h"
#include "automation/legends/AutoSpawningKelmo.h"
#include "automation/legends/FeverFastStartKelmo.h"
#include "automation/serving/AutoServingKelmo.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/stain/StainSpawner.h"
#include "support/LogCapture.h"

namespace {

using namespace automation;
using automation::test::LegendJourney;

constexpr const char* kFeverCancelledText = "\\침착한 고양이 양갱맛 켈모이 피버 타임을 취소했습니다.";
constexpr const char* kNoServingText = "\\맥반석 계란맛 켈모이 켈모 주문을 취소했습니다.";
constexpr const char* kOutOfRangeText = "\\맥반석 계란맛 켈모이 지정된 범위 밖의 켈모 주문을 취소했습니다.";
// This text and the next are only checked for absence, so a change of wording in the game would
// not fail a test; keep them in step by hand.
constexpr const char* kGatheringRiceText = "\\밥풀을 모으는 중입니다!";
constexpr const char* kBoardFullText = "\\켈모 최대 수량을 초과했습니다!";

// --- the fever helpers and their presence flags ---

class FeverLegendJourney : public LegendJourney {
 protected:
  FeverLegendJourney() : LegendJourney(Board({AutoFeverStopKelmo::Id})) {}
};

TEST_F(FeverLegendJourney, TheFlagsFollowTheLegendsOnAndOffTheBoard) {
  ReachBoardWithFakes();
  struct Flag {
    int level;
    // A pointer to a member function lets one loop read four different flags through the same hub.
    bool (board::IKelmoSpawner::*read)() const;
  };
  const Flag flags[] = {
      {AutoFeverStopKelmo::Id, &board::IKelmoSpawner::AutoFeverStopKelmoSpawned},
      {AutoFeverTouchKelmo::Id, &board::IKelmoSpawner::AutoFeverTouchKelmoSpawned},
      {AutoFeverTouchKelmo2::Id, &board::IKelmoSpawner::AutoFeverTouchKelmo2Spawned},
      {FeverFastStartKelmo::Id, &board::IKelmoSpawner::FeverFastStartKelmoSpawned},
  };
  board::IKelmoSpawner& hub = Hub();
  EXPECT_TRUE((hub.*flags[0].read)()) << "the saved calm cat came back with its flag";
  for (const Flag& flag : flags) {
    // Only the calm cat is on the prepared board; the other three are not found and are spawned
    // here.
    board::Kelmo* legend = hub.GetKelmoListByLevel(flag.level).First();
    if (!legend) legend = hub.SpawnKelmo(flag.level, board::KelmoSpawnType::Load, 0, 1, true);
    ASSERT_TRUE(legend) << flag.level;
    // A new legend gets one frame to raise its flag, whereas after the despawn the flag is read
    // without a frame and must already be down.
    driver.Frame();
    EXPECT_TRUE((hub.*flag.read)()) << flag.level;
    hub.DespawnKelmo(legend, false, false);
    EXPECT_FALSE((hub.*flag.read)()) << flag.level;
  }
}

TEST_F(FeverLegendJourney, TheCalmCatCallsOffAPendingFeverUnlessATapperIsAbout) {
  ReachBoardWithFakes();
  fever.phase = board::FeverPhase::Pending;
  driver.Frame();
  EXPECT_EQ(fever.aborted, 1);
  EXPECT_EQ(fever.phase, board::FeverPhase::NoFever);
  // Gives the message a moment to appear before it is looked for.
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kFeverCancelledText)));

  // From here the abort count must stay at 1, through a second of pending fever and a second of
  // running fever.
  ASSERT_TRUE(Hub().SpawnKelmo(AutoFeverTouchKelmo::Id, board::KelmoSpawnType::Load, 0, 1, true));
  fever.phase = board::FeverPhase::Pending;
  driver.Advance(1);
  fever.phase = board::FeverPhase::InFever;
  driver.Advance(1);
  EXPECT_EQ(fever.aborted, 1) << "with a tapper on the board the fever runs";
}

class FeverTapperJourney : public LegendJourney {
 protected:
  FeverTapperJourney() : LegendJourney(Board({AutoFeverTouchKelmo::Id, AutoFeverTouchKelmo2::Id})) {}
};

TEST_F(FeverTapperJourney, TwoTappersGiveAboutTwoHundredTapsToATenSecondFever) {
  ReachBoardWithFakes();
  driver.Advance(2);
  EXPECT_EQ(fever.automaticTouches, 0) << "no taps outside a fever";
  fever.phase = board::FeverPhase::InFever;
  driver.Frame();
  EXPECT_EQ(fever.automaticTouches, 2) << "each taps in the fever's first frame";
  // One frame has been played already, so this completes exactly ten seconds.
  driver.Advance(10 - 1.0 / 60);
  // Two tappers at about ten taps a second each over ten seconds make 200; the margin of 4 leaves
  // each of them two taps either way.
  EXPECT_NEAR(fever.automaticTouches, 200, 4);
  fever.phase = board::FeverPhase::Epilogue;
  // The phase leaves InFever before the count is taken, and two more seconds must add nothing.
  const int taps = fever.automaticTouches;
  driver.Advance(2);
  EXPECT_EQ(fever.automaticTouches, taps);
}

// --- the order canceller ---

class CancelJourney : public LegendJourney {
 protected:
  CancelJourney() : LegendJourney(Board({AutoCancelOrderKelmo::Id})) {}
};

TEST_F(CancelJourney, WithoutAServingItemEveryOrderEndsInItsFirstFrameAndWithOneOnlyThoseOutOfRange) {
  ReachBoardWithFakes();
  // Level 6 would be in the range set further down, but with no serving item on the board even
  // this order is cancelled.
  order.Start({{6, PlatePoint(0)}});
  driver.Frame();
  EXPECT_EQ(order.terminated, 1);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kNoServingText)));

  ASSERT_TRUE(Hub().SpawnKelmo(AutoServingKelmo::Id, board::KelmoSpawnType::Load, 0, 1, true));
  // Level 20 lies above every level ordered here, and the serving range becomes 5 to 8.
  Hub().SetLastKelmoLevel(20);
  Hub().SetMinAutoServingLevel(5);
  Hub().SetMaxAutoServingLevel(8);
  // Plates 6 and 7 are in range and 12 is not: a single plate out of range ends the whole order.
  order.Start({{6, PlatePoint(0)}, {7, PlatePoint(1)}, {12, PlatePoint(2)}});
  order.plates[2]->loaded = true;
  driver.Frame();
  EXPECT_EQ(order.terminated, 2) << "a loaded plate out of range counts too";
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kOutOfRangeText)));

  order.Start({{6, PlatePoint(0)}, {7, PlatePoint(1)}});
  // A full second rather than one frame, so that a late cancellation would show as well.
  driver.Advance(1);
  EXPECT_TRUE(order.running) << "6 and 7 are left to the serving item";
  EXPECT_EQ(order.terminated, 2);

  // It keeps near its friend.
  const auto* canceller = OnBoard<AutoCancelOrderKelmo>();
  ASSERT_TRUE(canceller);
  // Walking takes time, so the distance is measured only after eight seconds.
  driver.Advance(8);
  EXPECT_EQ(canceller->TargetKelmo(), OnBoard<AutoServingKelmo>());
  EXPECT_LT((canceller->GetLocalPosition() - canceller->TargetKelmo()->GetLocalPosition()).length(), 80);
}

// --- the loot-box opener ---

class LootOpenerJourney : public LegendJourney {
 protected:
  LootOpenerJourney() : LegendJourney(Board({AutoLootBox2OpeningKelmo::Id})) {}
};

TEST_F(LootOpenerJourney, WalksToTheFirstReadyBoxAndOpensItUnaided) {
  ReachBoardWithFakes();
  const QPointF boxPoint = ScreenCentre(Hub().SpawnRect()) + QPointF(-150, -180);
  // The box that never becomes ready is pushed first, so an opener that simply took the head of
  // the list would go to the wrong place, 300 to the right.
  bar.boxes.push_back(std::make_unique<test::FakeLootBox2>(boxPoint + QPointF(300, 0)));
  bar.boxes.push_back(std::make_unique<test::FakeLootBox2>(boxPoint));
  auto* opener = OnBoard<AutoLootBox2OpeningKelmo>();
  ASSERT_TRUE(opener);
  driver.Advance(2);
  EXPECT_EQ(opener->TargetLootBox2(), nullptr) << "no box is ready";

  bar.boxes[1]->ready = true;
  // Returns as soon as the box counts an opening, so the position below is that of the moment of
  // opening; 20 seconds is only the limit.
  ASSERT_TRUE(PlayUntil([&] { return bar.boxes[1]->opened == 1; }, 20)) << "the ready box is opened";
  EXPECT_EQ(bar.boxes[0]->opened, 0);
  EXPECT_LT(Distance(ScreenCentre(opener), boxPoint), 12) << "where the box stands";
  driver.Advance(1);
  // Opening cleared the box's ready flag, which leaves the opener without a target.
  EXPECT_EQ(opener->TargetLootBox2(), nullptr);
  EXPECT_LT(Distance(ScreenCentre(opener), boxPoint), 12) << "it stops where it is";
}

// --- the automatic tapper of the lines ---

class SpawnerJourney : public LegendJourney {
 protected:
  // A capacity of 4 is small enough for the last part of the test to fill the board.
  SpawnerJourney() : LegendJourney(Board({AutoSpawningKelmo::Id}, 4)) {}
};

TEST_F(SpawnerJourney, TapsEveryFiveSecondsButWaitsForPopupsAndFeversAndSilentlyOnAFullBoard) {
  ReachBoardWithFakes();
  auto* drummer = OnBoard<AutoSpawningKelmo>();
  ASSERT_TRUE(drummer);
  // The drummer is on the board, yet the list is empty: ItemsOnBoard leaves legends out, while the
  // capacity counts them.
  EXPECT_EQ(ItemsOnBoard().size(), 0u);
  // Its five seconds started with the board; part of them went by while the board came up.
  const float firstTapIn = drummer->NextSpawnRemainTime();
  ASSERT_GT(firstTapIn, 4.0f);
  ASSERT_LE(firstTapIn, 5.0f);
  // Stops a tenth of a second before the tap is due; the next step of 0.2 ends a tenth after it,
  // so exactly one tap falls between the two checks.
  driver.Advance(firstTapIn - 0.1);
  EXPECT_EQ(ItemsOnBoard().size(), 0u);
  driver.Advance(0.2);
  EXPECT_EQ(ItemsOnBoard().size(), 1u) << "one tap after 5 s";

  // The first level-1 item opens its popup, and the drummer waits for it to close.
  ASSERT_TRUE(driver.IsShown(QStringLiteral("newKelmoPopup")));
  // Ten seconds would hold two further taps if the popup did not block them.
  driver.Advance(10);
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  CloseItemPopup();

  // A fever holds the timer too.
  const float held = drummer->NextSpawnRemainTime();
  fever.phase = board::FeverPhase::InFever;
  driver.Advance(8);
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  // Compares the timer itself, not just the number of items: the remaining time is frozen during
  // the fever, not run down and held at zero.
  EXPECT_FLOAT_EQ(drummer->NextSpawnRemainTime(), held);
  fever.phase = board::FeverPhase::NoFever;

  // A shortened interval takes effect at once.
  ASSERT_GT(held, 3.1f);
  // The remaining time was above 3.1 s and one frame takes only about 0.017 s off it, so a value
  // of 3.0 or less can only come from the new interval.
  Hub().SetAutoSpawnCooltimeTotalMsec(core::QelInt(3000));
  driver.Frame();
  EXPECT_LE(drummer->NextSpawnRemainTime(), 3.0f);

  // The board of four fills (the drummer counts too): it keeps trying every frame, without a word.
  driver.Advance(20);
  // Three items and the drummer make the four places. The two missing items need about six seconds
  // at the new interval, so the rest of the twenty is spent on a full board.
  EXPECT_EQ(ItemsOnBoard().size(), 3u);
  EXPECT_FALSE(driver.IsTextVisible(Localized(kGatheringRiceText)));
  EXPECT_FALSE(driver.IsTextVisible(Localized(kBoardFullText)));
  // The timer is not restarted by a refused tap, so the next one can come as soon as a place is
  // free.
  EXPECT_LE(drummer->NextSpawnRemainTime(), 0.0f) << "expired and waiting";
}

// --- the stain cleaner ---

class CleanerJourney : public LegendJourney {
 protected:
  CleanerJourney() : LegendJourney(Board({AutoCleaningKelmo::Id})) {}
};

TEST_F(CleanerJourney, WipesTheStainsItFindsOneLayerASecondAndRestsInAFever) {
  ReachBoardWithFakes();
  board::StainSpawner* stains = board::StainSpawner::Instance.Get();
  ASSERT_TRUE(stains);
  auto* sponge = OnBoard<AutoCleaningKelmo>();
  ASSERT_TRUE(sponge);
  // The fever part needs a stain on the board, otherwise standing still would prove nothing.
  ASSERT_TRUE(PlayUntil([&] { return stains->SpawnedStainCount() > 0; }, 30)) << "a stain falls";

  // In a fever it stands still.
  fever.phase = board::FeverPhase::InFever;
  const QVector3D before = sponge->GetLocalPosition();
  driver.Advance(6);
  EXPECT_EQ(sponge->GetLocalPosition(), before);
  fever.phase = board::FeverPhase::NoFever;

  // Free gems may still be pending when the wipes are done, so both amounts are added before and
  // after.
  const core::UInt128 gems = Hub().Gem() + Hub().PendingFreeGem();
  // Counting starts after the fever, so only the wipes of the last part are included.
  int wipes = 0;
  QObject::connect(sponge, &AutoCleaningKelmo::wiped, [&] { ++wipes; });
  ASSERT_TRUE(PlayUntil([&] { return wipes >= 3; }, 30)) << "three layers come off";
  EXPECT_GT(Hub().Gem() + Hub().PendingFreeGem(), gems) << "each wipe pays as a tap does";
}

// --- the placement jelly ---

class PlacementJourney : public LegendJourney {
 protected:
  PlacementJourney()
      : LegendJourney([] {
          // The base class needs the finished save as its argument, so a lambda builds it on the
          // spot. Board is static and can therefore be called before the base exists.
          kelmo::test::PreparedSave save = Board({AutoPlacementKelmo::Id});
          save.Items(30, 1).Items(12, 1).Items(3, 1);
          return save;
        }()) {}
};

TEST_F(PlacementJourney, DealsTheSlotsFromTheHighestLevelDownAndStandsStill) {
  ReachBoardWithFakes();
  const board::LevelSlotDict& dealt = AutoPlacementKelmo::KelmoLevelSlotDict();
  // Slots count from 0 at the highest level: 30 takes 0, 12 takes 1 and 3 takes 2. Reading with
  // at() makes a level that was not dealt an error instead of a silent default.
  EXPECT_EQ(dealt.at(30), 0);
  EXPECT_EQ(dealt.at(12), 1);
  EXPECT_EQ(dealt.at(3), 2);
  const board::KelmoAutoPlacementRect* rect = board::KelmoAutoPlacementRect::Instance.Get();
  ASSERT_TRUE(rect);
  EXPECT_TRUE(rect->Activated());
  const auto* jelly = OnBoard<AutoPlacementKelmo>();
  const QVector3D at = jelly->GetLocalPosition();
  // Long enough for a roaming item to have moved; the comparison below is exact because the jelly
  // must not shift at all.
  driver.Advance(6);
  EXPECT_EQ(jelly->GetLocalPosition(), at) << "it never roams";
}

}  // namespace

namespace {

// Writes a board with every legend of its own kind on it into $KELMO_SHOT_DATA, for pictures taken with
// kelmo-drive; run by hand with --gtest_also_run_disabled_tests.
TEST(LegendPictures, DISABLED_WriteABoardOfLegends) {
  const char* folder = std::getenv("KELMO_SHOT_DATA");
  // An unset variable gives null, and stopping here keeps it from being used as a folder name.
  ASSERT_TRUE(folder);
  kelmo::test::PreparedSave save;
  // The ten legends and the 2 + 3 + 2 ordinary items make 17, well within the 30 places.
  save.record.maxSpawnCount = core::QelLong(30);
  for (int level : {-1, -2, -3, -4, -5, -6, -7, -8, -10, -11})
    save.Items(level, 1);
  save.Items(9, 2).Items(7, 3).Items(5, 2);
  save.record.minAutoServingLevel = 3;
  save.record.autoServingLevelLimit = 6;
  save.WriteInto(QString::fromLocal8Bit(folder));
}

}  // namespace
