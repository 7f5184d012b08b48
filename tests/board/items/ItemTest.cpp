/*
 * Follows single items through what they do between merges: walking, talking, ageing, changing
 * their look, riding on another item and waiting out a merge cooldown. The tests spawn items, step
 * the game by frames or seconds and read the item's state or its signals. Several write the hub's
 * spawn count by hand, which makes a nearly empty board behave like a busy one. Two small classes
 * near the end act as a machine and its bar, to count how often an item's cooldown calls on the
 * machines.
 */
#include <algorithm>

#include <gtest/gtest.h>
#include <QSignalSpy>

#include "BoardFixture.h"
#include "board/features/IAutoMerger.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/item/KelmoArt.h"
#include "engine/Loop.h"

namespace board::test {
namespace {

using ItemTest = BoardFixture;

TEST_F(ItemTest, RoamingStaysInsideTheRoamingRectAndStopsWhenSwitchedOff) {
  const QQuickItem* roaming = qvariant_cast<QQuickItem*>(Surface().property("roamingRect"));
  ASSERT_TRUE(roaming);
  const float halfW = static_cast<float>(roaming->width() / 2);
  const float halfH = static_cast<float>(roaming->height() / 2);
  // Board positions have their origin in the centre, so half the width and height are the edges.
  // Each item starts on an edge, where a target chosen too far out would show soonest.
  const std::vector<QVector3D> starts = {{halfW, 0, 0}, {-halfW, halfH, 0}, {0, -halfH, 0}};
  std::vector<Kelmo*> items;
  for (const QVector3D& at : starts)
    items.push_back(Spawn(3, at));
  std::vector<bool> moved(items.size(), false);
  bool facedRight = false;
  for (int frame = 0; frame < 60 * 30; ++frame) {
    Frames(1);
    for (size_t i = 0; i < items.size(); ++i) {
      const Kelmo* kelmo = items[i];
      moved[i] = moved[i] || kelmo->GetLocalPosition() != starts[i];
      // The target is checked in each frame and not just the position, so a bad choice is caught
      // before the item has walked there.
      const QVector3D target = kelmo->RoamingTargetLocalPosition();
      ASSERT_LE(std::abs(target.x()), halfW);
      ASSERT_LE(std::abs(target.y()), halfH);
      facedRight = facedRight || kelmo->FacingRight();
    }
  }
  EXPECT_EQ(std::count(moved.begin(), moved.end(), true), 3);
  EXPECT_TRUE(facedRight) << "walking right mirrors the picture";

  Hub().SetDisableUpdateRoam(true);
  // One frame passes after the switch before the position is sampled, so the comparison covers
  // just the time in which roaming is off.
  Frames(1);
  const QVector3D held = items[0]->GetLocalPosition();
  Seconds(10);
  EXPECT_EQ(items[0]->GetLocalPosition(), held);
}

TEST_F(ItemTest, BusyBoardsShowNoBalloonsAndNoRiceTexts) {
  Kelmo* one = Spawn(1, {-100, 0, 0});
  Kelmo* two = Spawn(2, {100, 0, 0});
  ASSERT_FALSE(one->IsLightweight());
  QSignalSpy oneRice(one, &Kelmo::riceShown);
  QSignalSpy twoRice(two, &Kelmo::riceShown);
  bool shown = false;
  // When an item speaks isn't fixed, so the loop waits up to 3600 frames and stops at the first
  // balloon.
  for (int frame = 0; frame < 60 * 60 && !shown; ++frame) {
    Frames(1);
    shown = one->TalkBalloonShown() || two->TalkBalloonShown();
  }
  EXPECT_TRUE(shown);
  ASSERT_FALSE(oneRice.isEmpty());
  EXPECT_EQ(oneRice.first().first().toString(), "+3");
  EXPECT_EQ(twoRice.first().first().toString(), "+6");

  // Two items stand on the board, but the hub now reports 100, and that count is what silences
  // balloons and rice texts.
  Hub().SetSpawnCount(100);
  // Five seconds let a balloon or text that was already showing run out. The spy is cleared after
  // that, so anything it holds later was emitted on the busy board.
  Seconds(5);
  oneRice.clear();
  QSignalSpy lines(one, &Kelmo::talkLineChanged);
  for (int frame = 0; frame < 60 * 90; ++frame) {
    Frames(1);
    ASSERT_FALSE(one->TalkBalloonShown());
  }
  EXPECT_FALSE(lines.isEmpty()) << "the item still draws what it would say";
  EXPECT_TRUE(oneRice.isEmpty());
  Hub().SetSpawnCount(64);
  Seconds(4);
  EXPECT_FALSE(oneRice.isEmpty()) << "64 items still show them";
}

TEST_F(ItemTest, AgeCatchesUpOneSecondAFrameAfterALongFrame) {
  Kelmo* kelmo = Spawn(5, {});
  const int start = kelmo->Age();
  // A single step of 3.5 s holds three whole seconds. One is added in this frame and the other two
  // in the frames after it, giving start + 1, + 2 and + 3. The half second left over is too short
  // for a fourth.
  game->Step(3.5);
  EXPECT_EQ(kelmo->Age(), start + 1);
  Frames(1);
  EXPECT_EQ(kelmo->Age(), start + 2);
  Frames(2);
  EXPECT_EQ(kelmo->Age(), start + 3);
  Frames(1);
  EXPECT_EQ(kelmo->Age(), start + 3) << "caught up";
  EXPECT_EQ(Hub().GetKelmoMaxAge(5), kelmo->Age());
}

TEST_F(ItemTest, AMutantLookTakesAFullItemOnceAndLeavesWithTheNextSpawn) {
  // A count of 20 makes the next spawn lightweight, and a lightweight item refuses the mutant
  // look. The count returns to 0 below so that the level 6 item is a full one.
  Hub().SetSpawnCount(20);
  Kelmo* light = Spawn(4, {});
  ASSERT_TRUE(light->IsLightweight());
  EXPECT_FALSE(light->ChangeToMutantRandomly());
  EXPECT_EQ(light->WholeSprite(), "Sprites/kelm/kelm_00_003");
  Hub().SetSpawnCount(0);

  Kelmo* full = Spawn(6, {});
  ASSERT_FALSE(full->IsLightweight());
  EXPECT_EQ(full->BodySprite(), "Sprites/kelm_parts/kelm_00_005_body");
  EXPECT_TRUE(full->ChangeToMutantRandomly()) << "a new look for this level";
  EXPECT_TRUE(full->IsMutant());
  // Which mutant look comes up is random, so just the common start of the name is compared.
  EXPECT_TRUE(full->BodySprite().startsWith("Sprites/kelm_parts/kelm_mutant_0"));
  EXPECT_DOUBLE_EQ(full->BodyScale(), KelmoArt::SizeOfLevel(6));
  EXPECT_LT(full->BodyScale(), 1) << "the manifest gives the level's size";
  EXPECT_FALSE(full->ChangeToMutantRandomly());
  EXPECT_EQ(Hub().GetMutantRevealCount(6), 1);

  // The pool hands the same object out again, so the mutant look has to be undone on the way;
  // otherwise a new level 6 item would appear as a mutant.
  Hub().DespawnKelmo(full, false, false);
  EXPECT_EQ(Spawn(6, {}), full);
  EXPECT_FALSE(full->IsMutant());
  EXPECT_EQ(full->BodySprite(), "Sprites/kelm_parts/kelm_00_005_body");
}

TEST_F(ItemTest, ACarriedItemRidesOnItsCarrierAndTouchesGoToTheCarrier) {
  Kelmo* carrier = Spawn(-3, {0, 0, 0});
  Kelmo* rider = Spawn(5, {100, 40, 0});
  const QPointF riderOnScreen = ScreenPointOf(rider);
  rider->MountOn(carrier);
  EXPECT_EQ(rider->Holder(), carrier->Rt());
  EXPECT_EQ(ScreenPointOf(rider), riderOnScreen) << "re-parenting keeps it where it stands";
  EXPECT_FALSE(rider->IsOnSpawnKelmoRect());
  // Mounting changes the parent but not the place on screen. The rider then needs time to move to
  // its seat, x = 0 and y = kMountHeight in its carrier's space.
  Seconds(1);
  EXPECT_NEAR(rider->GetLocalPosition().x(), 0, 0.2);
  EXPECT_NEAR(rider->GetLocalPosition().y(), Kelmo::kMountHeight, 0.2) << "it sits on top of its carrier";

  // A drag on the rider moves the carrier, which takes the rider along.
  const QPointF start = ScreenPointOf(rider);
  const QPointF carrierStart = ScreenPointOf(carrier);
  // Pressing on the rider must move both by the same 60, which shows that the carrier took the
  // drag and the rider stayed seated.
  DragAlong(start, start + QPointF(60, 0), 6);
  EXPECT_NEAR(ScreenPointOf(carrier).x(), carrierStart.x() + 60, 0.5);
  EXPECT_NEAR(ScreenPointOf(rider).x(), start.x() + 60, 0.5);

  rider->Unmount();
  EXPECT_TRUE(rider->IsOnSpawnKelmoRect());
  EXPECT_NEAR(ScreenPointOf(rider).x(), start.x() + 60, 0.5);
  EXPECT_TRUE(rider->KelmoDragHandler()->IsEnabled());
}

// A machine that is never ready to merge and ignores the rest, so the calls to invalidate its
// counters are the one thing it records.
class CountingMachine : public IAutoMerger {
 public:
  bool IsReadyToExecuteMerger() const override { return false; }
  void PlayFlashEyelights() override {}
  void DecreaseStack() override {}
  void RefillCooltime() override {}
  void InvalidateLastKelmoPoolerStateCounterDict() override { ++invalidations; }
  core::QelLong CooltimeRemainUsec() const override { return 0; }
  void SetCooltimeRemainUsec(core::QelLong) override {}
  int invalidations = 0;
};

// Derives from QObject as well because the hub receives the bar through a property that holds a
// QObject pointer. The machine has to be set before the bar is handed over, as the list returns
// the pointer as it is.
class OneMachineBar : public QObject, public ISpecialFeaturesGroup {
 public:
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return 1; }
  std::vector<IAutoMerger*> AutoMergerList() const override { return {machine}; }
  std::vector<ILootBox*> LootBoxList() const override { return {}; }
  std::vector<ILootBox*> LootBox2List() const override { return {}; }
  void DestroyAllFeatures() override {}
  IAutoMerger* machine = nullptr;
};

TEST_F(ItemTest, TheEndOfAMergeCooldownSendsTheMachinesLookingOnce) {
  CountingMachine machine;
  OneMachineBar bar;
  bar.machine = &machine;
  Hub().setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  Kelmo* kelmo = Spawn(2, {});
  kelmo->SetAutoMergeCooltime(0.5f);
  // The cooldown is 0.5 s. At 0.4 s nothing may have happened, at 0.6 s the machine was told once,
  // and at 2.6 s it is still once, so the call belongs to the moment the cooldown ends.
  Seconds(0.4);
  EXPECT_EQ(machine.invalidations, 0);
  Seconds(0.2);
  EXPECT_EQ(machine.invalidations, 1);
  Seconds(2);
  EXPECT_EQ(machine.invalidations, 1);
  // The bar is a local of this test and the hub outlives it, so the pointer is taken back before
  // the bar is destroyed.
  Hub().setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(nullptr));
}

}  // namespace
}  // namespace board::test
