/*
 * Finds the target's centre in the window, converts it with the given function or into the owner's
 * parent item, and emits only when the result moves. With neither at hand, the window point is
 * used as it is.
 */
#include "shell/behaviours/RectTransformFollower.h"

namespace shell {

void RectTransformFollower::SetInitialParameters(QQuickItem* target, ScreenToWorld screenToWorld) {
  followTarget_ = target;
  screenToWorld_ = std::move(screenToWorld);
  UpdatePosition();
}

void RectTransformFollower::UpdatePosition() {
  // Once the target is gone, the last position stays.
  if (!followTarget_) return;
  // The centre between two opposite corners, as the window sees it (rotation and scale included).
  const QPointF first = followTarget_->mapToScene(QPointF(0, 0));
  const QPointF third = followTarget_->mapToScene(QPointF(followTarget_->width(), followTarget_->height()));
  const QPointF windowPoint = (first + third) / 2;
  QPointF world = windowPoint;
  if (screenToWorld_) {
    world = screenToWorld_(windowPoint);
  } else if (auto* self = qobject_cast<QQuickItem*>(Owner()); self && self->parentItem()) {
    world = self->parentItem()->mapFromScene(windowPoint);
  }
  // QPointF compares with a tolerance, so rounding noise from the mapping emits nothing.
  if (world == position_) return;
  position_ = world;
  emit positionChanged();
}

}  // namespace shell
