/*
 * Picks random roaming targets that keep clear of stains. UpdateGrid cuts the roaming area into
 * segX by segY cells and marks those a stain blocks; GetRandomWorldPosition draws from the valid
 * cells near the current position. The grid is a snapshot, so stains that appear, move or vanish
 * count only after the next UpdateGrid.
 */
#include "board/placement/KelmoRoamingRect.h"

#include <algorithm>

#include "board/placement/WorldSpace.h"
#include "core/util/KelmoRandom.h"

namespace board {

namespace {

// The y-up world rectangle of an item.
QRectF WorldRect(const QQuickItem* item) {
  const QVector3D a = WorldSpace::ScreenToWorld(item->mapToScene(QPointF(0, item->height())), item);
  const QVector3D b = WorldSpace::ScreenToWorld(item->mapToScene(QPointF(item->width(), 0)), item);
  return QRectF(QPointF(a.x(), a.y()), QPointF(b.x(), b.y())).normalized();
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap and a stain
// ending on a cell border leaves the next cell free.
bool Overlaps(const QRectF& a, const QRectF& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

}  // namespace

void KelmoRoamingRect::UpdateGrid() {
  sampleRectBoolList.clear();
  if (!rt) return;
  // Set before the segment check, because GetRandomWorldPosition clamps to this rectangle when
  // there are no cells.
  sampleWorldRect = WorldRect(rt);
  // Stains block the middle half of their rectangle.
  std::vector<QRectF> stains;
  if (stainSpawnRect) {
    for (const QQuickItem* stain : stainSpawnRect->childItems()) {
      if (!stain->isVisible()) continue;
      const QRectF r = WorldRect(stain);
      stains.emplace_back(r.x() + r.width() / 4, r.y() + r.height() / 4, r.width() / 2, r.height() / 2);
    }
  }
  if (segY <= 0 || segX <= 0) return;
  const double cellW = sampleWorldRect.width() / segX;
  const double cellH = sampleWorldRect.height() / segY;
  for (int i = 0; i < segY; ++i) {
    for (int j = 0; j < segX; ++j) {
      const QRectF cell(sampleWorldRect.x() + j * cellW, sampleWorldRect.y() + i * cellH, cellW, cellH);
      const bool blocked =
          std::any_of(stains.begin(), stains.end(), [&](const QRectF& s) { return Overlaps(cell, s); });
      sampleRectBoolList.push_back({cell, !blocked});
    }
  }
}

QVector3D KelmoRoamingRect::GetRandomWorldPosition(QVector3D currentWorldPos, float maxDistance) {
  QPointF point(currentWorldPos.x(), currentWorldPos.y());
  QRectF clampTo = sampleWorldRect;
  // Without a grid, or without a valid cell in reach, the point stays where it is, apart from
  // being pulled back into the sample rectangle.
  if (!sampleRectBoolList.empty()) {
    rangeRect = QRectF(point.x() - maxDistance, point.y() - maxDistance, 2.0 * maxDistance, 2.0 * maxDistance);
    std::vector<const QRectF*> candidates;
    for (const RectBool& cell : sampleRectBoolList) {
      if (cell.valid && Overlaps(cell.rect, rangeRect)) candidates.push_back(&cell.rect);
    }
    if (!candidates.empty()) {
      const QRectF& cell = *candidates[core::KelmoRandom::Range(0, static_cast<int32_t>(candidates.size()))];
      point = {core::KelmoRandom::Range(static_cast<float>(cell.left()), static_cast<float>(cell.right())),
               core::KelmoRandom::Range(static_cast<float>(cell.top()), static_cast<float>(cell.bottom()))};
      // A cell may reach beyond the range. From x = 100 with maxDistance 50, a draw of 170 in a
      // cell spanning 140 to 180 is cut to 150, which still lies in that cell because cell and
      // range overlap. The limit holds for each axis, so a diagonal move can be longer than
      // maxDistance.
      clampTo = rangeRect;
    }
  }
  return {static_cast<float>(std::clamp(point.x(), clampTo.left(), clampTo.right())),
          static_cast<float>(std::clamp(point.y(), clampTo.top(), clampTo.bottom())), 0};
}

}  // namespace board
