/*
 * Moves a coin between two pictures as its progress runs from 0 to 1. SetInitialParameters places
 * it, StartTravel gives it speed, and StopEmit starts the countdown after which Update destroys
 * the owner.
 */
#include "minigames/tileentry/MahjongCoinEffect.h"

#include <algorithm>

#include "engine/Loop.h"
#include "engine/Time.h"

namespace minigames {

void MahjongCoinEffect::SetInitialParameters(QQuickItem* start, QQuickItem* end) {
  startRt = start;
  endRt = end;
  positionNormalized = 0;
  UpdatePosition();
  emitting = true;
  emit emittingChanged();
}

void MahjongCoinEffect::StopEmit(double fadeSeconds) {
  destroyInSeconds = fadeSeconds;
  if (!emitting) return;
  emitting = false;
  emit emittingChanged();
}

QPointF MahjongCoinEffect::RectTransformCenterToWorldPosition(const QQuickItem* rt) const {
  if (!rt) return {};
  const QPointF centre(rt->width() / 2, rt->height() / 2);
  auto* self = qobject_cast<QQuickItem*>(Owner());
  QQuickItem* layer = self ? self->parentItem() : nullptr;
  // Without a parent layer the point falls back to scene coordinates.
  return layer ? rt->mapToItem(layer, centre) : rt->mapToScene(centre);
}

void MahjongCoinEffect::UpdatePosition() {
  if (!startRt || !endRt) return;
  const QPointF start = RectTransformCenterToWorldPosition(startRt);
  const QPointF end = RectTransformCenterToWorldPosition(endRt);
  position = start + (end - start) * std::clamp(positionNormalized, 0.0, 1.0);
  emit moved();
}

void MahjongCoinEffect::Update() {
  // A negative value means no countdown is running.
  if (destroyInSeconds >= 0) {
    destroyInSeconds -= engine::Time::deltaTime;
    if (destroyInSeconds < 0) {
      engine::Destroy(Owner());
      return;
    }
  }
  // Recomputed even while the coin rests, so it follows pictures that move.
  UpdatePosition();
  const double step = engine::Time::deltaTime * moveSpeed;
  const double remaining = TargetValue - positionNormalized;
  if (step <= 0 || remaining <= 0) return;
  // Capping the last step lands on exactly 1: from 0.9 a step of 0.15 gives 1, not 1.05.
  positionNormalized = remaining <= step ? TargetValue : positionNormalized + step;
  emit moved();
}

}  // namespace minigames
