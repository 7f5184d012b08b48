// The ball board in the real game, played by pointer: chains of three and more pop and their columns
// refill, shorter chains do nothing, the hammer knocks out one ball; and the way there from the main
// board and back, with a save that fails on the way in.
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QSignalSpy>

#include "board/item/Kelmo.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/GlobalRandom.h"
#include "driver/Driver.h"
#include "minigames/ballboard/Ball.h"
#include "minigames/ballboard/DragIndicatorGroup.h"
#include "minigames/ballboard/SphereGrid.h"
#include "minigames/ballboard/UserInputController.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

namespace {

using kelmo::test::PreparedSave;
using minigames::Ball;
using minigames::ComponentOn;
using minigames::UserInputController;

// What the board shows at a moment: each live ball by its slot.
using BoardTypes = std::map<std::pair<int, int>, int>;

// Reads and plays the ball board of whatever scene shows it.
class BoardPlayer {
 public:
  explicit BoardPlayer(driver::Driver& driver) : driver_(driver) {}

  QQuickItem* Grid() const {
    QQuickItem* grid = driver_.Find(QStringLiteral("BallGroup"));
    if (!grid) throw std::runtime_error("no ball board shown");
    return grid;
  }
  minigames::SphereGrid& SphereGrid() const { return *ComponentOn<minigames::SphereGrid>(Grid()); }
  UserInputController& Controller() const {
    auto* controller = qobject_cast<UserInputController*>(
        driver_.Find(QStringLiteral("ballBoard"))->property("controller").value<QObject*>());
    if (!controller) throw std::runtime_error("no hand on the ball board");
    return *controller;
  }
  minigames::DragIndicatorGroup& Indicators() const {
    return *ComponentOn<minigames::DragIndicatorGroup>(driver_.Find(QStringLiteral("DragIndicatorGroup")));
  }
  std::vector<Ball*> Balls() const {
    std::vector<Ball*> balls;
    for (QQuickItem* child : Grid()->childItems())
      if (Ball* ball = ComponentOn<Ball>(child); ball && !ball->Removed()) balls.push_back(ball);
    return balls;
  }
  Ball* At(int x, int y) const {
    for (Ball* ball : Balls())
      if (ball->Coords() == QPoint(x, y)) return ball;
    throw std::runtime_error("no ball at " + std::to_string(x) + "," + std::to_string(y));
  }
  QPointF Centre(const Ball* ball) const {
    const QQuickItem* item = ball->Item();
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }
  BoardTypes Types() const {
    BoardTypes types;
    for (const Ball* ball : Balls())
      types[{ball->Coords().x(), ball->Coords().y()}] = ball->BallType();
    return types;
  }
  // Every ball stands still on its own slot, six to a column.
  void ExpectSettled() const {
    std::map<std::pair<int, int>, int> count;
    for (const Ball* ball : Balls()) {
      ++count[{ball->Coords().x(), ball->Coords().y()}];
      const QVector2D slot = SphereGrid().SlotLocalPosition(ball->Coords());
      EXPECT_NEAR(ball->LocalPosition().x(), slot.x(), 1e-3);
      EXPECT_NEAR(ball->LocalPosition().y(), slot.y(), 1e-3);
    }
    EXPECT_EQ(count.size(), 36u);
    for (const auto& [slot, n] : count)
      EXPECT_EQ(n, 1) << "slot " << slot.first << "," << slot.second;
  }
  // Gives balls the types a journey needs, as a deal of the board could.
  void Deal(std::initializer_list<std::tuple<int, int, int>> balls) {
    for (const auto& [x, y, type] : balls)
      At(x, y)->SetBallType(type);
  }
  int OtherType(std::initializer_list<int> taken) const {
    for (int type = 0;; ++type)
      if (std::ranges::find(taken, type) == taken.end()) return type;
  }

 private:
  driver::Driver& driver_;
};

driver::Driver::Options OnTheBoardOnly() {
  driver::Driver::Options options;
  options.configuration.randomSeed = 20240611;
  options.firstScene = QStringLiteral("BoardOnly");
  return options;
}

// --- on the ball board's own scene ---

class BallBoardJourney : public kelmo::test::JourneyTest {
 protected:
  BallBoardJourney() : JourneyTest(OnTheBoardOnly()), generatorAtStart(core::GlobalRandom::Get()) {
    driver.WaitFor(QStringLiteral("boardOnlyScene"));
    driver.Advance(0.5);
  }
  BoardPlayer board{driver};
  // The game's own generator before the board made its balls.
  const core::GlobalRandom::Generator generatorAtStart;
};

TEST_F(BallBoardJourney, ThreeAlikeDraggedInARowPopAndTheirColumnsSlideDownAndRefill) {
  board.ExpectSettled();
  // A row of three of one type at row 1; the drag runs along the row only.
  board.Deal({{1, 1, 0}, {2, 1, 0}, {3, 1, 0}});
  std::map<int, std::vector<Ball*>> above;  // column -> the balls over row 1, bottom up
  for (int x = 1; x <= 3; ++x)
    for (int y = 2; y < 6; ++y)
      above[x].push_back(board.At(x, y));
  const std::vector<Ball*> chain{board.At(1, 1), board.At(2, 1), board.At(3, 1)};
  QSignalSpy consumed(&board.Controller(), &UserInputController::draggedBallStackConsume);

  driver.DragAt(board.Centre(chain[0]), board.Centre(chain[2]), 0.4);

  ASSERT_EQ(consumed.size(), 1);
  const QVariantList balls = consumed.front().front().toList();
  ASSERT_EQ(balls.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(balls[i].value<QObject*>(), chain[i]) << "in chain order";
  EXPECT_EQ(board.Controller().ChainLength(), 0);
  EXPECT_FALSE(board.Indicators().IsVertexShown({2, 1}));
  // Every ball above slid down one slot; a new ball tops each column, still on its way down.
  for (int x = 1; x <= 3; ++x) {
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(above[x][i]->Coords(), QPoint(x, i + 1));
    Ball* top = board.At(x, 5);
    EXPECT_EQ(top->LowerBall(), above[x].back());
    EXPECT_GT(top->LocalPosition().y(), board.SphereGrid().SlotLocalPosition({x, 5}).y()) << "falls into place";
  }
  EXPECT_EQ(board.Balls().size(), 36u);
  driver.Advance(1);
  board.ExpectSettled();
  EXPECT_EQ(core::GlobalRandom::Get(), generatorAtStart) << "the board draws from its own generator only";
}

TEST_F(BallBoardJourney, SeveralOfOneColumnPopTogetherAndTheColumnDropsThatFar) {
  board.Deal({{4, 0, 1}, {4, 1, 1}, {4, 2, 1}});
  Ball* fourth = board.At(4, 3);
  Ball* top = board.At(4, 5);
  driver.DragAt(board.Centre(board.At(4, 0)), board.Centre(board.At(4, 2)), 0.4);
  EXPECT_EQ(fourth->Coords(), QPoint(4, 0));
  EXPECT_EQ(top->Coords(), QPoint(4, 2));
  driver.Advance(1);
  board.ExpectSettled();
  // The column is linked bottom to top again.
  Ball* ball = board.At(4, 0);
  for (int y = 1; y < 6; ++y) {
    ASSERT_TRUE(ball->UpperBall());
    EXPECT_EQ(ball->UpperBall()->LowerBall(), ball);
    ball = ball->UpperBall();
    EXPECT_EQ(ball->Coords(), QPoint(4, y));
  }
  EXPECT_FALSE(ball->UpperBall());
}

TEST_F(BallBoardJourney, TwoAlikeDoNothingAndAnotherTypeStopsTheChain) {
  const int other = board.OtherType({2});
  board.Deal({{1, 3, 2}, {2, 3, 2}, {3, 3, other}});
  const BoardTypes before = board.Types();
  QSignalSpy notEnough(&board.Controller(), &UserInputController::draggedBallNotEnough);
  QSignalSpy consumed(&board.Controller(), &UserInputController::draggedBallStackConsume);

  // Across three, but the third is of another type: the chain holds two.
  driver.DragAt(board.Centre(board.At(1, 3)), board.Centre(board.At(3, 3)), 0.4);

  EXPECT_EQ(notEnough.size(), 1);
  EXPECT_EQ(consumed.size(), 0);
  EXPECT_EQ(board.Types(), before);
  EXPECT_FALSE(board.At(1, 3)->Selected());
  EXPECT_FALSE(board.At(2, 3)->Selected());
  EXPECT_FALSE(board.Indicators().IsEdgeShown({1, 3}, {2, 3}));
  driver.Advance(1);
  board.ExpectSettled();
}

TEST_F(BallBoardJourney, TheChainTakesNeighboursOfItsTypeBacksUpAndNeverCutsItself) {
  UserInputController& hand = board.Controller();
  const int other = board.OtherType({3});
  board.Deal({{2, 1, 3}, {1, 2, 3}, {1, 1, 3}, {2, 2, 3}, {4, 4, 3}, {3, 1, other}});
  QSignalSpy pushed(&hand, &UserInputController::draggedBallPush);
  QSignalSpy popped(&hand, &UserInputController::draggedBallPop);

  hand.TryPushBall(board.At(2, 1));
  hand.TryPushBall(board.At(3, 1));  // another type
  hand.TryPushBall(board.At(4, 4));  // not a neighbour
  EXPECT_EQ(hand.ChainLength(), 1);
  hand.TryPushBall(board.At(1, 2));
  hand.TryPushBall(board.At(1, 1));
  EXPECT_EQ(hand.ChainLength(), 3);
  EXPECT_TRUE(board.Indicators().IsEdgeShown({2, 1}, {1, 2}));
  EXPECT_TRUE(board.Indicators().IsEdgeShown({1, 1}, {1, 2})) << "a link shows from either end";
  hand.TryPushBall(board.At(2, 2));  // up-right from (1,1) cuts the link (2,1)-(1,2)
  EXPECT_EQ(hand.ChainLength(), 3);
  EXPECT_EQ(pushed.size(), 3);

  // Back onto the second-to-last: the last leaves the chain with its dot and link.
  hand.TryPushBall(board.At(1, 2));
  EXPECT_EQ(popped.size(), 1);
  EXPECT_EQ(hand.ChainLength(), 2);
  EXPECT_FALSE(board.At(1, 1)->Selected());
  EXPECT_FALSE(board.Indicators().IsVertexShown({1, 1}));
  EXPECT_FALSE(board.Indicators().IsEdgeShown({1, 2}, {1, 1}));
  EXPECT_TRUE(board.Indicators().IsVertexShown({1, 2}));
  hand.TryPushBall(board.At(1, 2));  // the last ball itself: nothing
  EXPECT_EQ(popped.size(), 1);

  // Leaving for the hammer drops the chain.
  driver.Tap(QStringLiteral("boardOnlyHammerModeButton"));
  EXPECT_EQ(hand.InputMode(), UserInputController::BoardInputMode::Hammer);
  EXPECT_EQ(hand.ChainLength(), 0);
  EXPECT_FALSE(board.At(2, 1)->Selected());
  EXPECT_FALSE(board.Indicators().IsEdgeShown({2, 1}, {1, 2}));
}

TEST_F(BallBoardJourney, TheHammerKnocksOutTheOneBallTappedAndDragsMakeNoChain) {
  driver.Tap(QStringLiteral("boardOnlyHammerModeButton"));
  ASSERT_TRUE(driver.IsShown(QStringLiteral("boardOnlyHammerHint")));
  Ball* target = board.At(3, 2);
  Ball* above = board.At(3, 3);
  const BoardTypes before = board.Types();
  QSignalSpy destroyed(&board.Controller(), &UserInputController::destroyBall);

  driver.TapAt(board.Centre(target));

  ASSERT_EQ(destroyed.size(), 1);
  EXPECT_EQ(destroyed.front().front().value<QObject*>(), target);
  EXPECT_EQ(above->Coords(), QPoint(3, 2));
  driver.Advance(1);
  board.ExpectSettled();
  const BoardTypes after = board.Types();
  for (const auto& [slot, type] : before) {
    if (slot.first == 3) continue;
    EXPECT_EQ(after.at(slot), type) << "other columns untouched";
  }

  // A drag in hammer mode knocks out only the ball under the release.
  const BoardTypes middle = board.Types();
  driver.DragAt(board.Centre(board.At(0, 4)), board.Centre(board.At(2, 4)), 0.3);
  EXPECT_EQ(destroyed.size(), 2);
  EXPECT_EQ(board.Controller().ChainLength(), 0);
  driver.Advance(1);
  const BoardTypes last = board.Types();
  for (const auto& [slot, type] : middle) {
    if (slot.first == 2) continue;
    EXPECT_EQ(last.at(slot), type);
  }

  // Back to chains.
  driver.Tap(QStringLiteral("boardOnlyDragModeButton"));
  EXPECT_EQ(board.Controller().InputMode(), UserInputController::BoardInputMode::Drag);
  EXPECT_EQ(core::GlobalRandom::Get(), generatorAtStart);
}

TEST_F(BallBoardJourney, TheHammerNeverStrikesThroughADialog) {
  driver.Tap(QStringLiteral("boardOnlyHammerModeButton"));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.6);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialogButton2"))) << "the back key asks whether to quit";
  const BoardTypes before = board.Types();
  QSignalSpy destroyed(&board.Controller(), &UserInputController::destroyBall);
  // "No" stands over the board: the tap that closes the dialog is the dialog's alone.
  const QPointF no = driver.CentreOf(QStringLiteral("dialogButton2"));
  ASSERT_TRUE(board.Controller().BallAt(no)) << "the fixture wants a ball under the button";
  driver.Tap(QStringLiteral("dialogButton2"));
  driver.Advance(0.6);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_EQ(destroyed.size(), 0);
  EXPECT_EQ(board.Types(), before);
  driver.TapAt(no);
  EXPECT_EQ(destroyed.size(), 1) << "with the dialog gone the hammer works again";
}

// --- from the main board and back ---

class BoardOnlyVisit : public kelmo::test::JourneyTest {
 protected:
  BoardOnlyVisit() : JourneyTest(Board()) {}
  static PreparedSave Board() {
    PreparedSave save;
    save.Items(6, 2).Items(3, 3);
    return save;
  }
  std::vector<int> LevelsOnBoard() const {
    std::vector<int> levels;
    for (QQuickItem* item : driver.FindAll([](QQuickItem* i) {
           board::Kelmo* k = board::Kelmo::Of(i);
           return k && k->Activated() && k->Rt() == i;
         }))
      levels.push_back(board::Kelmo::Of(item)->Level());
    std::ranges::sort(levels);
    return levels;
  }
  void Enter() {
    driver.Tap(QStringLiteral("boardOnlyButton"));
    driver.WaitFor(QStringLiteral("boardOnlyScene"));
    driver.Advance(0.5);
  }
  // Every file of the data folder with its size and time of writing.
  QStringList DataFiles() const {
    QStringList files;
    for (const QFileInfo& info : QDir(driver.DataFolder()).entryInfoList(QDir::Files, QDir::Name))
      files << QStringLiteral("%1 %2 %3")
                   .arg(info.fileName())
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch());
    return files;
  }
  void Leave() {
    driver.Tap(QStringLiteral("boardOnlyBackButton"));
    ReachSavedBoard();
  }
  BoardPlayer board{driver};
};

TEST_F(BoardOnlyVisit, TheBoardsButtonSavesAndOpensTheBallBoardAndTheWayBackFindsTheBoardIntact) {
  ReachSavedBoard();
  const std::vector<int> levels = LevelsOnBoard();
  ASSERT_EQ(levels, (std::vector<int>{3, 3, 3, 6, 6}));
  ASSERT_TRUE(driver.IsShown(QStringLiteral("boardOnlyButton")));

  Enter();
  EXPECT_FALSE(driver.Find(QStringLiteral("mainScene"))) << "the board is left";
  const QStringList filesOnEntry = DataFiles();
  const BoardTypes firstDeal = board.Types();
  // Play a little: whatever pops, the game's save is none of the ball board's business.
  driver.Tap(QStringLiteral("boardOnlyHammerModeButton"));
  driver.TapAt(board.Centre(board.At(0, 0)));
  driver.Advance(1);
  EXPECT_EQ(DataFiles(), filesOnEntry) << "the ball board wrote nothing";

  Leave();
  EXPECT_EQ(LevelsOnBoard(), levels);

  // Every visit opens on the same deal.
  Enter();
  EXPECT_EQ(board.Types(), firstDeal);
}

TEST_F(BoardOnlyVisit, AFailedSaveOnTheWayInKeepsThePlayerOnTheBoardWithTheWritersDialog) {
  kelmo::test::ExpectLog(QStringLiteral("Writing to disk failed!!!"));
  kelmo::test::ExpectLog(QStringLiteral("Cannot write"));
  ReachSavedBoard();
  // A folder where the next save file should go: no file operation can put the file there.
  const QString blocked = save::SaveLoadManager::SaveFileName();
  QFile::rename(blocked, blocked + ".moved");
  ASSERT_TRUE(QDir().mkpath(blocked + "/in-the-way"));
  driver.Tap(QStringLiteral("boardOnlyButton"));
  driver.Advance(1);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("mainScene"))) << "the board stays";
  EXPECT_TRUE(
      driver.IsTextVisible(QString::fromStdString(core::LocalizedTextUtil::Localized("\\Writing to disk failed!!!"))));
  EXPECT_FALSE(driver.Find(QStringLiteral("boardOnlyScene")));
}

}  // namespace
