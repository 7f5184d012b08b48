#pragma once

#include <QPointF>
#include <QPointer>
#include <QQuickItem>

#include "engine/Component.h"

namespace minigames {

// The view the ball board is seen through. Its world is the view item's own plane: origin at the
// view's centre, x right, y up, in canvas units. At the first frame the view takes the rect of the
// scene's board area, and the area then fits the board into it.
class BoardCamera : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* cam READ Cam WRITE SetCam)

 public:
  using engine::Component::Component;

  QQuickItem* Cam() const { return cam_; }
  void SetCam(QQuickItem* cam) { cam_ = cam; }

  // Between window points (y down from the top left) and world points.
  QPointF ScreenToWorld(QPointF screenPoint) const;
  QPointF WorldToScreen(QPointF worldPoint) const;

  // The view covers the board area's rect.
  void UpdateViewportRect();

 protected:
  void Start() override;

 private:
  QPointer<QQuickItem> cam_;
};

}  // namespace minigames
