#include <gtest/gtest.h>
#include <QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "driver/ItemTree.h"
#include "support/JourneyTest.h"

namespace {

using kelmo::test::JourneyTest;

// The Kelmo standing on the board, as the player sees them.
std::vector<board::Kelmo*> ItemsOnBoard(driver::Driver& driver) {
  std::vector<board::Kelmo*> items;
  for (QQuickItem* item : driver.FindAll([](QQuickItem* i) { return driver::TypeName(i) == "KelmoFull"; })) {
    for (board::Kelmo* kelmo : item->findChildren<board::Kelmo*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (item->isVisible() && kelmo->Level() > 0) items.push_back(kelmo);
    }
  }
  return items;
}

QQuickItem* ItemOf(board::Kelmo* kelmo) {
  return qobject_cast<QQuickItem*>(kelmo->parent());
}

TEST_F(JourneyTest, TapThreeTimesThenDragOneOntoAnotherToMakeLevelTwo) {
  ReachBoard();
  DismissWelcome();
  const QString line = QStringLiteral("Gather Button Group (Single Core)");
  EXPECT_TRUE(driver.IsTextVisible("0/3")) << "an empty board of three";
  EXPECT_TRUE(driver.IsTextVisible("3/3")) << "a full first line";

  driver.Tap(line);
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible("1/3"));
  EXPECT_TRUE(driver.IsTextVisible("2/3")) << "the line gave one";
  driver.Tap(line);
  driver.Tap(line);
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible("3/3"));
  ASSERT_EQ(ItemsOnBoard(driver).size(), 3u);

  // Let them stand still, then drag one onto another through the window.
  driver.Advance(0.3);
  auto items = ItemsOnBoard(driver);
  QQuickItem* from = ItemOf(items[0]);
  QQuickItem* to = ItemOf(items[1]);
  const QPointF start = from->mapToScene(QPointF(from->width() / 2, from->height() / 2));
  const QPointF drop = to->mapToScene(QPointF(to->width() / 2, to->height() / 2));
  driver.DragAt(start, drop, 0.3);
  driver.Advance(1);

  items = ItemsOnBoard(driver);
  int levelTwo = 0;
  for (board::Kelmo* kelmo : items)
    levelTwo += kelmo->Level() == 2;
  EXPECT_EQ(levelTwo, 1) << "the two became one of the next level";
  EXPECT_EQ(items.size(), 2u);
  EXPECT_TRUE(driver.IsTextVisible("2/3"));

  // Level 2 earns 2 a second and level 1 one: 3 a second, credited every 3 s.
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  ASSERT_NE(hub, nullptr);
  const core::UInt128 before = hub->Rice();
  driver.Advance(3);
  EXPECT_EQ(hub->Rice() - before, core::UInt128(9));
}

}  // namespace
