// Merge machines on a real board: charging, choosing, walking together and merging.
#include <functional>

#include <gtest/gtest.h>

#include "BarFixture.h"
#include "board/achievements/AchievementRecord5.h"
#include "shell/behaviours/FeverStatus.h"
#include "support/LogCapture.h"

namespace automation::test {
namespace {

using board::Kelmo;
using MachineTest = BarFixture;

// The board of the machine journey: highest level 7, three level-4 items and two level-6 items.
struct JourneyBoard {
  // Both lists keep spawn order, so fours[0] and fours[1] are the oldest of their level, the pair
  // a machine is expected to take.
  std::vector<Kelmo*> fours;
  std::vector<Kelmo*> sixes;
};

class MachineBoardTest : public BarFixture {
 protected:
  void SetUp() override {
    BarFixture::SetUp();
    // The walking test expects exactly one merge in this record at its end, so every test starts
    // with a new one.
    hub->SetAchievementGathered(std::make_shared<board::AchievementRecord5>(false));
    Spawn(7, {150, 150, 0});
    board.fours = {Spawn(4, {-150, 100, 0}), Spawn(4, {-50, 100, 0}), Spawn(4, {50, -100, 0})};
    board.sixes = {Spawn(6, {150, -100, 0}), Spawn(6, {-150, -150, 0})};
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on level 7
    // as the top and on the 4s and 6s lying below it.
    ASSERT_EQ(hub->LastKelmoLevel(), 7);
  }
  JourneyBoard board;
};

TEST_F(MachineBoardTest, TwoOfTheThreeLevelFourItemsWalkTogetherAndBecomeOneLevelFive) {
  AutoMerger* machine = Machines({1'000}, 30'000, 2, {0}).front();
  EXPECT_EQ(machine->StackText(), "x 0");
  // 1,000 ms less one tick of 100 ms leaves 900 ms. The text drops the fraction of a second, hence
  // 00:00 although no charge has come yet.
  Frames(1);
  EXPECT_EQ(machine->CooltimeText(), "00:00") << "a tick of 0.1 s came off";
  EXPECT_FALSE(machine->Merging());

  ASSERT_TRUE(UntilMerging(machine, 2));
  EXPECT_EQ(machine->StackText(), "x 0") << "the charge it gained went at once";
  EXPECT_EQ(machine->CooltimeText(), "00:30") << "and the next cooldown began";
  // The midpoint of where the pair stands as the walk begins: (-100, 100) if both are still at
  // their spawn points.
  const QVector3D meeting = (board.fours[0]->GetLocalPosition() + board.fours[1]->GetLocalPosition()) / 2;
  EXPECT_TRUE(board.fours[0]->toBeAutoMerged && board.fours[1]->toBeAutoMerged) << "the two oldest of the level";
  EXPECT_FALSE(board.fours[2]->toBeAutoMerged);
  EXPECT_FALSE(board.fours[0]->KelmoDragHandler() && board.fours[0]->KelmoDragHandler()->IsEnabled())
      << "a walking item cannot be picked up";

  const QVector3D start = board.fours[0]->GetLocalPosition();
  Frames(6);
  EXPECT_LT(board.fours[0]->GetLocalPosition().distanceToPoint(meeting), start.distanceToPoint(meeting))
      << "they walk towards each other";

  // Long enough for the walk, yet far shorter than the new 30 s cooldown, so no second charge can
  // take the pair of 6s before the counts below.
  Seconds(3);
  EXPECT_FALSE(machine->Merging());
  ASSERT_EQ(ActiveOfLevel(5).size(), 1u);
  EXPECT_LT(ActiveOfLevel(5).front()->GetLocalPosition().distanceToPoint(meeting), 1) << "born where they met";
  EXPECT_EQ(ActiveOfLevel(4).size(), 1u) << "the third stays";
  EXPECT_EQ(ActiveOfLevel(6).size(), 2u);
  EXPECT_EQ(hub->AchievementGathered()->KelmoMergeCount(), core::UInt128(1));
}

TEST_F(MachineBoardTest, ItemsThatMayNotMergeAreNeverTakenAndTheMachineKeepsItsCharge) {
  const struct {
    const char* what;
    std::function<void(Kelmo*)> set;
  } cases[] = {
      {"protected from the machines", [&](Kelmo* k) { hub->SetSkipAutoMerger(k->Level(), true); }},
      {"a mutant", [](Kelmo* k) { ASSERT_TRUE(k->ChangeToMutantRandomly()); }},
      {"in its merge cooldown", [](Kelmo* k) { k->SetAutoMergeCooltime(100); }},
      {"walked by another machine", [](Kelmo* k) { k->toBeAutoMerged = true; }},
  };
  // Each condition covers at least two 4s and one 6, so neither level can form a pair. The first
  // works by level and so covers all the 4s and 6s. The cases share one board, so each has to
  // leave the items as it found them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The machine of the previous case still holds its charge and the items have just been freed.
    // It has to go before the next frame, or it could set a pair walking.
    Bar().DestroyAllFeatures();
    Frames(1);
    // Leave one of each level free: no level has a pair.
    for (Kelmo* k : {board.fours[0], board.fours[1], board.sixes[0]})
      c.set(k);
    // 50 ms is less than one tick, so the first tick gives the charge and leaves the cooldown at
    // -50 ms, which shows as dashes. With 100 ms it would stop at exactly 0 and show 00:00.
    AutoMerger* machine = Machines({50}, 30'000, 2, {0}).front();
    Seconds(1);
    EXPECT_FALSE(machine->Merging());
    EXPECT_EQ(machine->StackText(), "x 1") << "the charge is kept";
    EXPECT_EQ(machine->CooltimeText(), "--:--") << "full";
    // All four conditions are lifted whichever case ran; only a mutant is reverted.
    for (Kelmo* k : {board.fours[0], board.fours[1], board.sixes[0]}) {
      hub->SetSkipAutoMerger(k->Level(), false);
      if (k->IsMutant()) k->RevertMutant();
      k->SetAutoMergeCooltime(0);
      k->toBeAutoMerged = false;
    }
  }
}

TEST_F(MachineTest, LongFramesSlowTheCooldownTicksComeAtMostOnceAFrame) {
  AutoMerger* machine = Machines({30'000}, 30'000, 2, {0}).front();
  // A frame of 0.25 s takes off a single tick of 0.1 s, so 299 frames take off 29.9 s and leave
  // 100 ms for the 300th.
  Frames(299, 0.25);
  EXPECT_EQ(machine->StackText(), "x 0");
  Frames(1, 0.25);
  EXPECT_EQ(machine->StackText(), "x 1") << "300 frames of 0.25 s: 75 s for a 30 s cooldown";
}

TEST_F(MachineTest, DuringAFeverChargesComeButNoGroupStartsAndAWalkingGroupStillMerges) {
  TestFever fever;
  shell::FeverStatus::Instance = &fever;
  Spawn(3, {-100, 0, 0});
  Spawn(3, {100, 0, 0});
  for (int i = 0; i < 4; ++i)
    Spawn(2, {-150.0f + 100 * i, 100, 0});
  // The highest level is never merged, so the two 3s stay as they are and only the four 2s can
  // form pairs.
  ASSERT_EQ(hub->LastKelmoLevel(), 3);
  AutoMerger* machine = Machines({0}, 1'000, 2, {0}).front();
  bar->SetAutoMergerStackCount(3);

  fever.phase = board::FeverPhase::InFever;
  // The first tick brings a charge at 0.1 s and the 1 s cooldown brings the others at 1.1 s and
  // 2.1 s, so 2.5 s fill the machine to three.
  Seconds(2.5);
  EXPECT_FALSE(machine->Merging());
  EXPECT_EQ(machine->StackText(), "x 3") << "charging goes on";

  fever.phase = board::FeverPhase::Pending;
  Frames(7);
  ASSERT_TRUE(machine->Merging()) << "a waiting fever holds nothing back";
  EXPECT_EQ(machine->StackText(), "x 2");
  // The countdown already holds back new groups. Set while the first pair is walking, it leaves
  // that pair to finish and keeps the two other 2s apart.
  fever.phase = board::FeverPhase::Prologue;
  Seconds(3);
  EXPECT_FALSE(machine->Merging());
  EXPECT_EQ(ActiveOfLevel(3).size(), 3u) << "the group that set off before the fever merged";
  EXPECT_EQ(ActiveOfLevel(2).size(), 2u) << "and no other pair started";
  EXPECT_EQ(machine->StackText(), "x 3") << "while the charges came back";
  // The fever is a local of this test and the instance pointer is not, so the pointer is cleared
  // before the object goes.
  shell::FeverStatus::Instance = nullptr;
}

TEST_F(MachineTest, AMachineWithoutACooldownDisappearsAtItsFirstTickAndStaysInTheSave) {
  Spawn(2, {-100, 0, 0});
  Spawn(2, {100, 0, 0});
  // The 3 puts the pair of 2s below the highest level; without it the machine would have nothing
  // to merge whatever its state.
  Spawn(3, {0, 100, 0});
  // The machine starts with a charge and there is a pair to take, so only the total of 0 can keep
  // it from merging.
  AutoMerger* machine = Machines({0}, 0, 2, {1}).front();
  auto* widget = qobject_cast<QQuickItem*>(machine->Owner());
  ASSERT_TRUE(widget);
  EXPECT_TRUE(machine->IsCooltimeDisabled());
  Seconds(1);
  EXPECT_FALSE(widget->isVisible());
  EXPECT_FALSE(machine->Merging());
  EXPECT_EQ(ActiveOfLevel(2).size(), 2u) << "never merges";
  EXPECT_EQ(bar->GetAutoMergerCount(), 1) << "still on the bar's list";

  // Saved as the total that disabled it, it comes back disabled.
  const board::SpecialFeaturesSaved saved = bar->GatherSaved();
  EXPECT_EQ(saved.autoMergerCooltimeTotalMsec, 0);
  bar->ApplySaved(saved);
  Frames(1);
  // The machine is fetched again from the bar, since the old pointer need not be the one on the
  // list after the saved state is applied.
  ASSERT_EQ(bar->AutoMergers().size(), 1u);
  EXPECT_TRUE(bar->AutoMergers().front()->IsCooltimeDisabled());
}

TEST_F(MachineTest, SwitchedOffItOnlyChargesAndSwitchedOnItMergesAgain) {
  Spawn(2, {-100, 0, 0});
  Spawn(2, {100, 0, 0});
  Spawn(3, {0, 100, 0});
  AutoMerger* machine = Machines({0}, 30'000, 2, {0}).front();
  // Switched off before the first frame, so it has no chance to spend the charge that the first
  // tick brings.
  machine->Toggle();
  EXPECT_FALSE(machine->IsActivated());
  Seconds(1);
  EXPECT_FALSE(machine->Merging());
  EXPECT_EQ(machine->StackText(), "x 1");
  EXPECT_FALSE(machine->IsReadyToExecuteMerger()) << "nor does a tap spend its charge";
  machine->Toggle();
  // Readiness takes both a charge and the switch. No frame has passed since the check above, so
  // the switch alone makes the difference.
  EXPECT_TRUE(machine->IsReadyToExecuteMerger());
  Seconds(0.2);
  EXPECT_TRUE(machine->Merging());
}

TEST_F(MachineTest, AGroupThatLosesAnItemOnTheWayIsLetGoAndTheMachineGoesOn) {
  Kelmo* a = Spawn(2, {-200, 0, 0});
  Kelmo* b = Spawn(2, {200, 0, 0});
  Spawn(3, {0, 100, 0});
  // The pair stands 400 apart, so at this speed it is still on its way when one of the two is
  // removed.
  hub->SetAutoMergerMoveSpeed(50);  // a slow walk
  AutoMerger* machine = Machines({0}, 1'000, 2, {0}).front();
  Frames(2);
  ASSERT_TRUE(machine->Merging());
  // The expected message is announced before the step that causes it: the machine finds the
  // missing item in the frames after the despawn.
  kelmo::test::ExpectLog("CheckMergeCandidateValidity: precondition broken");
  hub->DespawnKelmo(a, false, false);
  Frames(2);
  EXPECT_FALSE(machine->Merging());
  EXPECT_FALSE(b->toBeAutoMerged) << "the one left roams again";
  ASSERT_TRUE(b->KelmoDragHandler());
  EXPECT_TRUE(b->KelmoDragHandler()->IsEnabled());
  // The item left over needs a new partner, and the higher speed applies to the next walk.
  Spawn(2, {0, -100, 0});
  hub->SetAutoMergerMoveSpeed(1000);
  EXPECT_TRUE(UntilMerging(machine, 1.5)) << "the next charge starts a new pair";
}

TEST_F(MachineTest, AnItemTheMachineTakesWhileAFingerHoldsItMergesNothingWhenLetGo) {
  Kelmo* a = Spawn(2, {-200, 0, 0});
  Spawn(2, {200, 0, 0});
  Spawn(3, {0, 100, 0});
  hub->SetAutoMergerMoveSpeed(50);  // a slow walk
  AutoMerger* machine = Machines({0}, 1'000, 2, {0}).front();
  Frames(2);
  ASSERT_TRUE(machine->Merging());
  ASSERT_TRUE(a->toBeAutoMerged);
  // The finger lets go with a walking item beside another of its level: the machine keeps its pair.
  Kelmo* beside = Spawn(2, a->GetLocalPosition() + QVector3D(20, 0, 0));
  ASSERT_TRUE(a->KelmoDragHandler());
  // Called on the handler directly, in place of a drag that began before the machine took the
  // item.
  a->KelmoDragHandler()->ProcessEndDrag();
  Frames(1);
  EXPECT_TRUE(machine->Merging()) << "no error, no broken group";
  // The one 3 is the item spawned at the start; a merge by hand would have made a second.
  EXPECT_EQ(ActiveOfLevel(3).size(), 1u) << "nothing merged by hand";
  EXPECT_FALSE(beside->toBeAutoMerged);
  EXPECT_TRUE(a->toBeAutoMerged) << "still walking with its pair";
}

TEST_F(MachineTest, ATapThatSpendsAChargeFlashesTheEyesAndShowsTheFastMergeSign) {
  AutoMerger* machine = Machines({30'000}, 30'000, 2, {1}).front();
  auto* sign = barItem->findChild<QQuickItem*>(QStringLiteral("Fast Auto Merger"));
  ASSERT_TRUE(sign);
  // A ready machine alone does not show the sign; it takes the spent charge below.
  Frames(2);
  EXPECT_FALSE(sign->isVisible());
  int flashes = 0;
  QObject::connect(machine, &AutoMerger::flashEyelights, [&] { ++flashes; });
  ASSERT_TRUE(machine->IsReadyToExecuteMerger());
  // What the board's tap does with a ready machine.
  machine->PlayFlashEyelights();
  machine->DecreaseStack();
  machine->RefillCooltime();
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(machine->StackText(), "x 0");
  Seconds(0.5);
  EXPECT_TRUE(sign->isVisible());
  EXPECT_GT(sign->opacity(), 0.9);
  Seconds(1);
  EXPECT_FALSE(sign->isVisible()) << "a moment later it is gone";

  // A second call finds the stack at 0. It logs this message and still counts down, to -1.
  kelmo::test::ExpectLog("DecreaseStack() expected to be called only when 'stack' is greater than zero.");
  machine->DecreaseStack();
  EXPECT_EQ(machine->StackText(), "x -1") << "logged, not corrected";
}

}  // namespace
}  // namespace automation::test
