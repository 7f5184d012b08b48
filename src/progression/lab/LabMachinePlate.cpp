/*
 * Derives the plate's picture and knob position from two numbers, the wanted level and the placed
 * one, and emits changed after each accepted change.
 */
#include "progression/lab/LabMachinePlate.h"

#include "engine/Log.h"
#include "progression/lab/Lab.h"
#include "progression/lab/LabSprites.h"

namespace progression {

void LabMachinePlate::SetPlaceholderLevel(int wanted) {
  placeholderLevel = wanted;
  if (wanted != 0) {
    if (kelmoPlaceholderImage) kelmoPlaceholderImage->SetSprite(SpriteOfLevel(wanted));
    // A filled plate keeps its knob up; only the wanted picture changes beneath the item.
    if (knob && level == 0) knob->SetTargetToMin();
  } else if (knob && level == 0) {
    knob->SetTargetToZero();
  }
  emit changed();
}

void LabMachinePlate::SetPlaceholderRevealed(bool on) {
  if (kelmoPlaceholderImage) kelmoPlaceholderImage->SetRevealed(on);
}

void LabMachinePlate::SetLevel(int placed) {
  if (placed == 0) {
    level = 0;
    age = 0;
    kelmoSprite = QUrl();
    // With level already 0, this lowers the knob if an item is wanted, else rests it, and emits
    // changed.
    SetPlaceholderLevel(placeholderLevel);
    return;
  }
  const QUrl url = SpriteOfLevel(placed);
  // A level without a picture leaves the plate as it was.
  if (url.isEmpty()) {
    engine::Log::Error(QStringLiteral("Lab: no picture for item level %1").arg(placed));
    return;
  }
  level = placed;
  kelmoSprite = url;
  if (knob) knob->SetTargetToMax();
  emit changed();
}

void LabMachinePlate::Unplate() {
  if (lab && level != 0) lab->Unplate(*this);
}

}  // namespace progression
