#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

namespace board {

// Board space: the coordinates in which items stand, walk and merge. The origin is the centre of the
// rectangle that holds the items, y points up, and one unit is one canvas unit. An item's board
// position is the centre of its own rectangle. Every conversion between board space and the Qt Quick
// item geometry (origin at the top left, y down) goes through here.
namespace BoardSpace {

// The point of the holder's own geometry (Qt: top-left origin, y down) at a board position.
constexpr QPointF ToHolderPoint(QVector3D boardPosition, QSizeF holderSize) {
  return {holderSize.width() / 2 + boardPosition.x(), holderSize.height() / 2 - boardPosition.y()};
}

// The board position of a point of the holder's geometry; z is carried along, as Qt items have none.
constexpr QVector3D FromHolderPoint(QPointF holderPoint, QSizeF holderSize, float z = 0) {
  return {static_cast<float>(holderPoint.x() - holderSize.width() / 2),
          static_cast<float>(holderSize.height() / 2 - holderPoint.y()), z};
}

// Where an item of `itemSize` whose centre stands at a board position puts its top-left corner.
constexpr QPointF ToItemTopLeft(QVector3D boardPosition, QSizeF holderSize, QSizeF itemSize) {
  const QPointF centre = ToHolderPoint(boardPosition, holderSize);
  return {centre.x() - itemSize.width() / 2, centre.y() - itemSize.height() / 2};
}

constexpr QVector3D FromItemTopLeft(QPointF topLeft, QSizeF holderSize, QSizeF itemSize, float z = 0) {
  return FromHolderPoint({topLeft.x() + itemSize.width() / 2, topLeft.y() + itemSize.height() / 2}, holderSize, z);
}

}  // namespace BoardSpace
}  // namespace board
