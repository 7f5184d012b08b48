#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QVector2D>

#include "engine/Component.h"
#include "minigames/ballboard/SphereGrid.h"

namespace minigames {

// The board: the balls' grid and the chain indicators over it, one item placed and scaled to fit its
// area. Its scale is pixels per grid unit; every piece goes through `LocalToItem`, the one place where
// grid units (y up) become item pixels (y down).
class BallAndIndicatorGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(minigames::SphereGrid* ballGroupSphereGrid MEMBER ballGroupSphereGrid)
  Q_PROPERTY(QVector2D boardScale READ BoardScale NOTIFY boardScaleChanged)
  // Pixel sizes for the pieces' look: a ball's diameter and the distance to the next slot.
  Q_PROPERTY(double ballSize READ BallSize NOTIFY boardScaleChanged)
  Q_PROPERTY(double slotStepX READ SlotStepX NOTIFY boardScaleChanged)
  Q_PROPERTY(double slotStepY READ SlotStepY NOTIFY boardScaleChanged)

 public:
  using engine::Component::Component;

  QPointer<SphereGrid> ballGroupSphereGrid;
  SphereGrid* BallGroupSphereGrid() const { return ballGroupSphereGrid; }

  QQuickItem* Item() const { return qobject_cast<QQuickItem*>(Owner()); }
  QVector2D BoardScale() const { return scale_; }
  void SetBoardScale(QVector2D scale);
  double BallSize() const;
  double SlotStepX() const;
  double SlotStepY() const;

  QPointF LocalToItem(QVector2D local) const { return {local.x() * scale_.x(), -local.y() * scale_.y()}; }
  QVector2D ItemToLocal(QPointF point) const;

 signals:
  void boardScaleChanged();

 private:
  QVector2D scale_{1, 1};
};

}  // namespace minigames
