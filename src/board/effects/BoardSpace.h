#pragma once

#include <QPointF>
#include <QVector3D>

class QQuickItem;

namespace board {

// Turns between a rectangle's item coordinates (y down, origin top left) and the board's own
// (y up, origin at the rectangle's centre), and between an item's centre and scene coordinates.
// Everything on the board that speaks of positions goes through here.
struct BoardSpace {
  // Where the centre of `item` lies in its parent's board coordinates.
  static QVector3D LocalPosition(const QQuickItem* item);
  // Moves `item` so that its centre lies at `local` in its parent's board coordinates.
  static void SetLocalPosition(QQuickItem* item, QVector3D local);
  // The centre of `item` in scene coordinates (the "world" that flying icons cross).
  static QPointF WorldCentre(const QQuickItem* item);
  // Moves `item` so that its centre lies at a scene point.
  static void SetWorldCentre(QQuickItem* item, QPointF world);
  // Width of `item` in scene units.
  static double WorldWidth(const QQuickItem* item);
};

}  // namespace board
