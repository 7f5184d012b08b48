/*
 * Advances a line's refill timer by any length of time in one step, without looping over items,
 * and derives the countdown text and fill amount from it. The caller passes the state in, gets it
 * back changed, and learns from the returned step what to show or play.
 */
#include "board/lines/RefillClock.h"

#include <algorithm>
#include <cstdio>

namespace board {

RefillStep AdvanceRefillClock(RefillClock& clock, int64_t tickUsec, bool editor) {
  RefillStep step;
  // Covers a locked line too, as 0 of 0 is full; time passing meanwhile is not saved up.
  if (clock.gatherStored >= clock.maxGatherStored) return step;
  step.ran = true;

  if (clock.gatherRefillRemainUsec < 0) {
    // A negative remainder is time already overdue, so it is added to the tick.
    tickUsec += -clock.gatherRefillRemainUsec;
    clock.gatherRefillRemainUsec = 0;
  }
  const int64_t refillUsec = clock.gatherRefillUsec;
  // A period that was shortened takes effect at once instead of after the old wait.
  clock.gatherRefillRemainUsec = std::min(clock.gatherRefillRemainUsec, refillUsec);

  // The count of new items is kept in single precision, as the stock sum below.
  float count = 0;
  if (tickUsec >= refillUsec) {
    if (refillUsec >= 1) {
      // Whole periods are taken out first. With 5 s left of 20 s, a 50 s tick gives 2 items and
      // leaves 10 s; that passes the 5 s for a third item, and the next is due in 15 s.
      count = static_cast<float>(tickUsec / refillUsec);
      tickUsec %= refillUsec;
    } else if (editor) {
      count = static_cast<float>(clock.maxGatherStored);
      tickUsec = 0;
    } else {
      step.invalidPeriod = true;
      tickUsec = 0;
      clock.gatherRefillRemainUsec = kDefaultGatherRefillUsec;
    }
  }
  if (tickUsec >= clock.gatherRefillRemainUsec) count += 1;

  if (count > 0) {
    const float stocked =
        std::min(static_cast<float>(clock.gatherStored) + count, static_cast<float>(clock.maxGatherStored));
    clock.gatherStored = static_cast<int64_t>(stocked);
    step.stockChanged = true;
  }

  clock.gatherRefillRemainUsec -= tickUsec;
  // One addition is enough, since the tick left over is shorter than a positive period.
  if (clock.gatherRefillRemainUsec <= 0) clock.gatherRefillRemainUsec += clock.gatherRefillUsec;
  step.becameFull = clock.gatherStored >= clock.maxGatherStored;
  return step;
}

int64_t FrameTickUsec(double deltaTimeSec) {
  const float seconds = static_cast<float>(deltaTimeSec);
  return static_cast<int64_t>(seconds * 1000.0f * 1000.0f);
}

std::string RefillCountdownText(int64_t remainUsec) {
  // A time of day of the remaining milliseconds, of which only minutes and seconds are shown.
  const int64_t remainMsec = std::max<int64_t>(0, remainUsec / 1000);
  // Hours are dropped: 1 h 2 min 5 s shows as "02:05".
  const auto minutes = static_cast<int>(remainMsec / 60'000 % 60);
  const auto seconds = static_cast<int>(remainMsec / 1000 % 60);
  char text[8];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

float RefillFillAmount(int64_t remainUsec, int64_t refillUsec) {
  if (refillUsec <= 0) return 0;
  // 5 s left of 20 s gives 0.75.
  const float amount = 1.0f - static_cast<float>(remainUsec) / static_cast<float>(refillUsec);
  return std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace board
