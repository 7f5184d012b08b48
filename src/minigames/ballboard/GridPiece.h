#pragma once

#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

#include "engine/Component.h"

namespace minigames {

class BallAndIndicatorGroup;
class SphereGrid;

// One piece of the ball board on a grid slot: a ball or a chain indicator. Its local position is in
// grid units, x right and y up from the grid's centre; each late step puts its item's centre there,
// in the pixels of the board group.
class GridPiece : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QPoint coords READ Coords NOTIFY coordsChanged)
  Q_PROPERTY(QQuickItem* item READ Item CONSTANT)

 public:
  using engine::Component::Component;

  QPoint Coords() const { return coords_; }
  void SetCoords(QPoint coords);
  QVector2D LocalPosition() const { return localPosition_; }
  void SetLocalPosition(QVector2D position) { localPosition_ = position; }

  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }
  SphereGrid* Grid() const;
  // Index among the pieces of the same grid; -1 when on none.
  int SiblingIndex() const;
  // Puts the item where its local position says.
  void PlaceItem();

 signals:
  void coordsChanged();

 protected:
  void LateUpdate() override { PlaceItem(); }

 private:
  QPoint coords_;
  QVector2D localPosition_;
  mutable QPointer<BallAndIndicatorGroup> group_;
};

}  // namespace minigames
