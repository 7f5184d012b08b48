// A player on the board: taps the production lines, merges, shakes, wipes stains and fills the board,
// all through the window of the real game.
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include "BoardJourney.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/placement/KelmoCamera.h"
#include "board/popups/KelmoBookEntryName.h"
#include "board/stain/Stain.h"
#include "board/stain/StainSpawner.h"
#include "shell/config/ConfigPopup.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::BoardJourney;
using kelmo::test::Finger;

// These are references to hand to Localized, not the text on the screen. In each literal the
// doubled backslash is one backslash at run time, and it belongs to the reference.
constexpr const char* kGatheringRiceText = "\\밥풀을 모으는 중입니다!";
constexpr const char* kBoardFullText = "\\켈모 최대 수량을 초과했습니다!";
constexpr const char* kPerSecondText = "\\+{0:n0}/초";

// Takes the expected name from the book's own lookup, so the checks on the popup follow the game's
// texts when a name changes.
QString BookName(int level) {
  return QString::fromStdString(board::GetKelmoBookEntryName(level));
}

// Needs only the board itself, so it stops at ReachBoard and leaves the welcome dialogs alone,
// unlike the journeys that tap.
TEST_F(BoardJourney, TheBoardPublishesItsCameraAndItsPlacementSlotsOnTheBoard) {
  ReachBoard();
  driver.Advance(0.2);
  const board::KelmoCamera* camera = board::KelmoCamera::Instance.Get();
  ASSERT_TRUE(camera);
  QQuickItem* canvas = driver.Find(QStringLiteral("Canvas"));
  ASSERT_TRUE(canvas);
  EXPECT_EQ(camera->mainCamera->parentItem(), canvas) << "the scaled canvas inside the stage is world space";

  const board::KelmoAutoPlacementRect* placement = board::KelmoAutoPlacementRect::Instance.Get();
  ASSERT_TRUE(placement);
  EXPECT_FALSE(placement->Activated()) << "until the placement item is on the board";
  // Also keeps the loop below from passing on an empty list.
  ASSERT_GT(placement->CenterPointList().size(), 20u);
  QQuickItem* layer = Hub().SpawnRect();
  ASSERT_TRUE(layer);
  for (const QVector3D& slot : placement->CenterPointList()) {
    // Slots are measured from the middle of the layer, not from its corner: on a layer 400 wide, x
    // has to lie between -200 and 200.
    EXPECT_LE(std::abs(slot.x()), layer->width() / 2) << slot.x() << ", " << slot.y();
    EXPECT_LE(std::abs(slot.y()), layer->height() / 2) << slot.x() << ", " << slot.y();
  }
}

TEST_F(BoardJourney, TheFirstTapBringsOneItemWithAPuffAndItsPopup) {
  StartNewGame();
  // Both limits of three come from the pinned tables, maxSpawnCount for the board and
  // maxGatherStored for the line, so these texts hold whatever the shipped upgrade ladders say.
  EXPECT_TRUE(ShowsExactly("0/3")) << "an empty board of three";
  EXPECT_TRUE(ShowsExactly("3/3")) << "a full first line";
  EXPECT_TRUE(ShowsExactly("--:--")) << "a full line does not count down";
  EXPECT_TRUE(driver.IsShown("Gather Button Guide Arrow"));
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));

  // No Advance follows this tap: the item, its puff, the popup and the counters all have to be
  // there by the time Tap returns.
  driver.Tap(kSingleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  EXPECT_EQ(CountShown("Poof"), 1) << "the item arrives with a puff";
  EXPECT_TRUE(driver.IsShown("newKelmoPopup")) << "a new level is presented";
  EXPECT_TRUE(driver.IsTextVisible(BookName(1))) << BookName(1).toStdString();
  EXPECT_TRUE(Hub().IsAnyPopupOpen());
  EXPECT_TRUE(ShowsExactly("1/3"));
  EXPECT_TRUE(ShowsExactly("2/3")) << "the line gave one";
  // The pinned refill is 20 s and the frames of the tap have already used a little of it, so the
  // clock reads 19. One more second below takes it to 18.
  EXPECT_TRUE(ShowsExactly("00:19")) << "and refills in 20 s";

  // The popup stands over the board: a tap on the lines does not reach them, and the line goes on
  // refilling underneath.
  driver.Tap(kSingleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  driver.Advance(1);
  EXPECT_TRUE(ShowsExactly("00:18"));

  CloseItemPopup();
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));
  EXPECT_FALSE(Hub().IsAnyPopupOpen());
  driver.Tap(kSingleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 2u);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup")) << "level 1 is known now";
}

// The share button of the item popup hands a picture of the screen to the platform, which on a computer
// writes it into the working folder.
TEST_F(BoardJourney, TheItemPopupsShareButtonHandsAPictureOfTheScreenOn) {
  // The working folder belongs to the whole process, so the old one is remembered before the
  // switch. The QFile below is declared after this folder and is therefore closed before the
  // folder is removed.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  StartNewGame();
  driver.Tap(kSingleLine);
  ASSERT_TRUE(driver.IsShown("newKelmoPopup"));
  driver.Tap(QStringLiteral("newKelmoShareButton"));
  driver.Advance(0.2);
  QFile picture(QDir(folder.path()).filePath(QStringLiteral("screenshot.png")));
  const bool opened = picture.open(QIODevice::ReadOnly);
  // Goes back before the assertion on the file, since a failed ASSERT returns from the test at
  // once and would skip this line.
  QDir::setCurrent(before);
  ASSERT_TRUE(opened) << "no picture in the working folder";
  // Compares the first four of the eight signature bytes with which a PNG file starts. The escape
  // ends after 89 because P is not a hexadecimal digit.
  EXPECT_TRUE(picture.read(8).startsWith("\x89PNG"));
  EXPECT_TRUE(driver.IsShown("newKelmoPopup")) << "sharing leaves the popup open";
}

// The camera in the board's corner hides the counters and buttons for a picture of the board; the next
// tap anywhere brings them back and reaches nothing under them. The settings can hide the camera.
TEST_F(BoardJourney, TheCameraHidesTheInterfaceUntilTheNextTapAndTheSettingsCanHideIt) {
  StartNewGame();
  ASSERT_TRUE(driver.IsShown("screenshotButton"));
  // Worked out while the lines are still shown. Once the interface is hidden, the next tap aims at
  // this bare point, exactly where a tap would otherwise spawn an item.
  const QPointF lines = ScreenCentre(driver.Find(kSingleLine));
  driver.Tap(QStringLiteral("screenshotButton"));
  driver.Frame();
  for (const char* hidden :
       {"riceCounter", "gemCounter", "configButton", "spawnCount", "Shop Button", "menuBar", "screenshotButton"})
    EXPECT_FALSE(driver.IsShown(QString::fromLatin1(hidden))) << hidden;
  EXPECT_FALSE(driver.IsShown(kSingleLine));

  driver.TapAt(lines);
  driver.Frame();
  EXPECT_TRUE(ItemsOnBoard().empty()) << "the tap that brings the interface back spawns nothing";
  for (const char* shown : {"riceCounter", "configButton", "Shop Button", "screenshotButton"})
    EXPECT_TRUE(driver.IsShown(QString::fromLatin1(shown))) << shown;
  // The same lines now answer again, which shows that the tap before was swallowed and the button
  // itself still works.
  driver.Tap(kSingleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  CloseItemPopup();

  // Sets the option on the popup object directly, without opening the settings. Both directions
  // are tried, so the button has to follow the option and not merely vanish once.
  shell::ConfigPopup::Instance.Get()->SetIsHideScreenshotButtonOn(true);
  driver.Frame();
  EXPECT_FALSE(driver.IsShown("screenshotButton"));
  shell::ConfigPopup::Instance.Get()->SetIsHideScreenshotButtonOn(false);
  driver.Frame();
  EXPECT_TRUE(driver.IsShown("screenshotButton"));
}

TEST_F(BoardJourney, AnEmptyLineIsCollectingAndAFullBoardPointsAtMergingThreeSecondsLater) {
  StartNewGame();
  // One tap here and two below use up the line's stock of three and fill the board's three places
  // together. The warnings that follow depend on both: an empty line answers first, and only after
  // a refill does the full board.
  TapNewLevel();
  driver.Tap(kSingleLine);
  driver.Tap(kSingleLine);
  ASSERT_EQ(ItemsOnBoard().size(), 3u);
  EXPECT_TRUE(ShowsExactly("0/3")) << "the line is empty";

  driver.Tap(kSingleLine);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kGatheringRiceText)));

  // The refill clock has been running since the first tap, so a further 20 s is enough for one
  // item and far too short for the second, due at 40 s.
  driver.Advance(PinnedBoardTables::kLine1RefillUsec / 1e6);
  EXPECT_TRUE(ShowsExactly("1/3")) << "one refilled";
  driver.Tap(kSingleLine);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kBoardFullText)));
  EXPECT_EQ(ItemsOnBoard().size(), 3u);
  EXPECT_FALSE(driver.IsShown("Max Spawn Count Guide Arrow")) << "three alike can still merge";
  // Counts on from the 0.2 s already spent after the tap: 0.2 + 2.6 = 2.8 s is still too early for
  // the guide, and another 0.3 s makes 3.1 s, just past the limit.
  driver.Advance(2.6);
  EXPECT_FALSE(driver.IsShown("Kelmo Merge Guide"));
  driver.Advance(0.3);
  EXPECT_TRUE(driver.IsShown("Kelmo Merge Guide")) << "3 s after the warning";
}

TEST_F(BoardJourney, DraggingOneItemOntoAnotherMakesLevelTwoThatEarnsNineEveryThreeSeconds) {
  StartNewGame();
  TapNewLevel();
  driver.Tap(kSingleLine);
  driver.Tap(kSingleLine);
  driver.Advance(0.5);
  EXPECT_TRUE(ShowsExactly("3/3"));
  auto items = ItemsOnBoard();
  ASSERT_EQ(items.size(), 3u);

  // The items are collected afresh after the drag. The pointers in the old list are not used
  // again, because the merge has consumed the two items.
  const QPointF drop = DragOnto(items[0], items[1]);
  const auto levelTwo = ItemsOnBoard(2);
  ASSERT_EQ(levelTwo.size(), 1u) << "the two became one of the next level";
  EXPECT_LT(Distance(ScreenCentre(levelTwo[0]), drop), 3) << "where the finger let go";
  EXPECT_EQ(ItemsOnBoard().size(), 2u);
  EXPECT_TRUE(ShowsExactly("2/3"));
  EXPECT_TRUE(driver.IsShown("newKelmoPopup"));
  EXPECT_TRUE(driver.IsTextVisible(BookName(2)));
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.2);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup")) << "the back key closes it";

  // Level 2 earns 2 a second and level 1 one: 3 a second, credited every 3 s; each item's rice rises
  // over its head as it earns.
  driver.Advance(1);
  EXPECT_TRUE(ShowsExactly(Localized(kPerSecondText, {3})));
  const core::UInt128 before = Hub().Rice();
  bool sawSix = false;
  bool sawThree = false;
  // 180 frames at 60 Hz are 3 s, one full earning round wherever in the round the count begins: 2
  // x 3 + 1 x 3 = 9. The texts are looked for in every frame because one may have risen and gone
  // before the last.
  for (int frame = 0; frame < 180; ++frame) {
    driver.Frame();
    sawSix = sawSix || ShowsExactly("+6");
    sawThree = sawThree || ShowsExactly("+3");
  }
  EXPECT_EQ(Hub().Rice() - before, core::UInt128(9));
  EXPECT_TRUE(sawSix) << "level 2's three seconds";
  EXPECT_TRUE(sawThree) << "level 1's three seconds";
}

TEST_F(BoardJourney, AFullFirstBoardWithoutAPairPointsAtTheCapacity) {
  StartNewGame();
  // Places levels 3 and 2 directly, leaving one free place. The tap below fills it with a level 1,
  // so the board is full with no two items alike, whereas three alike bring no arrow.
  Hub().SpawnKelmo(3, board::KelmoSpawnType::Load, 0, 1, true);
  Hub().SpawnKelmo(2, board::KelmoSpawnType::Load, 0, 1, true);
  driver.Advance(0.2);
  EXPECT_TRUE(ShowsExactly("2/3"));
  EXPECT_FALSE(driver.IsShown("Max Spawn Count Guide Arrow"));

  driver.Tap(kSingleLine);
  EXPECT_TRUE(ShowsExactly("3/3"));
  EXPECT_FALSE(driver.IsShown("newKelmoPopup")) << "level 1 is below the highest level";
  EXPECT_TRUE(driver.IsShown("Max Spawn Count Guide Arrow")) << "levels 3, 2 and 1 cannot merge";
}

TEST_F(BoardJourney, ShakingALevelTwoSplitsItUnderTheFingerButTheLoneTopLevelNeverSplits) {
  StartNewGame();
  // The two stand well apart, so that shaking one does not carry it onto the other. They take two
  // of the three places, which leaves just the one that a split needs.
  board::Kelmo* three = Hub().SpawnKelmoAtLocalPos(3, board::KelmoSpawnType::Load, {-120, 0, 0}, 0, 1, true, true);
  board::Kelmo* two = Hub().SpawnKelmoAtLocalPos(2, board::KelmoSpawnType::Load, {120, 0, 0}, 0, 1, true, true);
  ASSERT_TRUE(three && two);
  driver.Advance(0.2);

  // Fast reversals, one move a frame.
  Finger finger(driver);
  // Makes reversals + 2 moves and does not let go; the caller releases. With 3 the finger goes to
  // +18, -16, +18, -16 and +18 from the start: five moves with four turns between them.
  const auto shake = [&](board::Kelmo* kelmo, int reversals) {
    const QPointF start = ScreenCentre(kelmo);
    finger.Press(start);
    for (int i = 0; i < reversals + 2; ++i)
      finger.MoveTo(start + QPointF(i % 2 ? -16 : 18, 0));
  };
  shake(two, 3);
  const auto halves = ItemsOnBoard(1);
  ASSERT_EQ(halves.size(), 2u) << "two level-1 items";
  EXPECT_TRUE(ItemsOnBoard(2).empty());
  EXPECT_TRUE(ShowsExactly("3/3"));
  board::Kelmo* held = nullptr;
  // Either half may be the one that stayed with the finger, so the drag handlers are asked instead
  // of relying on the order of the list.
  for (board::Kelmo* half : halves) {
    if (half->KelmoDragHandler()->Dragging()) held = half;
  }
  ASSERT_TRUE(held) << "one half is still held";
  EXPECT_LT(Distance(ScreenCentre(held), finger.Position()), 2) << "under the finger";
  const QPointF onward = finger.Position() + QPointF(0, 90);
  finger.MoveTo(onward);
  EXPECT_LT(Distance(ScreenCentre(held), onward), 2) << "and follows it";
  finger.Release();

  // With room to spare, the only item of the highest level still keeps together.
  Hub().SetMaxSpawnCount(10);
  driver.Advance(0.5);
  // More than twice the shaking that split the level 2, and with free places on the board, so
  // neither a weak shake nor a full board can be what keeps the item whole.
  shake(three, 8);
  finger.Release();
  EXPECT_EQ(ItemsOnBoard(3).size(), 1u);
  // One level 3 and the two halves from before; a split would have made four.
  EXPECT_EQ(ItemsOnBoard().size(), 3u);
}

TEST_F(BoardJourney, StainsComeUpToThreeSendItemsAwayAndPayOneOneAndFiveGems) {
  StartNewGame();
  TapNewLevel();
  // Finds the items that carry a Stain as a direct child with something left to wipe. Searching
  // deeper would also count every ancestor of a stain, the canvas included.
  const auto stains = [&] {
    return driver.FindAll([](QQuickItem* i) {
      const auto* stain = i->findChild<board::Stain*>(QString(), Qt::FindDirectChildrenOnly);
      return stain && stain->RemainStain() > 0;
    });
  };

  int most = 0;
  // Looks once a second and keeps the peak, so a fourth stain seen at one of these looks fails the
  // test even if only three remain at the end.
  for (int second = 0; second < 30; ++second) {
    driver.Advance(1);
    most = std::max(most, static_cast<int>(stains().size()));
  }
  EXPECT_EQ(most, 3) << "never more than three";
  ASSERT_EQ(stains().size(), 3u);

  // An item put down beside a stain walks out of its reach within its next push.
  QQuickItem* stain = stains().front();
  board::Kelmo* item = ItemsOnBoard().front();
  // Puts the item 40 to the right of a stain left of x = 270 and 40 to the left of any other: a
  // stain at 100 gives 140, one at 400 gives 360.
  const QPointF beside = ScreenCentre(stain) + QPointF(ScreenCentre(stain).x() < 270 ? 40 : -40, 0);
  driver.DragAt(ScreenCentre(item), beside, 0.3);
  EXPECT_LT(Distance(ScreenCentre(item), ScreenCentre(stain)), 50);
  driver.Advance(3);
  EXPECT_GT(Distance(ScreenCentre(item), ScreenCentre(stain)), 130);

  // Three wipes: each gem flies to the counter and counts only once it lands.
  EXPECT_EQ(Hub().Gem(), core::UInt128(0));
  QQuickItem* gemCounter = driver.Find(QStringLiteral("gemCounter"));
  ASSERT_TRUE(gemCounter);
  // Running totals, not single payments: 1, then 1 + 1 = 2, then 2 + 5 = 7.
  const int expected[] = {1, 2, 7};
  for (int wipe = 0; wipe < 3; ++wipe) {
    const core::UInt128 before = Hub().Gem();
    driver.TapAt(ScreenCentre(stain));
    EXPECT_EQ(Hub().Gem(), before) << "wipe " << wipe << ": still flying";
    EXPECT_GT(Hub().PendingFreeGem(), core::UInt128(0));
    if (wipe == 2) {
      // Looked at at once: the spawner may put a fresh stain down while the gems fly.
      driver.Advance(0.05);
      EXPECT_EQ(board::StainSpawner::Instance->SpawnedStainCount(), 2) << "the wiped stain is gone";
    }
    driver.Advance(2);
    EXPECT_EQ(Hub().Gem(), core::UInt128(expected[wipe])) << "wipe " << wipe;
    EXPECT_EQ(gemCounter->property("amount").toString(), QString::number(expected[wipe]));
    // The next wipe taps the same stain, so it must still be there. After the third wipe the
    // pointer is not used again.
    if (wipe < 2) {
      ASSERT_TRUE(stain->isVisible());
    }
  }
  EXPECT_EQ(Hub().PendingFreeGem(), core::UInt128(0));
}

TEST_F(BoardJourney, ASecondLineArrivesFullTapsWithTheFirstAndWhenStoppedRefillsButGivesNothing) {
  StartNewGame();
  // The taps below bring five items in all, more than the three places a new board has.
  Hub().SetMaxSpawnCount(10);
  // Lines are counted from 0, so index 1 is the second one. The capacity handed over is the pinned
  // value that the 4/4 below expects.
  Hub().ProcessFirstTimeCoreIndex(PinnedBoardTables::kLine2Capacity, 1);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsShown(kTripleLine));
  EXPECT_FALSE(driver.IsShown(kSingleLine));
  EXPECT_EQ(CountShown("Gather Stored Text"), 2) << "two buttons; the third line is not bought";
  EXPECT_TRUE(ShowsExactly("3/3"));
  EXPECT_TRUE(ShowsExactly("4/4")) << "the new line is full";

  TapNewLevel(kTripleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 2u) << "one from each line";
  EXPECT_TRUE(ShowsExactly("2/3"));
  EXPECT_TRUE(ShowsExactly("4/4")) << "a new line has no time left on its clock: its first item comes back at once";
  driver.Tap(kTripleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 4u);
  EXPECT_TRUE(ShowsExactly("1/3"));
  EXPECT_TRUE(ShowsExactly("3/4"));

  Hub().SetGatherButtonIsPowerDown(1, true);
  driver.Advance(0.2);
  EXPECT_EQ(CountShown("Gather Button Power Down Image"), 1);
  // Five seconds bring the second line from 3 back to 4, while the first, with its 20 s refill,
  // stays at 1. The tap after this therefore takes the first line to 0 and the board from 4 to 5.
  driver.Advance(PinnedBoardTables::kLine2RefillUsec / 1e6);
  EXPECT_TRUE(ShowsExactly("4/4")) << "a stopped line refills";
  driver.Tap(kTripleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 5u) << "only the first line gave";
  EXPECT_TRUE(ShowsExactly("0/3"));
  EXPECT_TRUE(ShowsExactly("4/4"));
}

TEST_F(BoardJourney, ATapOfSixHundredOnAnEmptyBoardSpawnsFiveHundredTwelveQuietly) {
  // Announced before the game starts, ahead of the tap that writes this line.
  kelmo::test::ExpectLog("Normal spawn count capped from 600 to 512.");
  StartNewGame();
  Hub().SetMaxSpawnCount(1000);
  // Capacity goes up before the stock does, so the line never holds more than its limit. The
  // board's 1,000 places leave the cap of 512 as the only thing that can cut the tap short.
  Hub().SetGatherButtonMaxGatherStored(0, 600);
  Hub().SetGatherButtonGatherStored(0, 600);
  Hub().SetGatherButtonSpawnAtOnceCount(0, 600);
  // Makes sure the mode is off beforehand, so that finding it on after the tap is the tap's doing.
  ASSERT_FALSE(Hub().FastAutoMergerOnlyMode());

  driver.Tap(kSingleLine);
  EXPECT_EQ(ItemsOnBoard().size(), 512u);
  EXPECT_TRUE(ShowsExactly("512/1,000"));
  EXPECT_EQ(Hub().GetGatherButtonGatherStored(0), 88) << "the rest stays in stock";
  EXPECT_TRUE(ShowsExactly("88/600"));
  EXPECT_EQ(CountShown("Poof"), 32) << "one puff in 16";
  EXPECT_TRUE(Hub().FastAutoMergerOnlyMode()) << "such taps go through the merge machines from now on";
  driver.Tap(QStringLiteral("newKelmoPopupConfirm"));
  driver.Advance(0.2);
  EXPECT_FALSE(driver.IsShown("newKelmoPopup"));

  int balloons = 0;
  int riceTexts = 0;
  // Adds up the counts of 300 frames, so a single balloon or rice text in any one of them spoils
  // the zero.
  for (int frame = 0; frame < 300; ++frame) {
    driver.Frame();
    balloons += CountShown("Kelmo Talk Balloon");
    riceTexts += CountShown("Gather Rice Text");
  }
  EXPECT_EQ(balloons, 0);
  EXPECT_EQ(riceTexts, 0);

  // A dragged item keeps under the finger every frame, however busy the board.
  Finger finger(driver);
  const QPointF start = ScreenCentre(ItemsOnBoard().front());
  finger.Press(start);
  finger.MoveTo(start + QPointF(0, 12));
  board::Kelmo* dragged = nullptr;
  // Among 512 crowded items the press may pick up a different one from the item it aimed at, so
  // the test follows whichever reports a drag.
  for (board::Kelmo* kelmo : ItemsOnBoard()) {
    if (kelmo->KelmoDragHandler()->Dragging()) dragged = kelmo;
  }
  ASSERT_TRUE(dragged);
  // The gap between finger and item at the start of the drag is kept and subtracted, so only a
  // change in it counts as lag. The finger then goes from 18 to 192 below its start in steps of 6.
  const QPointF grip = ScreenCentre(dragged) - finger.Position();
  double worst = 0;
  for (int step = 1; step <= 30; ++step) {
    finger.MoveTo(start + QPointF(0, 12 + step * 6));
    worst = std::max(worst, Distance(ScreenCentre(dragged) - grip, finger.Position()));
  }
  finger.Release();
  EXPECT_LT(worst, 1.5) << "the item lags behind the finger";
}

}  // namespace

namespace {

// A journey can begin on a game played earlier: the prepared save is the board the player finds.
class PreparedBoardJourney : public kelmo::test::BoardJourney {
 protected:
  // Three items of level 4 and two of level 6, the board that the test at the end expects to find.
  PreparedBoardJourney() : BoardJourney(kelmo::test::PreparedSave().Items(4, 3).Items(6, 2, 90)) {}
};

// A new player with six level-1 items and no merge yet: a ring glides from one of them to another every
// other second, and after the third merge it is gone for good.
class FirstMergesJourney : public kelmo::test::BoardJourney {
 protected:
  FirstMergesJourney() : BoardJourney(SixCrumbs()) {}
  // Static because it runs while the base class is still waiting for its argument, before there is
  // an object to call a member on.
  static kelmo::test::PreparedSave SixCrumbs() {
    kelmo::test::PreparedSave save;
    save.Items(1, 6);
    save.record.maxSpawnCount = core::QelLong(10);
    return save;
  }
  bool RingShown() const { return driver.IsShown(QStringLiteral("mergeGuideCircle")); }
};

TEST_F(FirstMergesJourney, ARingPointsOutPairsUntilTheThirdMerge) {
  ReachSavedBoard();
  driver.WaitUntil([&] { return RingShown(); }, QStringLiteral("the ring"), 150);
  // It starts on an item and glides towards its partner.
  const QPointF ring = ScreenCentre(driver.Find(QStringLiteral("mergeGuideCircle")));
  // Measured as soon as the ring appears, since it leaves its first item within moments. The
  // distance is to the closest item because any of the six may be the start.
  double nearest = 1e9;
  for (const board::Kelmo* kelmo : ItemsOnBoard(1))
    nearest = std::min(nearest, Distance(ring, ScreenCentre(kelmo)));
  EXPECT_LT(nearest, 40) << "the ring starts on a level-1 item";
  // Seeing the ring go and come back proves that it repeats, not just that it stays up.
  driver.WaitUntil([&] { return !RingShown(); }, QStringLiteral("the ring to rest"), 90);
  driver.WaitUntil([&] { return RingShown(); }, QStringLiteral("the ring again"), 90);

  // Each round turns two level-1 items into one level 2, so the six last exactly three rounds: 6,
  // 4, 2, then none. The list is read again each time because the merged items are used up.
  for (int merge = 0; merge < 3; ++merge) {
    const std::vector<board::Kelmo*> crumbs = ItemsOnBoard(1);
    ASSERT_GE(crumbs.size(), 2u);
    DragOnto(crumbs[0], crumbs[1]);
    driver.Advance(0.3);
    // A popup comes with a new level, so it is closed if there is one and not demanded in every
    // round.
    if (driver.IsShown(QStringLiteral("newKelmoPopup"))) CloseItemPopup();
  }
  ASSERT_EQ(ItemsOnBoard(2).size(), 3u);
  driver.Advance(1.2);  // the ring finishes the glide it was on
  // 240 frames are 4 s at 60 Hz, long enough for two more glides if the ring still came every
  // other second.
  for (int frame = 0; frame < 240; ++frame) {
    driver.Frame();
    ASSERT_FALSE(RingShown()) << "no ring after the third merge, frame " << frame;
  }
}

TEST_F(PreparedBoardJourney, APreparedSaveIsTheBoardThePlayerFindsWithNoWelcome) {
  // Takes the way in for saved games and dismisses nothing, so a welcome dialog would still be
  // standing when it is looked for.
  ReachSavedBoard();
  driver.Advance(1.0);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog"))) << "a saved game is not greeted as a new one";
  EXPECT_EQ(ItemsOnBoard(4).size(), 3u);
  EXPECT_EQ(ItemsOnBoard(6).size(), 2u);
  // The highest level is known from the save alone; nothing has been spawned or merged in this
  // journey.
  EXPECT_EQ(Hub().LastKelmoLevel(), 6);
}

}  // namespace
