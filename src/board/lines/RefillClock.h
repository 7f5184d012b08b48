#pragma once

#include <cstdint>
#include <string>

namespace board {

// The refill clock of one production line as plain numbers: the stock, its capacity, and the
// microseconds to the next item out of a refill period. A full line stands still; one long frame may
// stock several items at once.
struct RefillClock {
  int64_t gatherStored = 0;
  int64_t maxGatherStored = 0;
  int64_t gatherRefillRemainUsec = 0;
  int64_t gatherRefillUsec = 0;
};

// What one step of the clock did.
struct RefillStep {
  // The line was below its capacity, so its clock ran.
  bool ran = false;
  bool stockChanged = false;
  // The stock reached the capacity in this step (once per fill).
  bool becameFull = false;
  // The refill period was 0 or less; outside the editor the step stocks nothing and restarts the timer.
  bool invalidPeriod = false;
};

// The period a timer restarts with after an invalid one, and the period of a new line.
inline constexpr int64_t kDefaultGatherRefillUsec = 20'000'000;
// The countdown of a full line.
inline constexpr const char* kFullCountdownText = "--:--";

// Advances the clock by `tickUsec`. A negative remaining time (left by replaying time spent away)
// is added to the tick first, a remaining time above the period is cut to the period, and whatever
// the tick leaves over counts against the next item. `editor` fills an invalid-period line at once,
// as the editor does, instead of restarting its timer.
RefillStep AdvanceRefillClock(RefillClock& clock, int64_t tickUsec, bool editor);

// A frame's time in whole microseconds, computed in single precision as the timers have always
// counted it (0.019999 s gives 19,998).
int64_t FrameTickUsec(double deltaTimeSec);

// "mm:ss" of the remaining time; whole hours are dropped, so 61 minutes shows "01:00".
std::string RefillCountdownText(int64_t remainUsec);

// How far the refill has come, 0..1.
float RefillFillAmount(int64_t remainUsec, int64_t refillUsec);

}  // namespace board
