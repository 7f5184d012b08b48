/*
 * Keeps a ring centred on the selected tile and shrinks it into place. Select resets the animation
 * and Update advances it each time while alpha is not zero, following the tile if it moves.
 */
#include "minigames/tilegame/MahjongSelectionImage.h"

#include <algorithm>

#include "engine/Time.h"
#include "minigames/tilegame/MahjongBlock.h"

namespace minigames {

namespace {
constexpr double kShrinkSpeed = 9;  // 1 / seconds of the drop onto the tile
}  // namespace

void MahjongSelectionImage::Select(MahjongBlock* block) {
  owner = block;
  alpha = 1;
  selectDuration = 0;
  ringScale = 2;
  PlaceOnOwner();
  emit changed();
}

void MahjongSelectionImage::Deselect() {
  alpha = 0;
  owner = nullptr;
  emit changed();
}

void MahjongSelectionImage::PlaceOnOwner() {
  // The qualified call is needed because this class's own Owner returns the tile, not the ring's
  // item.
  auto* ring = qobject_cast<QQuickItem*>(engine::Component::Owner());
  QQuickItem* anchor = owner ? owner->SelectionImage() : nullptr;
  if (!ring || !anchor || !ring->parentItem()) return;
  const QPointF centre = anchor->mapToItem(ring->parentItem(), QPointF(anchor->width() / 2, anchor->height() / 2));
  ring->setPosition(centre - QPointF(ring->width() / 2, ring->height() / 2));
}

void MahjongSelectionImage::Update() {
  if (alpha == 0) return;
  const double t = std::clamp(selectDuration, 0.0, 1.0);
  const double s = 3 * t * t - 2 * t * t * t;
  // Smoothstep eases the scale from 2 to 1: halfway, s is 0.5 and the scale 1.5.
  ringScale = s + 2 * (1 - s);
  selectDuration += engine::Time::deltaTime * kShrinkSpeed;
  PlaceOnOwner();
  emit changed();
}

}  // namespace minigames
