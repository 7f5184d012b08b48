// Where the item book scrolls at its first opening: the highest level's row near the bottom of the
// view, never past the end, and nowhere for a layout that cannot be measured.
#include <gtest/gtest.h>

#include "progression/book/BookJumpScroll.h"

namespace progression {
namespace {

// Three cells of 135 x 160 a row on a 484-wide grid, 8 apart, in a 600-high view.
BookJumpScroll::Layout Book() {
  BookJumpScroll::Layout layout;
  layout.gridWidth = 484;
  layout.paddingLeft = 30;
  layout.paddingRight = 30;
  layout.cellWidth = 135;
  layout.cellHeight = 160;
  layout.spacingX = 8;
  layout.spacingY = 8;
  layout.viewportHeight = 600;
  return layout;
}

TEST(BookJumpScroll, BringsTheHighestRowIntoViewWithinTheBook) {
  // 424 wide: 424 / 143 gives 2 columns, and a third fits (135 + 2 * 143 = 421).
  // A row is 168 high; the target leaves 600 - (240 + 8) = 352 above the highest row.
  const struct {
    int lastLevel;
    double y;
  } cases[] = {
      {0, -352},  // nothing reached: above the top, so nothing scrolls
      {1, -352},  // the first row
      {12, 3 * 168 - 352.0},
      {60, 19 * 168 - 352.0},
      {121, 41 * 168 - 8 - 600.0},  // the last rows: no further than the end of the book
  };
  for (const auto& c : cases) {
    const BookJumpScroll::Target target = BookJumpScroll::JumpTarget(Book(), c.lastLevel, 121);
    EXPECT_EQ(target.error, 0) << c.lastLevel;
    EXPECT_DOUBLE_EQ(target.y, c.y) << c.lastLevel;
  }
}

TEST(BookJumpScroll, ALayoutThatCannotBeMeasuredIsAnErrorOfItsOwn) {
  BookJumpScroll::Layout noWidth = Book();
  noWidth.paddingLeft = 300;
  noWidth.paddingRight = 200;
  BookJumpScroll::Layout noStep = Book();
  noStep.cellWidth = 0;
  noStep.spacingX = 0;
  BookJumpScroll::Layout noColumn = Book();
  noColumn.cellWidth = 500;
  EXPECT_EQ(BookJumpScroll::JumpTarget(noWidth, 30, 121).error, 1);
  EXPECT_EQ(BookJumpScroll::JumpTarget(noStep, 30, 121).error, 2);
  EXPECT_EQ(BookJumpScroll::JumpTarget(noColumn, 30, 121).error, 3);
}

}  // namespace
}  // namespace progression
