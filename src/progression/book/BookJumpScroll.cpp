/*
 * Measures the item book's grid, works out the scroll offset for the highest level reached, and
 * applies it once. JumpTarget is plain arithmetic on the Layout that MeasureLayout reads from the
 * items' properties; a missing grid reads as zeros and ends in error 1.
 */
#include "progression/book/BookJumpScroll.h"

#include <algorithm>

#include "board/hub/KelmoSpawner.h"
#include "core/tables/DataSet.h"
#include "engine/Log.h"

namespace progression {

namespace {
double Number(const QObject* object, const char* name) {
  return object ? object->property(name).toDouble() : 0.0;
}
}  // namespace

BookJumpScroll::Target BookJumpScroll::JumpTarget(const Layout& layout, int lastKelmoLevel, int cellCount) {
  const double width = layout.gridWidth - layout.paddingLeft - layout.paddingRight;
  if (width <= 0) return {1, 0};
  const double step = layout.cellWidth + layout.spacingX;
  if (step <= 0) return {2, 0};
  int columns = static_cast<int>(width / step);
  if (columns <= 0) return {3, 0};
  // The last column needs no spacing after it. With cells of 135, spacing 10 and width 570, 570 /
  // 145 gives 3, but 135 + 145 * 3 = 570 still fits, so there are 4 columns.
  if (layout.cellWidth + step * columns <= width) ++columns;
  const int row = (lastKelmoLevel - 1) / columns;
  const double rowStep = layout.cellHeight + layout.spacingY;
  // Leaves the upper half of the next row visible beneath the reached one.
  const double target = rowStep * row - (layout.viewportHeight - (1.5 * layout.cellHeight + layout.spacingY));
  const int rows = (columns + cellCount - 1) / columns;
  const double limit = std::max(0.0, rowStep * rows - layout.spacingY - layout.viewportHeight);
  return {0, std::min(target, limit)};
}

BookJumpScroll::Layout BookJumpScroll::MeasureLayout() const {
  Layout layout;
  const QQuickItem* grid = gridLayoutGroup;
  layout.gridWidth = grid ? grid->width() : 0;
  layout.paddingLeft = Number(grid, "leftPadding");
  layout.paddingRight = Number(grid, "rightPadding");
  layout.cellWidth = Number(grid, "cellWidth");
  layout.cellHeight = Number(grid, "cellHeight");
  layout.spacingX = Number(grid, "columnSpacing");
  layout.spacingY = Number(grid, "rowSpacing");
  layout.viewportHeight = bookViewport ? bookViewport->height() : 0;
  return layout;
}

void BookJumpScroll::JumpScroll() {
  if (isJumped) return;
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const int lastLevel = hub ? hub->LastKelmoLevel() : 0;
  const Target target = JumpTarget(MeasureLayout(), lastLevel, core::DataSet::KelmoDataCount);
  if (target.error) {
    // isJumped stays false here, so the next opening measures again.
    engine::Log::Error(QStringLiteral("JumpScroll logic error %1").arg(target.error));
    return;
  }
  // A target of zero or less means the row is already in view from the top; nothing is written,
  // yet the jump counts as done.
  if (target.y > 0 && bookViewport) bookViewport->setProperty("contentY", target.y);
  isJumped = true;
}

}  // namespace progression
