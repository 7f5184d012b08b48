/*
 * Lays a stretched item between two grid cells by deriving a lattice from real tile positions.
 * AdjustLine stores the ends, places the line while still transparent and signals the change;
 * Reveal later makes it opaque. Adjust itself emits nothing.
 */
#include "minigames/tilegame/MahjongLinkLine.h"

#include <cmath>
#include <numbers>

#include "minigames/tilegame/Mahjong.h"
#include "minigames/tilegame/MahjongBlock.h"

namespace minigames {

void MahjongLinkLine::AdjustLine(Mahjong* owner, int r0, int c0, int r1, int c1) {
  alpha = 0;
  beginIndex = QPoint(c0, r0);
  endIndex = QPoint(c1, r1);
  mahjong = owner;
  Adjust();
  emit changed();
}

void MahjongLinkLine::Adjust() {
  QQuickItem* item = Item();
  if (!item || !mahjong) return;
  item->setVisible(beginIndex != endIndex);
  if (beginIndex == endIndex) return;
  // The lattice of tile centres; a board of one row or column steps by the tile's own size.
  const QPointF origin00 = mahjong->GetBlockCenter(0, 0);
  QPointF columnStep;
  QPointF rowStep;
  if (mahjong->Columns() > 1) {
    columnStep = mahjong->GetBlockCenter(0, 1) - origin00;
  }
  if (mahjong->Rows() > 1) {
    rowStep = mahjong->GetBlockCenter(1, 0) - origin00;
  }
  // A null step means a single row or column. Subtracting the mapped zero point leaves only the
  // tile's side as a vector, with its scale and rotation.
  if (columnStep.isNull() || rowStep.isNull()) {
    MahjongBlock* tile = mahjong->BlockAt(0, 0);
    QQuickItem* tileItem = tile ? tile->Item() : nullptr;
    QQuickItem* group = mahjong->MahjongLinkLineGroup();
    if (tileItem && group) {
      const QPointF zero = tileItem->mapToItem(group, QPointF(0, 0));
      if (columnStep.isNull()) columnStep = tileItem->mapToItem(group, QPointF(tileItem->width(), 0)) - zero;
      if (rowStep.isNull()) rowStep = tileItem->mapToItem(group, QPointF(0, tileItem->height())) - zero;
    }
  }
  // Tile indices have no ring, so grid cell (0,0) lies one step before tile (0,0) both ways, and
  // grid cell (1,1) falls on that tile's centre.
  const QPointF origin = origin00 - columnStep - rowStep;
  const QPointF begin = origin + columnStep * beginIndex.x() + rowStep * beginIndex.y();
  const QPointF end = origin + columnStep * endIndex.x() + rowStep * endIndex.y();
  const QPointF d = end - begin;
  const double length = std::hypot(d.x(), d.y());
  item->setTransformOrigin(QQuickItem::Left);
  // The pivot is the middle of the left edge; raising the item by half its height puts that point
  // on the begin cell, where rotation leaves it.
  item->setPosition(QPointF(begin.x(), begin.y() - item->height() / 2));
  item->setWidth(length);
  item->setRotation(std::atan2(d.y(), d.x()) * 180.0 / std::numbers::pi);
  // A length of 200 at thickness 20 gives 2.5 repeats.
  uvWidth = item->height() > 0 ? length / item->height() * 0.25 : 0;
}

void MahjongLinkLine::Reveal() {
  alpha = 1;
  emit changed();
}

}  // namespace minigames
