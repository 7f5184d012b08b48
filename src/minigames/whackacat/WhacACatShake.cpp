/*
 * Counts shakeRemainTime down frame by frame, moving the owner item while time is left.
 */
#include "minigames/whackacat/WhacACatShake.h"

#include "core/util/KelmoRandom.h"
#include "engine/Time.h"

namespace minigames {

void WhacACatShake::Update() {
  if (shakeRemainTime <= 0) return;
  auto* item = qobject_cast<QQuickItem*>(Owner());
  if (!item) return;
  if (shakeArea && item->parentItem()) {
    const QRectF area =
        shakeArea->mapRectToItem(item->parentItem(), QRectF(0, 0, shakeArea->width(), shakeArea->height()));
    const float x = core::KelmoRandom::Range(static_cast<float>(area.left()), static_cast<float>(area.right()));
    const float y = core::KelmoRandom::Range(static_cast<float>(area.top()), static_cast<float>(area.bottom()));
    item->setPosition(QPointF(x, y));
  }
  // Time is taken off after the move, and without a shakeArea it still runs out. The shake ends at
  // the parent's origin, since no starting position is stored.
  shakeRemainTime -= engine::Time::deltaTime;
  if (shakeRemainTime <= 0) {
    shakeRemainTime = 0;
    item->setPosition(QPointF(0, 0));
  }
}

}  // namespace minigames
