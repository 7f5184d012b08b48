/*
 * Switches the badge at once or after a wait; both entry points first stop the running routine, so
 * an outdated wait cannot change the badge later.
 */
#include "shop/daily/DailyRewardPopupButton.h"

#include "engine/Time.h"

namespace shop {

void DailyRewardPopupButton::SetActiveNewImage(bool active) {
  StopWaiting();
  ShowNewImage(active);
}

void DailyRewardPopupButton::ActivateNewImageAfter(core::TimeSpan remainTimeSpan) {
  StopWaiting();
  waiting = StartRoutine(WaitThenShow(remainTimeSpan, engine::Time::realtimeSinceStartup));
}

engine::Routine DailyRewardPopupButton::WaitThenShow(core::TimeSpan remain, double startRealtime) {
  const double remainSec = static_cast<double>(remain.ticks) / core::TimeSpan::kTicksPerSecond;
  for (;;) {
    co_await engine::RealSeconds(1);
    // Measures real time from the start instead of counting passes, so late wake-ups do not add
    // up.
    if (remainSec - (engine::Time::realtimeSinceStartup - startRealtime) <= 0) {
      ShowNewImage(true);
      // Clears the finished routine's id, so StopWaiting has nothing to stop.
      waiting = {};
      co_return;
    }
    ShowNewImage(false);
  }
}

void DailyRewardPopupButton::StopWaiting() {
  if (waiting) StopRoutine(waiting);
  waiting = {};
}

void DailyRewardPopupButton::ShowNewImage(bool shown) {
  if (newImage == shown) return;
  newImage = shown;
  emit newImageChanged();
}

}  // namespace shop
