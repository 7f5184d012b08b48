/*
 * Applies the plain conversions of BoardSpace to live Qt Quick items, taking the holder's size
 * from the item's parent at the moment of the call. A stored board position therefore maps to
 * another top-left corner once the parent is resized.
 */
#include "board/placement/BoardSpace.h"

#include <QQuickItem>

namespace board {

namespace {
QSizeF ParentSize(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  return parent ? parent->size() : QSizeF();
}
}  // namespace

QVector3D BoardSpace::LocalPosition(const QQuickItem* item) {
  return FromItemTopLeft(item->position(), ParentSize(item), item->size(), static_cast<float>(item->z()));
}

// The z of `local` is not applied; the item keeps its stacking z.
void BoardSpace::SetLocalPosition(QQuickItem* item, QVector3D local) {
  item->setPosition(ToItemTopLeft(local, ParentSize(item), item->size()));
}

QPointF BoardSpace::WorldCentre(const QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void BoardSpace::SetWorldCentre(QQuickItem* item, QPointF world) {
  QQuickItem* parent = item->parentItem();
  const QPointF inParent = parent ? parent->mapFromScene(world) : world;
  item->setPosition(inParent - QPointF(item->width() / 2, item->height() / 2));
}

// Includes the scale of the item and its ancestors; for a rotated item it is the width of the
// bounding rectangle.
double BoardSpace::WorldWidth(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
}

}  // namespace board
