/*
 * Moves the scale towards 1 with a damped spring.
 */
#include "shell/behaviours/ScaleToOne.h"

#include "engine/Time.h"
#include "shell/behaviours/Motion.h"

namespace shell {

void ScaleToOne::SetScale(double scale) {
  if (!IsEnabled()) return;
  Store(scale);
}

void ScaleToOne::Update() {
  // The velocity carries over between steps, so a scale set midway continues with the speed
  // already gained.
  Store(motion::SmoothDamp(scale_, 1, scaleVel, kSmoothTimeSec, engine::Time::deltaTime));
}

void ScaleToOne::Store(double scale) {
  if (scale == scale_) return;
  scale_ = scale;
  emit scaleChanged();
}

}  // namespace shell
