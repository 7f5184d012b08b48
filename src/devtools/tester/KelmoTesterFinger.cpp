/*
 * Eases a finger item towards a goal point frame by frame while its press effects relax on their
 * own. TrackTo does the travelling and MoveTo wraps it with a fixed goal; both position the item
 * through Place, which a touch also uses to snap the finger to its point. Update runs
 * independently of the travel and gradually undoes the scales that IndicateTouchAt sets.
 */
#include "devtools/tester/KelmoTesterFinger.h"

#include <cmath>

#include "devtools/tester/SmoothDamp.h"
#include "engine/Time.h"

namespace devtools {

void KelmoTesterFinger::Awake() {
  rt = qobject_cast<QQuickItem*>(Owner());
  if (touchEffect) touchEffect->setScale(0);
  if (fingerImage) fingerImage->setScale(1);
  if (rt && rt->parentItem()) {
    // Starts in the middle of the screen.
    const QQuickItem* parent = rt->parentItem();
    Place(parent->mapToScene(QPointF(parent->width() / 2, parent->height() / 2)));
  }
}

void KelmoTesterFinger::Show(bool shown) {
  if (auto* item = qobject_cast<QQuickItem*>(Owner())) item->setVisible(shown);
}

void KelmoTesterFinger::Update() {
  // The finger's own pace: fast forward makes the game run, not the finger.
  const double dt = engine::Time::unscaledDeltaTime;
  if (touchEffect) touchEffect->setScale(SmoothDamp(touchEffect->scale(), 0, touchEffectScaleVel, kScaleSmoothSec, dt));
  if (fingerImage) fingerImage->setScale(SmoothDamp(fingerImage->scale(), 1, fingerImageScaleVel, kScaleSmoothSec, dt));
}

void KelmoTesterFinger::Place(QPointF point) {
  position = point;
  // The position is stored even without an item, so TrackTo can still arrive.
  if (!rt || !rt->parentItem()) return;
  // The item's origin is the fingertip.
  const QPointF local = rt->parentItem()->mapFromScene(point);
  rt->setPosition(local);
}

engine::Routine KelmoTesterFinger::MoveTo(QPointF target, FrameCallback frameCallback) {
  std::function<QPointF()> fixed = [target] { return target; };
  co_await TrackTo(std::move(fixed), std::move(frameCallback));
}

engine::Routine KelmoTesterFinger::TrackTo(std::function<QPointF()> target, FrameCallback frameCallback) {
  const double started = engine::Time::unscaledTime;
  for (;;) {
    const QPointF goal = target();
    const QPointF away = goal - position;
    // Checked before moving: an offset of (0, 1.5) already counts as arrived, and frameCallback is
    // then not called.
    if (std::hypot(away.x(), away.y()) <= kArrivedPx) break;
    if (engine::Time::unscaledTime - started >= kMaxTravelSec) break;
    Place(SmoothDamp(position, goal, moveVel, kMoveSmoothSec, engine::Time::unscaledDeltaTime));
    if (frameCallback) frameCallback(goal, position);
    co_await engine::NextFrame();
  }
  // Cleared so that the next glide starts from rest instead of with this one's leftover speed.
  moveVel = QPointF();
}

void KelmoTesterFinger::IndicateTouchAt(QPointF point) {
  if (touchEffect) touchEffect->setScale(1);
  if (fingerImage) fingerImage->setScale(kPressedFingerScale);
  touchEffectScaleVel = 0;
  fingerImageScaleVel = 0;
  Place(point);
}

}  // namespace devtools
