/*
 * Runs a countdown and, while it lasts, takes the alpha from a triangle wave.
 */
#include "shell/behaviours/OutlineBlinker.h"

#include "engine/Time.h"
#include "shell/behaviours/Motion.h"

namespace shell {

void OutlineBlinker::StartBlink() {
  blinkRemainTimeSec_ = blinkDurationSec;
}

void OutlineBlinker::StopBlink() {
  blinkRemainTimeSec_ = 0;
  UpdateAlpha(0);
}

void OutlineBlinker::Update() {
  if (blinkRemainTimeSec_ <= 0) return;
  blinkRemainTimeSec_ -= engine::Time::deltaTime;
  // The wave follows the running clock, not the start of the blink: at speed 5 a full cycle takes
  // 2 / 5 = 0.4 seconds. The step that ends the countdown writes 0.
  UpdateAlpha(blinkRemainTimeSec_ > 0 ? motion::PingPong(engine::Time::time * blinkSpeed, 1) : 0);
}

void OutlineBlinker::UpdateAlpha(double alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  emit alphaChanged();
}

}  // namespace shell
