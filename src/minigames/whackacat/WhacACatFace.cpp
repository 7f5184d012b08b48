/*
 * Blinks without end from a routine started on enable, drawing each open and shut time afresh from
 * its range and signalling only real changes of frame.
 */
#include "minigames/whackacat/WhacACatFace.h"

#include "core/util/KelmoRandom.h"

namespace minigames {

void WhacACatFace::OnEnable() {
  StartRoutine(Blink());
}

engine::Routine WhacACatFace::Blink() {
  for (;;) {
    SetFrame(kOpenFrame);
    co_await engine::Seconds(core::KelmoRandom::Range(kOpenMinSec, kOpenMaxSec));
    SetFrame(kShutFrame);
    co_await engine::Seconds(core::KelmoRandom::Range(kShutMinSec, kShutMaxSec));
  }
}

void WhacACatFace::SetFrame(int frame) {
  if (frame_ == frame) return;
  frame_ = frame;
  emit frameChanged();
}

}  // namespace minigames
