#pragma once

#include <QQuickItem>

namespace shell {

// An invisible area that catches touches: nothing is drawn, but while `raycastTarget` is on, presses
// on it stop there and a press released inside it counts as a click. The blocker behind a dropdown's
// open list is one.
class SkipRenderGraphic : public QQuickItem {
  Q_OBJECT
  Q_PROPERTY(bool raycastTarget READ RaycastTarget WRITE SetRaycastTarget NOTIFY raycastTargetChanged)

 public:
  explicit SkipRenderGraphic(QQuickItem* parent = nullptr);

  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on);

 signals:
  void raycastTargetChanged();
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseUngrabEvent() override { pressed_ = false; }
  void touchEvent(QTouchEvent* event) override;
  void touchUngrabEvent() override { pressed_ = false; }

 private:
  bool raycastTarget_ = true;
  bool pressed_ = false;
};

}  // namespace shell
