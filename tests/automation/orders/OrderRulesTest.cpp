// The rules of orders that need no screen: when the lottery may draw, which rows it draws from, what
// a fast completion pays and how the panel shows the time.
#include <gtest/gtest.h>

#include "automation/orders/OrderRules.h"

namespace {

using namespace automation::OrderRules;

// Sets only the id, the level range and the wanted levels; reward, time limit and weight keep
// their defaults, so a test that depends on those must fill them in itself. The default single
// level-1 plate serves rows of which only the range matters.
core::OrderData2 Row(int id, int minLevel, int maxLevel, std::vector<int> levels = {1}) {
  core::OrderData2 row;
  row.id = core::QelInt(id);
  row.minKelmoLevel = core::QelInt(minLevel);
  row.maxKelmoLevel = core::QelInt(maxLevel);
  std::vector<core::QelInt> wanted;
  for (int level : levels)
    wanted.emplace_back(level);
  row.level = wanted;
  return row;
}

TEST(OrderRules, TheMultiplierGrowsWithTheHighestLevelInBandsOfTen) {
  // The cases sit on both sides of each step. The bands are not all ten wide: 1 to 24 pays 2, 25
  // to 29 pays 3, then each ten levels from 30 add one until 80, where the multiplier stays at 9.
  const struct {
    int level;
    int multiplier;
  } cases[] = {{1, 2},  {24, 2}, {25, 3}, {29, 3}, {30, 4}, {39, 4}, {40, 5}, {49, 5},
               {50, 6}, {59, 6}, {60, 7}, {69, 7}, {70, 8}, {79, 8}, {80, 9}, {121, 9}};
  for (const auto& c : cases)
    EXPECT_EQ(RewardGemMultiplierByLastKelmoLevel(c.level), c.multiplier) << c.level;
  EXPECT_EQ(RewardGemMultiplier(1, 30), 4);
  EXPECT_EQ(RewardGemMultiplier(2, 30), 8) << "the daily reward's factor doubles it";
  // The plain product, INT64_MAX times 9, would overflow a signed integer, which is undefined in
  // C++, so the result has to be capped at the maximum.
  EXPECT_EQ(RewardGemMultiplier(INT64_MAX, 80), INT64_MAX) << "a huge factor saturates rather than wraps";
}

TEST(OrderRules, OnlyMoreThanHalfTheTimeLeftIsAFastCompletion) {
  EXPECT_TRUE(IsFastCompletion(120, 61));
  EXPECT_FALSE(IsFastCompletion(120, 60));
  EXPECT_FALSE(IsFastCompletion(121, 60)) << "half of an odd limit rounds down";
  EXPECT_TRUE(IsFastCompletion(121, 61));
  // The time left is not clamped to the limit: 140 s of 90 is compared with the half, 45.
  EXPECT_TRUE(IsFastCompletion(90, 140)) << "time won by loads counts too";
}

TEST(OrderRules, ThePanelShowsMinutesAndSecondsWrappingAtAnHour) {
  const struct {
    int sec;
    const char* text;
  } cases[] = {{0, "00:00"},    {9, "00:09"},    {75, "01:15"}, {3599, "59:59"},
               {3600, "00:00"}, {3725, "02:05"}, {-1, "--:--"}};
  // Hours are dropped, so 3725 s, which is 1 h 2 min 5 s, reads 02:05. A negative time gives the
  // placeholder.
  for (const auto& c : cases)
    EXPECT_EQ(RemainTimeText(c.sec), c.text) << c.sec;
}

TEST(OrderRules, RowsAreDrawnWhereTheHighestLevelLiesInTheirRangeAndPlatesOnlyForPositiveLevels) {
  // Both ends of a range count. At level 11 rows 1 and 2 match, row 3 starts one level too late
  // and row 4 ends one too early.
  const std::vector<core::OrderData2> table = {Row(1, 11, 11), Row(2, 11, 20), Row(3, 12, 20), Row(4, 5, 10)};
  std::vector<int> ids;
  for (const core::OrderData2* row : Candidates(table, 11))
    ids.push_back(row->id.ToInt());
  EXPECT_EQ(ids, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Candidates(table, 21).empty());

  EXPECT_EQ(PlateLevels(Row(5, 11, 11, {9, 0, 7, -2, 3})), (std::vector<int>{9, 7, 3}));
  core::OrderData2 noLevels = Row(6, 11, 11);
  // No list at all, as opposed to an empty one, must also come out as no plates.
  noLevels.level.reset();
  EXPECT_TRUE(PlateLevels(noLevels).empty());
}

TEST(OrderRules, TheLotteryDrawsOnlyWhenNothingHoldsItBack) {
  // The fields not named here keep defaults that let the lottery draw. Each check below starts
  // again from this gate and changes one field, so a refusal can only come from that field.
  const LotteryGate open{.lastKelmoLevel = 11};
  EXPECT_TRUE(LotteryMayDraw(open));
  LotteryGate gate = open;
  gate.lastKelmoLevel = 10;
  EXPECT_FALSE(LotteryMayDraw(gate)) << "below level 11";
  gate = open;
  gate.showing = true;
  EXPECT_FALSE(LotteryMayDraw(gate)) << "an order shows";
  gate = open;
  // This flag runs the other way round from the others: true permits the draw.
  gate.noFever = false;
  EXPECT_FALSE(LotteryMayDraw(gate)) << "fever";
  gate = open;
  gate.disableKelmoOrder = true;
  EXPECT_FALSE(LotteryMayDraw(gate)) << "orders switched off";
  gate = open;
  gate.whacACatOpen = true;
  EXPECT_FALSE(LotteryMayDraw(gate)) << "whack-a-cat open";
}

}  // namespace
