/*
 * Turns a left-button or touch press and the release that follows it into one `clicked` signal;
 * `pressed_` carries the press from one event to the next.
 */
#include "shell/behaviours/SkipRenderGraphic.h"

#include <QMouseEvent>
#include <QTouchEvent>

namespace shell {

SkipRenderGraphic::SkipRenderGraphic(QQuickItem* parent) : QQuickItem(parent) {
  // `raycastTarget_` already starts true, so this emits nothing, but it is needed: a QQuickItem
  // accepts no mouse buttons by default.
  SetRaycastTarget(true);
}

void SkipRenderGraphic::SetRaycastTarget(bool on) {
  const bool changed = on != raycastTarget_;
  raycastTarget_ = on;
  setAcceptedMouseButtons(on ? Qt::LeftButton : Qt::NoButton);
  setAcceptTouchEvents(on);
  // Switching off in mid-press forgets the press, so a release that still arrives cannot click.
  if (!on) pressed_ = false;
  if (changed) emit raycastTargetChanged();
}

void SkipRenderGraphic::mousePressEvent(QMouseEvent* event) {
  pressed_ = true;
  event->accept();
}

void SkipRenderGraphic::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && contains(event->position());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void SkipRenderGraphic::touchEvent(QTouchEvent* event) {
  if (event->points().isEmpty()) return;
  const QEventPoint& point = event->points().first();
  if (point.state() == QEventPoint::Pressed) pressed_ = true;
  if (point.state() == QEventPoint::Released) {
    const bool click = pressed_ && contains(point.position());
    pressed_ = false;
    if (click) emit clicked();
  }
  event->accept();
}

}  // namespace shell
