/*
 * Holds the wanted picture's state and recomputes its pulse from the engine's clock each frame.
 */
#include "progression/lab/LabMachinePlateKelmoImage.h"

#include <cmath>

#include "engine/Time.h"

namespace progression {

void LabMachinePlateKelmoImage::SetSprite(const QUrl& url) {
  sprite = url;
  emit changed();
}

void LabMachinePlateKelmoImage::SetRevealed(bool on) {
  revealed = on;
  emit changed();
}

double LabMachinePlateKelmoImage::PulseAt(double timeSec) {
  // A triangle wave: 0.1 s gives r 0.15 and alpha 0.25, 0.2 s the peak 0.4.
  const double r = std::fmod(timeSec * 1.5, 0.6);
  return 0.1 + (0.3 - std::abs(r - 0.3));
}

void LabMachinePlateKelmoImage::Update() {
  pulseAlpha = PulseAt(engine::Time::time);
  emit pulsed();
}

}  // namespace progression
