#pragma once

#include <QPointF>
#include <QSizeF>
#include <QVector3D>

class QQuickItem;

namespace board {

// Board space: the coordinates in which items, stains and effects stand on the board. The origin is
// the centre of the rectangle that holds them, y points up, and one unit is one canvas unit; a
// thing's board position is the centre of its own rectangle. Every conversion between board space and
// the Qt Quick geometry (origin at the top left, y down) goes through here.
struct BoardSpace {
  // --- plain conversions, for a holder of a given size ---
  // The point of the holder's own geometry at a board position.
  static constexpr QPointF ToHolderPoint(QVector3D boardPosition, QSizeF holderSize) {
    return {holderSize.width() / 2 + boardPosition.x(), holderSize.height() / 2 - boardPosition.y()};
  }
  // The board position of a point of the holder's geometry; z is carried along, as Qt items have none.
  static constexpr QVector3D FromHolderPoint(QPointF holderPoint, QSizeF holderSize, float z = 0) {
    return {static_cast<float>(holderPoint.x() - holderSize.width() / 2),
            static_cast<float>(holderSize.height() / 2 - holderPoint.y()), z};
  }
  // Where a thing of `itemSize` whose centre stands at a board position puts its top-left corner.
  static constexpr QPointF ToItemTopLeft(QVector3D boardPosition, QSizeF holderSize, QSizeF itemSize) {
    const QPointF centre = ToHolderPoint(boardPosition, holderSize);
    return {centre.x() - itemSize.width() / 2, centre.y() - itemSize.height() / 2};
  }
  static constexpr QVector3D FromItemTopLeft(QPointF topLeft, QSizeF holderSize, QSizeF itemSize, float z = 0) {
    return FromHolderPoint({topLeft.x() + itemSize.width() / 2, topLeft.y() + itemSize.height() / 2}, holderSize, z);
  }

  // --- items in their parents ---
  // Where the centre of `item` lies in its parent's board space (z: the item's stacking z).
  static QVector3D LocalPosition(const QQuickItem* item);
  // Moves `item` so that its centre lies at `local` in its parent's board space.
  static void SetLocalPosition(QQuickItem* item, QVector3D local);
  // The centre of `item` in scene coordinates (the window's, y down), which flying icons cross.
  static QPointF WorldCentre(const QQuickItem* item);
  // Moves `item` so that its centre lies at a scene point.
  static void SetWorldCentre(QQuickItem* item, QPointF world);
  // Width of `item` in scene units.
  static double WorldWidth(const QQuickItem* item);
};

}  // namespace board
