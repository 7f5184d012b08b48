/*
 * Checks where items stand and in which order they are drawn. The first test covers the plain
 * conversions between y-up board space and y-down Qt Quick points; the others use a live board to
 * check world space, a growing board, sorting by height and the grid for automatic placement. The
 * grid and the sorting are recomputed as the game steps, so those tests run frames before they
 * read the result.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/placement/BoardSpace.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/placement/KelmoSorter.h"
#include "board/placement/WorldSpace.h"

namespace board::test {
namespace {

TEST(BoardSpace, OriginAtTheCentreYUpAndEveryPositionComesBack) {
  const QSizeF holder(400, 280);
  const QSizeF item(80, 80);
  EXPECT_EQ(BoardSpace::ToHolderPoint({0, 0, 0}, holder), QPointF(200, 140));
  EXPECT_EQ(BoardSpace::ToHolderPoint({100, 50, 0}, holder), QPointF(300, 90)) << "up is up";
  // The board point (-200, -140) is the holder's lower left corner, (0, 280) in its own
  // coordinates. Taking off half of the 80 x 80 item gives (-40, 240).
  EXPECT_EQ(BoardSpace::ToItemTopLeft({-200, -140, 0}, holder, item), QPointF(-40, 240));
  // A QPointF has no depth, so z is passed back separately. The values are exact in binary, which
  // is why the round trip can be compared without a tolerance.
  for (const QVector3D p : {QVector3D(0, 0, 0), QVector3D(-200, 140, 0), QVector3D(37.5f, -12.25f, 3)}) {
    EXPECT_EQ(BoardSpace::FromItemTopLeft(BoardSpace::ToItemTopLeft(p, holder, item), holder, item, p.z()), p);
    EXPECT_EQ(BoardSpace::FromHolderPoint(BoardSpace::ToHolderPoint(p, holder), holder, p.z()), p);
  }
}

using PlacementTest = BoardFixture;

TEST_F(PlacementTest, ItemsStandInBoardSpaceOnScreenAndKeepItWhenTheBoardGrows) {
  Kelmo* kelmo = Spawn(2, {100, 50, 0});
  const QPointF centre = Surface().mapToScene(QPointF(Surface().width() / 2, Surface().height() / 2));
  EXPECT_EQ(ScreenPointOf(kelmo), centre + QPointF(100, -50));
  EXPECT_EQ(kelmo->GetLocalPosition(), QVector3D(100, 50, 0));

  const QVector3D world = WorldSpace::BoardToWorld({-30, 20, 0}, &Surface());
  EXPECT_EQ(WorldSpace::WorldToBoard(world, &Surface()), QVector3D(-30, 20, 0));
  EXPECT_EQ(WorldSpace::CentreOf(kelmo->Rt()), WorldSpace::BoardToWorld({100, 50, 0}, &Surface()));

  // The main screen's board may grow: the board's centre stays the origin.
  QQuickItem* board = Surface().parentItem();
  board->setWidth(board->width() + 60);
  board->setHeight(board->height() + 100);
  EXPECT_EQ(kelmo->GetLocalPosition(), QVector3D(100, 50, 0));
}

TEST_F(PlacementTest, LowerItemsAreDrawnInFrontAndBusyBoardsSortLessOftenOrNever) {
  EXPECT_EQ(KelmoSorter::SortIntervalFrames(59), 1);
  EXPECT_EQ(KelmoSorter::SortIntervalFrames(60), 5);
  EXPECT_EQ(KelmoSorter::SortIntervalFrames(119), 5);
  EXPECT_EQ(KelmoSorter::SortIntervalFrames(120), 9);

  Hub().SetDisableUpdateRoam(true);
  std::vector<Kelmo*> items;
  for (float y : {-100.0f, 80.0f, 0.0f, 120.0f, -20.0f})
    items.push_back(Spawn(1, {y / 2, y, 0}));
  Frames(1);
  std::vector<float> drawn;
  // Qt Quick paints siblings of equal z in child order, so the list of children is the drawing
  // order. Children that are not items are skipped.
  for (QQuickItem* child : Surface().childItems()) {
    if (const Kelmo* kelmo = Kelmo::Of(child)) drawn.push_back(kelmo->GetLocalPosition().y());
  }
  EXPECT_EQ(drawn, (std::vector<float>{120, 80, 0, -20, -100})) << "the highest first, the lowest over all";

  // 96 more items bring the board to 101, one past the limit of 100. They are spawned from the
  // lowest up, the reverse of the sorted order, so a sort would visibly change the list.
  for (int i = 0; i < 96; ++i)
    Spawn(1, {0, -130.0f + i, 0});
  ASSERT_EQ(Hub().GetKelmoList().Count(), 101u);
  const QList<QQuickItem*> before = Surface().childItems();
  Frames(10);
  EXPECT_EQ(Surface().childItems(), before) << "above 100 items the order is left alone";
}

TEST_F(PlacementTest, TheCheckerboardDealsRowsFromTheBottomWithEveryOtherCellRaised) {
  QQuickItem area(&Surface());
  area.setSize({400, 120});
  area.setPosition({0, 80});
  KelmoAutoPlacementRect placement(&area);
  // Both rectangles are set before Register, and the frame after it deals the cells.
  placement.rt = &area;
  placement.kelmoSpawnRt = &Surface();
  placement.Register();
  Frames(1);

  const std::vector<QVector3D>& centres = placement.CenterPointList();
  // The cells are 80 x 40, so 400 x 120 gives 5 columns and 3 rows. The first centre is x = -200 +
  // 40 and y = -60 + 20, before the raise of 4.
  ASSERT_EQ(centres.size(), 15u);
  // The surface is 400 x 280 and the area's bottom edge lies 60 units below its centre.
  EXPECT_EQ(centres[0], QVector3D(-160, -40 + 4, 0)) << "first cell of the bottom row, raised by 10 % of 40";
  EXPECT_EQ(centres[1], QVector3D(-80, -40, 0));
  EXPECT_EQ(centres[4].y(), centres[0].y());
  EXPECT_EQ(centres[5], QVector3D(-160, 0 + 4, 0)) << "the next row up";

  // Level 7 owns slot 0. With true the slot is taken from the end of the list, with false from the
  // front, and level 8 has no slot and gets no point.
  KelmoAutoPlacementRect::KelmoLevelSlotDict = {{7, 0}};
  QVector3D point;
  EXPECT_FALSE(placement.Activated()) << "no automatic placement item on the board";
  EXPECT_TRUE(placement.GetCenterPoint(7, point, true));
  EXPECT_EQ(point, centres.back());
  EXPECT_TRUE(placement.GetCenterPoint(7, point, false));
  EXPECT_EQ(point, centres.front());
  EXPECT_FALSE(placement.GetCenterPoint(8, point, false));

  area.setWidth(480);
  Frames(1);
  // 480 / 80 gives 6 columns, times 3 rows.
  EXPECT_EQ(placement.CenterPointList().size(), 18u) << "dealt anew after the area grew";
}

}  // namespace
}  // namespace board::test
