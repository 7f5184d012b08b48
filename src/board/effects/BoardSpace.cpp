/*
 * Converts between Qt item positions, which are top-left corners with y down, and board positions,
 * which are item centres measured from the parent's centre with y up. It also reads and sets
 * centres in scene coordinates.
 */
#include "board/effects/BoardSpace.h"

#include <QQuickItem>

namespace board {

QVector3D BoardSpace::LocalPosition(const QQuickItem* item) {
  const QQuickItem* parent = item->parentItem();
  const double w = parent ? parent->width() : 0;
  const double h = parent ? parent->height() : 0;
  const double cx = item->x() + item->width() / 2;
  const double cy = item->y() + item->height() / 2;
  // A 20 by 20 item at the corner (0, 0) of a 100 by 100 parent gives (-40, 40).
  return QVector3D(static_cast<float>(cx - w / 2), static_cast<float>(h / 2 - cy), static_cast<float>(item->z()));
}

void BoardSpace::SetLocalPosition(QQuickItem* item, QVector3D local) {
  const QQuickItem* parent = item->parentItem();
  const double w = parent ? parent->width() : 0;
  const double h = parent ? parent->height() : 0;
  // Only x and y are written; the item's z stays as it is.
  item->setPosition(QPointF(w / 2 + local.x() - item->width() / 2, h / 2 - local.y() - item->height() / 2));
}

QPointF BoardSpace::WorldCentre(const QQuickItem* item) {
  return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

void BoardSpace::SetWorldCentre(QQuickItem* item, QPointF world) {
  QQuickItem* parent = item->parentItem();
  const QPointF inParent = parent ? parent->mapFromScene(world) : world;
  item->setPosition(inParent - QPointF(item->width() / 2, item->height() / 2));
}

// Scale counts, and a rotated item gives the width of its bounding box.
double BoardSpace::WorldWidth(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).width();
}

}  // namespace board
