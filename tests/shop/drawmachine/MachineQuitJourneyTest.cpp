// The game closed in the middle of a draw and started again: whatever the moment, the coins spent and
// the prizes won are exactly those of the balls that fell, and the machine goes on where it stopped.
#include <gtest/gtest.h>

#include "MachineJourney.h"
#include "engine/Game.h"
#include "support/RestartJourney.h"

namespace {

using kelmo::test::Holdings;
using kelmo::test::MachineSave;
using kelmo::test::MachineVisit;

class MachineQuitJourney : public kelmo::test::RestartJourney {
 protected:
  // A board at level 8 with coins and a double ticket, and the game started on it.
  void StartOnMachineSave() {
    MachineSave(3, 1, 1).WriteInto(DataFolder());
    Start();
    driver->Advance(0.5);
    visit = std::make_unique<MachineVisit>(*driver);
  }
  void Restart() {
    visit.reset();
    Quit();
    Start();
    driver->Advance(0.5);
    visit = std::make_unique<MachineVisit>(*driver);
  }

  std::unique_ptr<MachineVisit> visit;
};

TEST_F(MachineQuitJourney, AMachineLeftWhileFillingComesBackWithItsBallsAndFillsUpTo40) {
  StartOnMachineSave();
  visit->Enter();
  driver->Tap(QStringLiteral("luckyDrawDial"));
  visit->Answer("dialogButton1");
  driver->WaitUntil([&] { return visit->Machine().BallCount() >= 25; }, QStringLiteral("25 balls"), 60 * 5);
  Restart();

  auto saved = MachineVisit::SavedMachine();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->spawnInProgress.ToInt(), 1);
  ASSERT_EQ(MachineVisit::SavedBallCount(), 25u);
  visit->Enter();
  EXPECT_TRUE(visit->Machine().SpawnInProgress()) << "the fill goes on";
  const std::vector<shop::DrawBall*> kept = visit->Machine().UndetectedDrawBallEnumerator();
  ASSERT_GE(kept.size(), 25u);
  for (size_t i = 0; i < 25; ++i) {
    EXPECT_EQ(static_cast<int64_t>(kept[i]->RewardType()), (*saved->drawBallType)[i].ToLong()) << "ball " << i;
    EXPECT_EQ(kept[i]->RewardArg1(), (*saved->drawBallArg1)[i].ToInt()) << "ball " << i;
    EXPECT_EQ(kept[i]->RewardArg3(), (*saved->drawBallArg3)[i].ToUInt128()) << "ball " << i;
  }
  // 15 more at 0.12 s each, then the direction prompt.
  driver->Advance(15 * 0.12 + 0.3);
  EXPECT_EQ(visit->Machine().BallCount(), 40);
  EXPECT_FALSE(visit->Machine().SpawnInProgress());
  EXPECT_TRUE(driver->IsShown(QStringLiteral("luckyDrawArrowClockwise")));
  EXPECT_EQ(visit->Coins(), 3);
}

TEST_F(MachineQuitJourney, QuittingWhileTheDrawnBallIsShownKeepsItsPrizeAndSpendsNoMore) {
  StartOnMachineSave();
  visit->Enter();
  visit->StartNewMachine();
  const Holdings start = visit->Held();
  visit->DrawOne();
  // The ball has fallen and is paid for; it rises to the middle of the screen when the game closes.
  driver->Advance(0.35);
  const Holdings won = visit->Held();
  if (won.Plates() == start.Plates() + 1) {
    EXPECT_EQ(won.coins, start.coins - 1);
  }
  Restart();

  EXPECT_EQ(Holdings::Of(save::SaveLoadManager::LoadKelmoSaveData2()), won) << "the prize is in the file";
  EXPECT_EQ(MachineVisit::SavedBallCount(), 39u) << "the drawn ball is no ball of the machine";
  visit->Enter();
  driver->Advance(2);
  EXPECT_EQ(visit->Machine().BallCount(), 39);
  EXPECT_EQ(visit->Held(), won) << "nothing falls, nothing is paid twice";
  EXPECT_FALSE(visit->Machine().DrawInProgress());
}

TEST_F(MachineQuitJourney, QuittingWhileTheDoubleTicketsCopyFallsLosesNeitherTheTicketNorThePrize) {
  StartOnMachineSave();
  visit->Enter();
  visit->StartNewMachine();
  const Holdings start = visit->Held();
  visit->DrawOne();
  const std::vector<shop::DrawBall*> drawn = visit->Machine().DetectedDrawBallEnumerator();
  ASSERT_EQ(drawn.size(), 1u);
  const shop::DrawBallPreset prize = drawn.front()->Prize();
  visit->ConfirmResult();
  const Holdings first = visit->Held();
  // The offer's Yes, and the game closes before the next step: the copy is still on its way down.
  visit->Machine().TryUseDoubleTicket(prize);
  ASSERT_EQ(visit->Held().doubleTickets, 0);
  ASSERT_EQ(visit->Held().coins, first.coins) << "the copy has not fallen yet";
  Restart();

  const Holdings saved = Holdings::Of(save::SaveLoadManager::LoadKelmoSaveData2());
  EXPECT_EQ(saved.doubleTickets, 0);
  EXPECT_EQ(saved.coins, first.coins);
  EXPECT_EQ(MachineVisit::SavedBallCount(), 40u) << "the copy is kept with the machine's balls";

  // Back in the machine the copy falls out and pays the same prize once more, for one coin.
  visit->Enter();
  driver->WaitUntil([&] { return visit->Coins() != first.coins; }, QStringLiteral("the copy to fall"), 60 * 10);
  visit->ConfirmResult();
  const Holdings second = visit->Held();
  EXPECT_EQ(second.Plates() - first.Plates(), first.Plates() - start.Plates());
  EXPECT_EQ(second.coins - first.coins, first.coins - start.coins);
  EXPECT_EQ(visit->Machine().BallCount(), 39);
}

}  // namespace
