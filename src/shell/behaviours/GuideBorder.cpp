/*
 * Counts a timer down and turns it into a blend between two colours, announcing only real changes.
 */
#include "shell/behaviours/GuideBorder.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace shell {

void GuideBorder::Awake() {
  SetColor(inactiveColor);
}

void GuideBorder::Update() {
  if (t <= 0) return;
  t -= engine::Time::deltaTime * flashSpeed;
  // At t = 2.5 the sine is sin(12.5), about −0.07, so a flash starts close to rest; once t reaches
  // 0 or less, k is 0 and the last step lands on the resting colour.
  const double k = std::min(t > 0 ? std::abs(std::sin(kPulseRate * t)) : 0.0, 1.0);
  const auto mix = [k](float from, float to) { return static_cast<float>(from + k * (to - from)); };
  SetColor(QColor::fromRgbF(
      mix(inactiveColor.redF(), activeColor.redF()), mix(inactiveColor.greenF(), activeColor.greenF()),
      mix(inactiveColor.blueF(), activeColor.blueF()), mix(inactiveColor.alphaF(), activeColor.alphaF())));
}

void GuideBorder::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
}

}  // namespace shell
