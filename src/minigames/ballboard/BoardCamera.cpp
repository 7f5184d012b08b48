/*
 * Converts between window points and the view's centred world, and lays the view over the board
 * area. Without a view item, points pass through unchanged.
 */
#include "minigames/ballboard/BoardCamera.h"

#include "core/util/Singleton.h"
#include "minigames/ballboard/BallGroupArea.h"

namespace minigames {

QPointF BoardCamera::ScreenToWorld(QPointF screenPoint) const {
  if (!cam_) return screenPoint;
  const QPointF local = cam_->mapFromScene(screenPoint);
  // In a view of 400 by 300, its top left corner becomes (-200, 150).
  return {local.x() - cam_->width() / 2, cam_->height() / 2 - local.y()};
}

QPointF BoardCamera::WorldToScreen(QPointF worldPoint) const {
  if (!cam_) return worldPoint;
  return cam_->mapToScene({worldPoint.x() + cam_->width() / 2, cam_->height() / 2 - worldPoint.y()});
}

void BoardCamera::UpdateViewportRect() {
  BallGroupArea* area = core::Singleton::Get<BallGroupArea>();
  if (!area || !cam_ || !cam_->parentItem()) return;
  QPointF lowerLeft;
  QPointF upperRight;
  area->GetScreenPointCorners(lowerLeft, upperRight);
  // The lower left corner has the larger y, so the raw rect has a negative height; normalized()
  // makes topLeft() the true top left.
  const QRectF view =
      QRectF(cam_->parentItem()->mapFromScene(lowerLeft), cam_->parentItem()->mapFromScene(upperRight)).normalized();
  cam_->setPosition(view.topLeft());
  cam_->setSize(view.size());
}

void BoardCamera::Start() {
  BallGroupArea* area = core::Singleton::Get<BallGroupArea>();
  if (!area) return;
  UpdateViewportRect();
  // The fit reads the view's position and size, so it must follow the viewport update.
  area->AdjustScaleAndPos();
}

}  // namespace minigames
