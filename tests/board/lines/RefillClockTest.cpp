// The refill clock of a production line: how time becomes stock, and how the countdown reads.
#include <gtest/gtest.h>

#include "board/lines/RefillClock.h"

namespace board {
namespace {

TEST(RefillClock, StepsOfTheTimer) {
  struct Case {
    const char* name;
    RefillClock before;
    int64_t tickUsec;
    RefillClock after;
    bool becameFull;
  };
  constexpr int64_t P = 20'000'000;
  // The values are stock, capacity, time left and period. Time past zero counts towards the next
  // item: with 10 left, a tick of 15 stocks one and leaves P - 5. Reaching zero exactly stocks one
  // and restarts at P. When ten periods pass with 5 left, the stock stops at 3 but the time left
  // still comes out as 5, because whole periods do not move it.
  const Case cases[] = {
      {"a frame counts down", {2, 3, P, P}, 16'666, {2, 3, P - 16'666, P}, false},
      {"the last microsecond stocks one and restarts", {2, 3, 10, P}, 10, {3, 3, P, P}, true},
      {"one more than left carries over", {0, 3, 10, P}, 15, {1, 3, P - 5, P}, false},
      {"a long frame stocks several, remainder counts on", {0, 5, P, P}, 2 * P + 7, {2, 5, P - 7, P}, false},
      {"several periods never pass the capacity", {1, 3, 5, P}, 10 * P, {3, 3, 5, P}, true},
      {"a negative remainder is added to the tick", {0, 3, -30, P}, 10, {1, 3, P - 40, P}, false},
      {"a remainder above the period is cut to it", {0, 3, 3 * P, P}, 0, {0, 3, P, P}, false},
      {"a full line stands still", {3, 3, 1234, P}, 5 * P, {3, 3, 1234, P}, false},
      {"a locked line stands still", {0, 0, 0, 0}, P, {0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    RefillClock clock = c.before;
    const RefillStep step = AdvanceRefillClock(clock, c.tickUsec, false);
    EXPECT_EQ(clock.gatherStored, c.after.gatherStored) << c.name;
    EXPECT_EQ(clock.gatherRefillRemainUsec, c.after.gatherRefillRemainUsec) << c.name;
    EXPECT_EQ(step.becameFull, c.becameFull) << c.name;
    // The step reports that it ran when the line had room beforehand, even if that same step
    // filled it.
    EXPECT_EQ(step.ran, c.before.gatherStored < c.before.maxGatherStored) << c.name;
  }
}

TEST(RefillClock, AnInvalidPeriodRestartsTheTimerOutsideTheEditorAndFillsInIt) {
  // The tick is longer than the 500 left, so a valid period would have stocked an item. With a
  // period of 0 the device gains nothing and restarts at the default, while the editor, chosen by
  // the last argument, fills the line.
  RefillClock device{0, 3, 500, 0};
  const RefillStep step = AdvanceRefillClock(device, 16'666, false);
  EXPECT_TRUE(step.invalidPeriod);
  EXPECT_EQ(device.gatherStored, 0);
  EXPECT_EQ(device.gatherRefillRemainUsec, kDefaultGatherRefillUsec);

  RefillClock editor{0, 3, 500, 0};
  EXPECT_TRUE(AdvanceRefillClock(editor, 16'666, true).becameFull);
  EXPECT_EQ(editor.gatherStored, 3);
}

// The fraction is dropped, not rounded: 1/60 s is 16,666.67 microseconds and counts as 16,666, so
// sixty such frames add up to 999,960.
TEST(RefillClock, FrameTimeIsTruncatedInSinglePrecision) {
  struct Case {
    double seconds;
    int64_t usec;
  };
  // 0.019999 s is 19,999 µs in double precision but 19,998 in single.
  const Case cases[] = {{1.0 / 60, 16'666}, {0.019999, 19'998}, {0.1, 100'000}, {0, 0}, {20, 20'000'000}};
  for (const Case& c : cases)
    EXPECT_EQ(FrameTickUsec(c.seconds), c.usec) << c.seconds;
}

TEST(RefillClock, CountdownShowsMinutesAndSecondsOnly) {
  struct Case {
    int64_t remainUsec;
    const char* text;
  };
  // Seconds are cut, so one frame into a 20 s period already reads 00:19. Minutes wrap at the hour
  // without showing it: 61 minutes read 01:00 and 60 read 00:00. Negative time reads as zero.
  const Case cases[] = {
      {20'000'000 - 16'666, "00:19"}, {20'000'000, "00:20"},    {999'999, "00:00"}, {59'999'999, "00:59"},
      {61LL * 60'000'000, "01:00"},   {3'600'000'000, "00:00"}, {-5, "00:00"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RefillCountdownText(c.remainUsec), c.text) << c.remainUsec;
}

// The fill is the part of the period already passed: with 5 s of 20 s left it is 1 - 0.25 = 0.75.
// More time left than the period gives 0, not a negative fill.
TEST(RefillClock, FillFollowsTheRemainingTime) {
  EXPECT_FLOAT_EQ(RefillFillAmount(20'000'000, 20'000'000), 0);
  EXPECT_FLOAT_EQ(RefillFillAmount(5'000'000, 20'000'000), 0.75f);
  EXPECT_FLOAT_EQ(RefillFillAmount(30'000'000, 20'000'000), 0);
  EXPECT_FLOAT_EQ(RefillFillAmount(-1, 20'000'000), 1);
  // A period of 0 gives an empty fill instead of a division by zero.
  EXPECT_FLOAT_EQ(RefillFillAmount(5, 0), 0);
}

}  // namespace
}  // namespace board
