// The rules by which stored values become the game's: production lines, the order items come back in,
// the machines of old records, wrapping gem sums, time away and the tile game's totals.
#include <gtest/gtest.h>

#include "ApplyFixture.h"
#include "core/tables/Data.h"
#include "save/apply/SaveApply.h"
#include "save/apply/SaveLoadRules.h"

namespace save::test {
namespace {

// The refill remainder of 123 and the set power-down flag stand in both the stored and the
// expected line of a case, so a rule that touched either of them would show in the comparison.
board::KelmoCoreData Line(int64_t stored, int64_t capacity, int64_t refillUsec, int64_t atOnce, int level) {
  return {stored, capacity, /*gatherRefillRemainUsec=*/123, refillUsec, atOnce, level, /*isPowerDown=*/true};
}

TEST(LoadRules, ProductionLinesLoadWithinWhatTheGameTakes) {
  const struct {
    const char* what;
    int coreIndex;
    board::KelmoCoreData stored;
    board::KelmoCoreData loaded;
  } cases[] = {
      {"line 0 below its least capacity", 0, Line(2, 2, 5, 1, 1), Line(2, 3, 5, 1, 1)},
      {"a locked line", 4, Line(7, 0, 5, 1, 1), Line(0, 0, 5, 1, 1)},
      {"line 0 of a low level keeps stock over capacity", 0, Line(40, 5, 5, 1, 10), Line(40, 5, 5, 1, 10)},
      {"line 0 of level 16 does not", 0, Line(40, 5, 5, 1, 16), Line(5, 5, 5, 1, 16)},
      {"other lines never do", 2, Line(40, 5, 5, 1, 10), Line(5, 5, 5, 1, 10)},
      {"capacity past the limit", 1, Line(9, 2'000'000, 5, 1, 1), Line(9, 1'048'576, 5, 1, 1)},
      {"refill 0", 1, Line(1, 3, 0, 1, 1), Line(1, 3, 1, 1, 1)},
      {"refill past the limit", 1, Line(1, 3, 30'000'000, 1, 1), Line(1, 3, 20'000'000, 1, 1)},
      {"line 0 making nothing", 0, Line(1, 3, 5, 0, 0), Line(1, 3, 5, 1, 1)},
      {"line 3 making nothing", 3, Line(1, 3, 5, 0, 0), Line(1, 3, 5, 0, 0)},
  };
  for (const auto& c : cases) {
    const board::KelmoCoreData line = LoadedLine(c.stored, c.coreIndex);
    EXPECT_EQ(line.ToString(), c.loaded.ToString()) << c.what;
  }
}

// The cap is 1000 normal items and legends stand outside it. Three items of level 121 and one of
// 60 use four places, which leaves 996 of the 1500 at level 1. The last field is set just for the
// group that was cut.
TEST(LoadRules, LegendsComeBackFirstThenTheHighestLevelsUpToTheCap) {
  std::vector<int32_t> levels(1500, 1);
  levels.insert(levels.end(), {121, -1, 121, -11, 121, 60});
  std::vector<int32_t> ages(levels.size());
  // An age equal to the item's index shows where it came from: the three 121s were appended at
  // 1500, 1502 and 1504, between the other levels.
  for (size_t i = 0; i < ages.size(); ++i)
    ages[i] = static_cast<int32_t>(i);

  const std::vector<RespawnGroup> plan = PlanRespawn(levels, ages);
  std::vector<std::tuple<int, size_t, std::optional<int>>> order;
  for (const RespawnGroup& group : plan)
    order.emplace_back(group.level, group.count, group.cappedTo);
  EXPECT_EQ(order, (std::vector<std::tuple<int, size_t, std::optional<int>>>{
                       {-11, 1, {}}, {-1, 1, {}}, {121, 3, {}}, {60, 1, {}}, {1, 996, 996}}));
  EXPECT_EQ(plan[2].ages, (std::vector<int32_t>{1500, 1502, 1504})) << "each level keeps its ages in order";
}

TEST(LoadRules, GemSumsPastTheRangeWrap) {
  // The flag starts out true so that the first call must clear it, which proves that GemSum writes
  // it on a sum in range too.
  bool wrapped = true;
  EXPECT_EQ(GemSum(core::UInt128(7), core::UInt128(3), wrapped), core::UInt128(10));
  EXPECT_FALSE(wrapped);
  EXPECT_EQ(GemSum(core::UInt128::MaxValue(), core::UInt128(0), wrapped), core::UInt128::MaxValue());
  EXPECT_FALSE(wrapped);
  // (2^128 - 2) + 9 is 2^128 + 7, so 7 remains after the wrap. The sum above reaches the maximum
  // exactly and does not count as wrapped.
  EXPECT_EQ(GemSum(core::UInt128::MaxValue() - core::UInt128(1), core::UInt128(9), wrapped), core::UInt128(7));
  EXPECT_TRUE(wrapped);
}

TEST(LoadRules, PlatedTicketsKeepThirtyTwoBitsAndReadBackUnsigned) {
  const core::UInt128 most(4'294'967'295ull);
  // Amounts over 32 bits saturate. Plain truncation would turn both 2^32 and 2^64, written here as
  // low half 0 and high half 1, into 0 tickets.
  for (const auto& [amount, kept] : {std::pair{core::UInt128(7), core::UInt128(7)}, std::pair{most, most},
                                     std::pair{most + core::UInt128(1), most}, std::pair{core::UInt128(0, 1), most}}) {
    EXPECT_EQ(PlatedTicketAmount(PlatedTicketPattern(amount)), kept) << amount.ToString();
  }
  EXPECT_EQ(PlatedTicketPattern(most).ToInt(), -1) << "the pattern of a masked int";
}

TEST(LoadRules, TimeAwayCountsWholeMillisecondsForward) {
  constexpr int64_t kMinuteTicks = 60 * core::TimeSpan::kTicksPerSecond;
  const int64_t now = 638'000'000'000'000'000;
  EXPECT_EQ(OfflineRefillUsec(now - 10 * kMinuteTicks, now), 600'000'000);
  // A tick is 100 ns, so 15,999 ticks are 1.5999 ms. They count as 1 ms, given as 1,000
  // microseconds.
  EXPECT_EQ(OfflineRefillUsec(now - 15'999, now), 1'000) << "the fraction is dropped";
  EXPECT_EQ(OfflineRefillUsec(now - 9'999, now), 0) << "under a millisecond";
  EXPECT_EQ(OfflineRefillUsec(now + kMinuteTicks, now), 0) << "a clock set back";
  EXPECT_EQ(OfflineRefillUsec(-1, now), 0) << "not a date";
}

TEST(LoadRules, ATileGameRangeCountsOnceEveryStageOfItIsCleared) {
  KelmoSaveData2 data;
  data.mahjongClearTimeList = std::vector<core::QelFloat>(45, core::QelFloat(2.5f));
  data.mahjongLastClearedStageId = 45;
  // Both ends of the range count: 40 stages at 2.5 s make 100 s.
  EXPECT_EQ(MahjongClearTimeTotal(data, 1, 40, false), 100);
  EXPECT_EQ(MahjongClearTimeTotal(data, 1, 40, true), 100'000) << "thousandths on Android";
  EXPECT_EQ(MahjongClearTimeTotal(data, 41, 70, false), std::nullopt) << "not cleared to stage 70";
  (*data.mahjongClearTimeList)[7] = core::QelFloat(0.0f);
  EXPECT_EQ(MahjongClearTimeTotal(data, 1, 40, false), std::nullopt) << "a stage without a time";
  // Stage 70 now counts as cleared, so the 45 entries of the list are what refuses the range. The
  // time zeroed above belongs to stage 8 and lies outside it.
  data.mahjongLastClearedStageId = 80;
  EXPECT_EQ(MahjongClearTimeTotal(data, 41, 70, false), std::nullopt) << "the list ends before the range does";
}

// The machines' starting total in the test tables is 10 ms, and so is the first loot box's.
class MachineRules : public ::testing::Test {
 protected:
  // The tables are shared by the whole process. They are set anew for each test and dropped after
  // it, so no other test reads these starting totals.
  void SetUp() override {
    core::Data::ResetSharedDataSetForTests();
    core::Data::AssignDataSet(SaveTestTables());
  }
  void TearDown() override { core::Data::ResetSharedDataSetForTests(); }
};

TEST_F(MachineRules, AnOldSingleMachineStartsReadyNotAtTheUnstoredMask) {
  KelmoSaveData2 data = KelmoSaveData2::ZeroBits();
  // A total above the starting 10 ms is what tells that an old record owned a machine. It has no
  // list of machines, so one entry is made from the single values. The stack count of 1 is the
  // machine's maximum, and its charge starts at 0.
  data.autoMergerCooltimeTotalMsec = 30'000;
  data.autoMergerStackCount = 1;
  data.autoMergerGatherCount = 0;
  data.lootBoxCooltimeTotalMsec = 60'000;
  const AutoMergerLists machines = PrepareAutoMergerLists(data);
  EXPECT_EQ(machines.cooltimeRemainMsec, std::vector<core::QelLong>{core::QelLong(0)});
  EXPECT_EQ(machines.activated, std::vector<bool>{true});
  EXPECT_EQ(machines.stackCount, std::vector<core::QelInt>{core::QelInt(0)});
  EXPECT_EQ(machines.gatherCount, 2) << "a gather count below 2 reads as 2";
  EXPECT_EQ(PrepareLootBoxList(data), std::vector<core::QelLong>{core::QelLong(0)});
  EXPECT_EQ(PrepareLootBox2List(data), std::vector<core::QelLong>{});

  data.lootBoxCooltimeTotalMsec = 10;
  EXPECT_EQ(PrepareLootBoxList(data), std::vector<core::QelLong>{}) << "at the starting total: no box";
}

TEST_F(MachineRules, ChargesAreClampedToTheMachinesMaximum) {
  KelmoSaveData2 data;
  // The remaining times decide how many machines there are. With three of them the fourth charge
  // is dropped, -2 rises to 0 and 9 falls to the maximum of 3. The absent activation list reads as
  // three active machines.
  data.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>(3, core::QelLong(5));
  data.autoMergerStackCountList =
      std::vector<core::QelInt>{core::QelInt(-2), core::QelInt(2), core::QelInt(9), core::QelInt(1)};
  data.autoMergerStackCount = 3;
  data.autoMergerGatherCount = 4;
  const AutoMergerLists machines = PrepareAutoMergerLists(data);
  EXPECT_EQ(machines.stackCount, (std::vector<core::QelInt>{core::QelInt(0), core::QelInt(2), core::QelInt(3)}));
  EXPECT_EQ(machines.activated, std::vector<bool>(3, true));
  EXPECT_EQ(machines.gatherCount, 4);
}

}  // namespace
}  // namespace save::test
