// The loot boxes' rules: the countdown text, the cooldown's ticks, the burst's stock per line and the
// recall's refund.
#include <gtest/gtest.h>

#include "UpgradeTables.h"
#include "automation/lootbox/LootBoxRules.h"

namespace automation {
namespace {

TEST(LootBoxRules, CountdownShowsMinutesAndSecondsAndDashesOncePastZero) {
  const struct {
    int64_t remainMsec;
    const char* text;
  } cases[] = {
      {30'000, "00:30"}, {29'999, "00:29"}, {999, "00:00"},
      {0, "00:00"},      {61'000, "01:01"}, {3'661'000, "01:01"},  // whole hours are dropped
      {-1, "--:--"},     {-9'000, "--:--"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LootBoxRules::CooltimeText(c.remainMsec), c.text) << c.remainMsec;
}

TEST(LootBoxRules, ACooldownTicksDownThenWaitsReady) {
  using LootBoxRules::TickCooltime;
  // Down in steps, the step that reaches zero not yet ready, the next one ready.
  EXPECT_EQ(TickCooltime(1'000, 500, false).remainMsec, 500);
  EXPECT_FALSE(TickCooltime(1'000, 500, false).ready);
  EXPECT_EQ(TickCooltime(500, 500, false).remainMsec, 0);
  EXPECT_FALSE(TickCooltime(500, 500, false).ready);
  EXPECT_TRUE(TickCooltime(0, 500, false).ready);
  // Time away may leave it far below zero; it stays there, ready.
  EXPECT_EQ(TickCooltime(-9'000, 500, false).remainMsec, -9'000);
  EXPECT_TRUE(TickCooltime(-9'000, 500, false).ready);
  // The recalled kind is ready whatever it held.
  EXPECT_EQ(TickCooltime(25'000, 500, true).remainMsec, 0);
  EXPECT_TRUE(TickCooltime(25'000, 500, true).ready);
  // A box with a 30 s cooldown is ready at the 61st tick of 500 ms.
  LootBoxRules::CooltimeTick tick{30'000, false};
  int ticks = 0;
  while (!tick.ready) {
    tick = TickCooltime(tick.remainMsec, 500, false);
    ++ticks;
  }
  EXPECT_EQ(ticks, 61);
}

TEST(LootBoxRules, TheBurstGivesEachLineItsCapacityTimesItsOwnDraw) {
  const std::vector<int64_t> capacities = {10, 0, 7, 10};
  const std::vector<float> draws = {0.5f, 5.0f, 4.99f, 5.0f};
  size_t next = 0;
  const std::vector<int64_t> amounts = LootBoxRules::ParticleAmounts(capacities, [&] { return draws[next++]; });
  EXPECT_EQ(amounts, (std::vector<int64_t>{5, 0, 34, 50})) << "a locked line gets nothing, fractions are dropped";
  EXPECT_EQ(next, capacities.size()) << "one draw a line";
  EXPECT_TRUE(LootBoxRules::ParticleAmounts({}, [] { return 1.0f; }).empty());
}

TEST(LootBoxRules, TheRecallRefundsTheStepsBoughtOfBothUpgrades) {
  test::UpgradeTables tables(test::UpgradeTables::RecalledBox());
  const struct {
    int64_t cooltimeTotalMsec, rewardGem;
    uint64_t refund;
  } cases[] = {
      {30'000, 1, 0},               // never upgraded
      {25'000, 1, 100},             // one cooldown step
      {20'000, 2, 100 + 600 + 50},  // two cooldown steps and one reward step
      {15'000, 3, 2'700 + 120},     // both complete: past the last step's start
      {12'345, 1, 2'700},           // a value no step starts from counts as complete
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LootBoxRules::RecallRefundRice(c.cooltimeTotalMsec, c.rewardGem), core::UInt128(c.refund))
        << c.cooltimeTotalMsec << " ms, " << c.rewardGem << " gems";
  }
  EXPECT_EQ(LootBoxRules::RefundRice("noSuchUpgrade", 1), core::UInt128(0));
}

}  // namespace
}  // namespace automation
