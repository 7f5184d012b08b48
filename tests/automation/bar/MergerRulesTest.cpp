// The machine's clock, texts and choice of level, without a board.
#include <map>

#include <gtest/gtest.h>

#include "automation/merger/MergerRules.h"

namespace automation {
namespace {

TEST(MergerRulesTest, TheCooldownShowsMinutesAndSecondsWithinTheHourAndDashesOnceItIsPast) {
  const struct {
    int64_t remainUsec;
    const char* shown;
  } cases[] = {
      {61'500'000, "01:01"}, {0, "00:00"},   {-1, "--:--"},         {3'723'000'000, "02:03"},
      {30'000'000, "00:30"}, {999, "00:00"}, {59'999'999, "00:59"},
  };
  // Whole hours are dropped and fractions cut off: 3,723 s is 1 h 2 min 3 s and shows 02:03, and
  // 59.999999 s shows 00:59. Zero still shows digits; dashes begin at -1.
  for (const auto& c : cases)
    EXPECT_EQ(CooltimeText(c.remainUsec), c.shown) << c.remainUsec;
  EXPECT_EQ(StackText(0), "x 0");
  EXPECT_EQ(StackText(12), "x 12");
}

TEST(MergerRulesTest, PowersOfTwo) {
  const struct {
    int v;
    bool power;
    int bound;
  } cases[] = {{-4, false, 0}, {0, false, 0}, {1, true, 1},    {2, true, 2},
               {3, false, 2},  {7, false, 4}, {256, true, 256}};
  // The bound is the largest power of two that is not above the value, 4 for 7, and 0 for zero and
  // negative values.
  for (const auto& c : cases) {
    EXPECT_EQ(IsPowerOfTwo(c.v), c.power) << c.v;
    EXPECT_EQ(PowerOfTwoBound(c.v), c.bound) << c.v;
  }
}

TEST(MergerRulesTest, TheLevelWithTheMostCandidatesWinsAndTheGroupNeverPassesTheHighestLevel) {
  const struct {
    const char* what;
    int capacity;
    int lastLevel;
    std::map<int, int> candidates;
    int level;  // 0: nothing merges
    int group;
  } cases[] = {
      {"three 4s beat two 6s", 2, 7, {{4, 3}, {6, 2}}, 4, 2},
      {"the most candidates, though the capacity halved on the way", 8, 10, {{1, 5}, {8, 6}, {9, 7}}, 9, 2},
      {"seven next to the top merge in pairs", 8, 10, {{9, 7}}, 9, 2},
      {"seven on level 5 merge four at once", 8, 10, {{5, 7}}, 5, 4},
      {"a tie keeps the lower level", 4, 20, {{3, 6}, {7, 6}}, 3, 4},
      {"a full capacity low down", 8, 10, {{2, 9}, {9, 2}}, 2, 8},
      {"four from level 8 reach the top exactly", 8, 10, {{8, 5}}, 8, 4},
      {"the top level itself is never scanned", 2, 6, {{6, 9}}, 0, 0},
      {"a single item is no group", 2, 6, {{3, 1}}, 0, 0},
      {"a capacity of one merges nothing", 1, 6, {{3, 4}}, 0, 0},
  };
  for (const auto& c : cases) {
    // A group of 2^n items climbs n levels, so the room up to the highest level limits it as the
    // capacity does. Seven items on level 9 of 10 have one level left and merge in twos; five on
    // level 8 have two and merge in fours.
    const MergeLevelChoice choice = ChooseMergeLevel(c.capacity, c.lastLevel, [&](int level) {
      const auto it = c.candidates.find(level);
      return it == c.candidates.end() ? 0 : it->second;
    });
    // The level counts only when there is a group; without one the choice may hold any level.
    EXPECT_EQ(GroupSize(choice) == 0 ? 0 : choice.maxCountLevel, c.level) << c.what;
    EXPECT_EQ(GroupSize(choice), c.group) << c.what;
    if (c.group > 0) {
      EXPECT_LE(choice.maxCountLevel + Log2(c.group), c.lastLevel) << c.what;
    }
  }
}

TEST(MergerRulesTest, ChargesComeOneACooldownUpToTheMostAndAFullMachineWaitsBelowZero) {
  // Remaining time, full cooldown and charges, with the times in microseconds. One tick takes off
  // 100,000, so two ticks use up the 200,000.
  MergerCharge charge{200'000, 30'000'000, 0};
  TickCharge(charge, 2);
  EXPECT_EQ(charge.cooltimeRemainUsec, 100'000);
  EXPECT_EQ(charge.stack, 0);
  TickCharge(charge, 2);
  EXPECT_EQ(charge.stack, 1) << "run out: one charge";
  EXPECT_EQ(charge.cooltimeRemainUsec, 30'000'000) << "and the next cooldown";

  charge = {100'000, 30'000'000, 1};
  TickCharge(charge, 2);
  EXPECT_EQ(charge.stack, 2);
  EXPECT_EQ(charge.cooltimeRemainUsec, 0) << "full: the cooldown stays run out";
  TickCharge(charge, 2);
  EXPECT_EQ(charge.stack, 2);
  EXPECT_EQ(charge.cooltimeRemainUsec, 0);
  // The charge comes although the cooldown stood at 0 before this tick: a run-out cooldown gives
  // its charge as soon as there is room.
  TickCharge(charge, 3);
  EXPECT_EQ(charge.stack, 3) << "a raised maximum gives a charge at the next tick";

  // Ten minutes away taken off at once give one charge, not twenty, and a full machine stays below 0.
  charge = {30'000'000 - 600'000'000, 30'000'000, 0};
  // The remainder is -570 s. One tick gives at most one charge, and with the machine then full at
  // 1 the cooldown is left below zero.
  TickCharge(charge, 1);
  EXPECT_EQ(charge.stack, 1);
  EXPECT_LT(charge.cooltimeRemainUsec, 0);
  EXPECT_EQ(CooltimeText(charge.cooltimeRemainUsec), "--:--");
  // The same overshoot with room for five: one charge again, but now the cooldown starts afresh at
  // exactly 30 s.
  charge = {30'000'000 - 600'000'000, 30'000'000, 0};
  TickCharge(charge, 5);
  EXPECT_EQ(charge.stack, 1);
  EXPECT_EQ(charge.cooltimeRemainUsec, 30'000'000) << "the overshoot is dropped at the refill";

  RefillCooltime(charge);
  EXPECT_EQ(charge.cooltimeRemainUsec, 30'000'000) << "a running cooldown is not restarted";
}

}  // namespace
}  // namespace automation
