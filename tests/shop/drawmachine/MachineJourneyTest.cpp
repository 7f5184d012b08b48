// A player at the lucky-draw machine: the first machine filled and one ball drawn and taken home, the
// machine found again as it was left; a roller that catches nothing and gives up; a reset that costs a
// reset coin; the double ticket's copy; and the saves that keep the player where they are when the
// disk refuses the file.
#include <cmath>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "MachineJourney.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::Holdings;
using kelmo::test::JourneyTest;
using kelmo::test::Localized;
using kelmo::test::MachineSave;
using kelmo::test::MachineVisit;
using kelmo::test::PreparedSave;

class MachineJourney : public JourneyTest {
 protected:
  explicit MachineJourney(const PreparedSave& save = MachineSave(2)) : JourneyTest(save), visit(driver) {}

  void EnterFromBoard() {
    ReachSavedBoard();
    visit.Enter();
  }
  shop::LuckyDrawMachine& Machine() { return visit.Machine(); }

  MachineVisit visit;
};

TEST_F(MachineJourney, TheFirstMachineFillsDrawsOneBallAndIsFoundAgainAsItWasLeft) {
  ReachSavedBoard();
  visit.EnterThroughBoard();
  EXPECT_EQ(Machine().BallCount(), 0);
  EXPECT_EQ(Machine().RiceDistributionText(), QStringLiteral("---"));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawDialGuideArrow")));
  EXPECT_EQ(Machine().FreeLuckyDrawTicketText(), QStringLiteral("2"));
  const Holdings before = visit.Held();

  // 40 balls in 4.8 s, one every 0.12 s.
  driver.Tap(QStringLiteral("luckyDrawDial"));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\새 야옹뽑기 기계로 시작할까요?")));
  visit.Answer("dialogButton1");
  EXPECT_TRUE(Machine().SpawnInProgress());
  // The roller first turns its pocket to rest, then the balls come.
  driver.WaitUntil([this] { return Machine().BallCount() > 0; }, QStringLiteral("the first ball"), 120);
  driver.Advance(2.4 - 0.06);
  EXPECT_NEAR(Machine().BallCount(), 20, 2);
  driver.Advance(2.4 + 0.1);
  EXPECT_EQ(Machine().BallCount(), 40);
  EXPECT_FALSE(Machine().SpawnInProgress());
  EXPECT_EQ(visit.Held(), before) << "filling a new machine is free";
  EXPECT_NE(Machine().MaxKelmoLevelDistributionText(), QStringLiteral("---"));

  // The arrow turns the roller; one ball falls and costs one coin.
  ASSERT_TRUE(driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")));
  visit.DrawOne();
  EXPECT_EQ(Machine().BallCount(), 39);
  visit.ConfirmResult();
  const Holdings won = visit.Held();
  const bool plated = won.Plates() == before.Plates() + 1;
  if (plated) {
    EXPECT_EQ(won.coins, 1) << "one coin for the ball";
  } else {
    EXPECT_TRUE(won.coins > 1 || won.resetCoins > before.resetCoins) << "a ticket ball pays tickets";
  }
  // No double ticket: the question's No goes straight on to the next direction prompt.
  visit.Answer("dialogButton2");
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")));

  visit.Leave();
  EXPECT_EQ(MachineVisit::SavedBallCount(), 39u);
  const save::KelmoSaveData2 written = save::SaveLoadManager::LoadKelmoSaveData2();
  EXPECT_EQ(Holdings::Of(written), won) << "the board reads what the machine gave";
  auto saved = MachineVisit::SavedMachine();

  // The prize waits on a plate of the board; the player takes it before going back in.
  EXPECT_EQ(visit.CollectPlates(), won.Plates() - before.Plates());
  ASSERT_TRUE(board::KelmoSpawner::Instance->GetPlatedRewardList().empty());

  // Back in the machine the 39 balls lie where they were left.
  visit.EnterThroughBoard();
  ASSERT_EQ(Machine().BallCount(), 39);
  const std::vector<shop::DrawBall*> balls = Machine().UndetectedDrawBallEnumerator();
  for (size_t i = 0; i < balls.size(); ++i) {
    const core::Vector2 at = balls[i]->GetRigidbodyPosition();
    EXPECT_NEAR(at.x, (*(*saved->drawBallPositionList)[i])[0].ToFloat(), 4.0) << "ball " << i;
    EXPECT_NEAR(at.y, (*(*saved->drawBallPositionList)[i])[1].ToFloat(), 4.0) << "ball " << i;
    EXPECT_EQ(static_cast<int64_t>(balls[i]->RewardType()), (*saved->drawBallType)[i].ToLong()) << "ball " << i;
    EXPECT_EQ(balls[i]->RewardArg3(), (*saved->drawBallArg3)[i].ToUInt128()) << "ball " << i;
  }
  EXPECT_EQ(Machine().FreeLuckyDrawTicketText(), QString::number(won.coins));
  EXPECT_NE(Machine().RiceDistributionText(), QStringLiteral("---"));
}

TEST_F(MachineJourney, ARollerThatCatchesNothingSlowsDownAndGivesUpAt32SecondsWithoutSpendingACoin) {
  EnterFromBoard();
  visit.StartNewMachine();
  // The machine emptied behind the player's back: nothing can reach the pocket.
  for (shop::DrawBall* ball : Machine().DrawBallEnumerator())
    engine::Destroy(ball->Owner());
  driver.Advance(0.1);
  ASSERT_EQ(Machine().BallCount(), 0);

  driver.Tap(QStringLiteral("luckyDrawArrowCounterclockwise"));
  shop::DrawRoller* roller = Machine().roller;
  ASSERT_TRUE(roller && roller->Rotating());
  EXPECT_EQ(roller->RotationDirection(), shop::DrawRoller::RotationDirectionType::Counterclockwise);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")));

  const struct {
    double at;
    QString toast;
    float speed;
  } rows[] = {
      {6, Localized("\\왜 안뽑힐까요...?"), 0.5f},
      {12, Localized("\\{0}초 후 회전 중단됩니다.", {20}), 0.25f},
      {17, Localized("\\{0}초 후 회전 중단됩니다.", {15}), 0.25f},
      {22, Localized("\\{0}초 후 회전 중단됩니다.", {10}), 0.25f},
      {27, Localized("\\{0}초 후 회전 중단됩니다.", {5}), 0.25f},
  };
  double now = 0;
  for (const auto& row : rows) {
    driver.Advance(row.at - 0.3 - now);
    EXPECT_FALSE(driver.IsTextVisible(row.toast)) << "before " << row.at << " s";
    driver.Advance(0.6);
    now = row.at + 0.3;
    EXPECT_TRUE(driver.IsTextVisible(row.toast)) << "at " << row.at << " s";
    EXPECT_FLOAT_EQ(roller->RotationSpeedScale(), row.speed) << "at " << row.at << " s";
    EXPECT_TRUE(roller->Rotating());
  }
  driver.Advance(32 - now + 0.3);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\이런... 작동을 중지합니다!!!")));
  EXPECT_FALSE(roller->Rotating());
  EXPECT_FALSE(Machine().DrawInProgress());
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\새 야옹뽑기 기계로 시작할까요?"))) << "the start dialog";
  EXPECT_EQ(visit.Coins(), 2) << "no coin for a draw that caught nothing";
}

TEST_F(MachineJourney, ResettingAMachineWithBallsLeftCostsOneResetCoinAndRefillsIt) {
  EnterFromBoard();
  visit.StartNewMachine();
  // Cancelling the direction prompt leaves the balls; the next start asks whether to go on.
  visit.Answer("dialogButton1");
  EXPECT_FALSE(Machine().DrawInProgress());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawDialGuideArrow")));
  EXPECT_EQ(Machine().BallCount(), 40);

  driver.Tap(QStringLiteral("luckyDrawDial"));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsTextVisible(
      Localized("\\지금 야옹뽑기 기계에서 계속 뽑을까요?\\n\\n아니요를 누르면 기계 리셋을 할 수도 있습니다.")));
  visit.Answer("dialogButton2");
  visit.Answer("dialogButton1");
  EXPECT_EQ(Machine().Record().freeLuckyDrawRefillTicket.ToLong(), 0);
  EXPECT_EQ(Machine().FreeLuckyDrawRefillTicketText(), QStringLiteral("0"));
  driver.Advance(0.2);
  EXPECT_LT(Machine().BallCount(), 40) << "the old balls are gone";
  driver.WaitUntil([this] { return Machine().BallCount() == 40 && !Machine().SpawnInProgress(); },
                   QStringLiteral("the new machine"), 60 * 12);
  EXPECT_EQ(visit.Coins(), 2);

  // Without a reset coin the reset is refused.
  visit.Answer("dialogButton1");
  driver.Tap(QStringLiteral("luckyDrawDial"));
  visit.Answer("dialogButton2");
  visit.Answer("dialogButton1");
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\무료 야옹뽑기 리셋 코인을 모두 다 썼습니다.")));
  visit.Answer("dialogButton1");
  EXPECT_EQ(Machine().BallCount(), 40);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawDialGuideArrow")));
}

class DoubleTicketJourney : public MachineJourney {
 protected:
  DoubleTicketJourney() : MachineJourney(MachineSave(3, 1, 1)) {}
};

TEST_F(DoubleTicketJourney, TheDoubleTicketDropsACopyThatCostsACoinAndPaysTheSamePrizeAgain) {
  EnterFromBoard();
  visit.StartNewMachine();
  const Holdings start = visit.Held();
  visit.DrawOne();
  visit.ConfirmResult();
  Holdings first = visit.Held();
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\또받기 쿠폰 {0}장 보유중", {1})));

  visit.Answer("dialogButton1");
  EXPECT_EQ(Machine().Record().freeLuckyDrawDoubleTicket.ToLong(), 0);
  EXPECT_TRUE(Machine().DrawInProgress());
  driver.WaitUntil([&] { return visit.Coins() != first.coins; }, QStringLiteral("the copy to fall"), 60 * 10);
  visit.ConfirmResult();
  const Holdings second = visit.Held();
  // The same prize twice, each for one coin.
  EXPECT_EQ(second.Plates() - first.Plates(), first.Plates() - start.Plates());
  EXPECT_EQ(second.coins - first.coins, first.coins - start.coins);
  EXPECT_EQ(second.resetCoins - first.resetCoins, first.resetCoins - start.resetCoins);
  EXPECT_EQ(Machine().BallCount(), 39) << "the copy was no ball of the machine";

  // A second offer, with no double ticket left, is refused and goes on drawing.
  visit.Answer("dialogButton1");
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\야옹뽑기 또받기 쿠폰이 없습니다.")));
  visit.Answer("dialogButton1");
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")));
  EXPECT_EQ(visit.Held(), second);
}

class FutureRecordJourney : public MachineJourney {
 protected:
  static PreparedSave WithVersion3() {
    PreparedSave save = MachineSave(2);
    auto record = std::make_shared<shop::LuckyDrawMachineSaveData>();
    record->version = core::QelInt(3);
    record->drawBallPositionList.emplace();
    record->drawBallPositionList->push_back(std::vector<core::QelFloat>{core::QelFloat(0), core::QelFloat(0)});
    record->rollerRotating = core::QelInt(1);
    save.record.luckyDrawMachineSaveData = record;
    return save;
  }
  FutureRecordJourney() : MachineJourney(WithVersion3()) {}
};

TEST_F(FutureRecordJourney, AnUnknownVersionRestoresNothingAndTheMachineWaitsEmpty) {
  kelmo::test::ExpectLog("Lucky Draw Machine Save Data corrupted? Version is 3.");
  EnterFromBoard();
  EXPECT_EQ(Machine().BallCount(), 0);
  EXPECT_FALSE(Machine().DrawInProgress());
  EXPECT_FALSE(Machine().roller->Rotating());
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawDialGuideArrow")));
}

class FastMachineJourney : public MachineJourney {
 protected:
  static PreparedSave Fast() {
    PreparedSave save = MachineSave(2);
    save.record.freeLuckyDrawTimeScale = 20;
    (*save.record.coreList)[0].spawnKelmoLevel = core::QelInt(3);
    return save;
  }
  FastMachineJourney() : MachineJourney(Fast()) {}
};

TEST_F(FastMachineJourney, AStoredTimeScaleOf20RunsTheMachineAt10UntilThePlayerLeaves) {
  EnterFromBoard();
  EXPECT_DOUBLE_EQ(engine::Time::timeScale, 10);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawTimeScaleIndicator")));
  EXPECT_EQ(Machine().Background(), QStringLiteral("backgrounds/background_02.svg")) << "line 1 spawns level 3";
  driver.Tap(QStringLiteral("luckyDrawDial"));
  visit.Answer("dialogButton1");
  // 4.8 s of game time pass in under half a second.
  driver.Advance(0.5);
  EXPECT_EQ(Machine().BallCount(), 40);
  visit.Leave();
  EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1) << "the board runs at its own speed";
}

TEST_F(MachineJourney, ALeaveWhoseSaveFailsStaysInTheMachineWithTheWritersDialog) {
  kelmo::test::ExpectLog("Writing to disk failed!!!");
  kelmo::test::ExpectLog("Cannot write");
  EnterFromBoard();
  visit.StartNewMachine();
  visit.DrawOne();
  visit.ConfirmResult();
  visit.Answer("dialogButton2");
  const Holdings won = visit.Held();

  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));
  driver.Tap(QStringLiteral("luckyDrawExitButton"));
  driver.Advance(1.5);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("luckyDrawScene"))) << "the machine stays";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("mainScene")));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Writing to disk failed!!!")));
  EXPECT_EQ(visit.Held(), won) << "the prize is still in the machine's copy";

  // With the way clear again the next leave takes the prize home.
  visit.Answer("dialogButton1");
  QDir(blocked).removeRecursively();
  visit.Leave();
  EXPECT_EQ(Holdings::Of(save::SaveLoadManager::LoadKelmoSaveData2()), won);
}

}  // namespace
