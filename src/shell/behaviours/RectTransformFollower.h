#pragma once

#include <functional>

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace shell {

// Keeps a world object (on the board) over an element of the interface, checked after every frame's
// steps. The object binds its position to `position`: the centre of the followed element, in world
// coordinates when a world camera is given, else in the coordinates of the object's parent item.
class RectTransformFollower : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* followTargetRt READ FollowTarget WRITE SetFollowTarget)
  Q_PROPERTY(QPointF position READ Position NOTIFY positionChanged)

 public:
  // Turns a window point into this object's world; the board camera supplies it.
  using ScreenToWorld = std::function<QPointF(QPointF windowPoint)>;

  QQuickItem* FollowTarget() const { return followTarget_; }
  void SetFollowTarget(QQuickItem* target) { followTarget_ = target; }
  QPointF Position() const { return position_; }

  // Follows `target` from now on, through `screenToWorld` when given, and moves there at once.
  void SetInitialParameters(QQuickItem* target, ScreenToWorld screenToWorld = {});
  void UpdatePosition();

 signals:
  void positionChanged();

 protected:
  void LateUpdate() override { UpdatePosition(); }

 private:
  QPointer<QQuickItem> followTarget_;
  ScreenToWorld screenToWorld_;
  QPointF position_;
};

}  // namespace shell
