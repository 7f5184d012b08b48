/*
 * Runs two independent activities: a routine picks a new target colour after each interval, while
 * Update turns that colour and the clock into the visible one. The target keeps changing outside a
 * fever, but Update then shows transparent black.
 */
#include "shell/behaviours/AlphaPing.h"

#include <algorithm>

#include "core/util/KelmoRandom.h"
#include "engine/Time.h"
#include "shell/behaviours/FeverStatus.h"
#include "shell/behaviours/Motion.h"

namespace shell {

void AlphaPing::OnEnable() {
  StartRoutine(ChangeColorPeriodically());
}

engine::Routine AlphaPing::ChangeColorPeriodically() {
  for (;;) {
    // Waiting first keeps the initial targetColor for one whole interval.
    co_await engine::Seconds(colorChangeIntervalSec);
    const core::Rgba c = core::KelmoRandom::ColorHSV(0, 1, 1, 1, 1, 1);
    targetColor = QColor::fromRgbF(c.r, c.g, c.b, 1);
  }
}

void AlphaPing::Update() {
  IFeverStatus* fever = FeverStatus::Instance.Get();
  if (!fever || !fever->IsInFever()) {
    SetColor(QColor::fromRgbF(0, 0, 0, 0));
    return;
  }
  const double alpha = motion::PingPong(engine::Time::time * speed, maxAlpha);
  // The clamp keeps alpha valid for QColor even when maxAlpha exceeds 1.
  SetColor(QColor::fromRgbF(targetColor.redF(), targetColor.greenF(), targetColor.blueF(),
                            static_cast<float>(std::clamp(alpha, 0.0, 1.0))));
}

void AlphaPing::SetColor(const QColor& color) {
  // Repeated equal colours, as between fevers, do not wake the bindings.
  if (color == color_) return;
  color_ = color;
  emit colorChanged();
}

}  // namespace shell
