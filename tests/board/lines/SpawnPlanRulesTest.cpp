// The spawn plan's rules: pre-merging a line's share, capping it, the low-level removal and the order in
// which a plan is spawned.
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "board/lines/SpawnPlanRules.h"

namespace board {
namespace {

using Levels = std::map<int, int64_t>;

// Index i of a plan stands for level i + 1. Empty levels are dropped so that a whole plan compares
// against a short map; the fast-merge flag is not carried over, so tests that care about it read
// the plan itself.
Levels NonZero(const KelmoSpawnPlan& plan) {
  Levels levels;
  for (size_t i = 0; i < plan.size(); ++i) {
    if (plan[i].Count != 0) levels[static_cast<int>(i) + 1] = plan[i].Count;
  }
  return levels;
}

// Inverse of NonZero. Keys must lie within the plan's levels, since level - 1 indexes the array
// unchecked, and every level named gets the same fast flag.
KelmoSpawnPlan PlanOf(const Levels& levels, bool fast = false) {
  KelmoSpawnPlan plan{};
  for (const auto& [level, count] : levels)
    plan[level - 1] = {count, fast};
  return plan;
}

TEST(SpawnPlanRules, FastAutoMergeGroupsTheShare) {
  struct Case {
    int level;
    int64_t count;
    int64_t gatherCount;
    Levels expected;
  };
  // 13 items of level 1 in groups of 4 give three groups, each worth one item of level 3, and one
  // item left over. The 6 items of level 5 leave a remainder of 2, which still pairs up into level
  // 6. A gather count of 3 gives what 2 would, and 1 or 0 merges nothing.
  const Case cases[] = {
      {1, 13, 4, {{3, 3}, {1, 1}}}, {5, 6, 4, {{7, 1}, {6, 1}}}, {1, 5, 2, {{2, 2}, {1, 1}}}, {2, 8, 8, {{5, 1}}},
      {1, 5, 1, {{1, 5}}},          {1, 5, 0, {{1, 5}}},         {1, 5, 3, {{1, 1}, {2, 2}}}, {1, 0, 4, {}},
  };
  for (const Case& c : cases) {
    KelmoSpawnPlan buckets{};
    CalculateFastAutoMerge(c.level, c.count, c.gatherCount, buckets);
    EXPECT_EQ(NonZero(buckets), c.expected) << "L=" << c.level << " n=" << c.count << " G=" << c.gatherCount;
  }
}

// Merging must neither create nor lose value. The gather counts include 3, 6 and 24, which are not
// powers of two, so rounding has to hold for every remainder too.
TEST(SpawnPlanRules, FastAutoMergeKeepsTheShareWorth) {
  for (int64_t gatherCount : {2, 3, 4, 6, 8, 16, 24}) {
    for (int64_t count = 1; count <= 300; ++count) {
      KelmoSpawnPlan buckets{};
      CalculateFastAutoMerge(3, count, gatherCount, buckets);
      int64_t worth = 0;
      for (const auto& [level, items] : NonZero(buckets)) {
        ASSERT_GE(level, 3);
        // One item of a level is worth two of the level below, so counted in level-3 items a
        // level-5 item adds 1 << 2 = 4. The assertion above comes first because a negative shift
        // is undefined.
        worth += items << (level - 3);
      }
      ASSERT_EQ(worth, count) << "G=" << gatherCount << " n=" << count;
    }
  }
}

TEST(SpawnPlanRules, AShareThatWouldPassTheLastLevelStaysUnmerged) {
  KelmoSpawnPlan buckets{};
  CalculateFastAutoMerge(120, 6, 4, buckets);  // 4 of the 6 would make one item of level 122
  // The group of 4 stays as it was on level 120, while the remaining 2 may still merge into one
  // item of level 121.
  EXPECT_EQ(NonZero(buckets), (Levels{{120, 4}, {121, 1}}));

  KelmoSpawnPlan top{};
  // Even a single pair would need level 122 here, so all three items stay on level 121.
  CalculateFastAutoMerge(121, 3, 2, top);
  EXPECT_EQ(NonZero(top), (Levels{{121, 3}}));
}

TEST(SpawnPlanRules, CappingKeepsTheLowestLevelsAndChargesWhatIsKept) {
  std::vector<std::tuple<int, int64_t, int64_t>> capped;
  const auto onCapped = [&](int level, int64_t before, int64_t after) { capped.emplace_back(level, before, after); };

  KelmoSpawnPlan buckets = PlanOf({{1, 300}, {2, 300}, {3, 5}});
  // The cap counts items, the result counts worth in items of the line's own level. Level 1 keeps
  // its 300, level 2 gets the 212 places left of 512, and level 3 gets none, so the charge is 300
  // + 424 = 724. Only the two levels that were cut are reported.
  EXPECT_EQ(CapFastAutoMergeBuckets(buckets, 1, 512, onCapped, {}), 300 + 212 * 2);
  EXPECT_EQ(NonZero(buckets), (Levels{{1, 300}, {2, 212}}));
  EXPECT_EQ(capped, (std::vector<std::tuple<int, int64_t, int64_t>>{{2, 300, 212}, {3, 5, 0}}));

  // 2,000 items of level 1 merged in pairs: 1,000 of level 2, of which 512 spawn for 1,024 of the stock.
  KelmoSpawnPlan pairs{};
  CalculateFastAutoMerge(1, 2000, 2, pairs);
  EXPECT_EQ(CapFastAutoMergeBuckets(pairs, 1, 512, {}, {}), 1024);
  EXPECT_EQ(NonZero(pairs), (Levels{{2, 512}}));

  std::vector<int> faults;
  // The line makes level 3, so the entry on level 2 does not belong in its share. It is reported
  // by its index 1, not its level, is left in the plan and is not charged; the 2 returned is the
  // level-4 item alone.
  KelmoSpawnPlan below = PlanOf({{2, 1}, {4, 1}});
  EXPECT_EQ(CapFastAutoMergeBuckets(below, 3, 512, {}, [&](int index) { faults.push_back(index); }), 2);
  EXPECT_EQ(faults, std::vector<int>{1});
  EXPECT_EQ(below[1].Count, 1);
}

TEST(SpawnPlanRules, WorthAndTopLevelOfAPlan) {
  // Two items of level 1 and one of level 3, worth 4, make 6.
  const PlanWorth worth = CalculateL1CountAndMaxLevel(PlanOf({{1, 2}, {3, 1}}));
  EXPECT_EQ(worth.level1Count, core::UInt128(6));
  EXPECT_EQ(worth.maxLevel, 3);
  EXPECT_EQ(CalculateL1CountAndMaxLevel(KelmoSpawnPlan{}).maxLevel, 0);
  // 512 items of the last level are worth more than 2^128 - 1 level-1 items.
  const PlanWorth top = CalculateL1CountAndMaxLevel(PlanOf({{121, 512}}));
  // 512 * 2^120 is 2^129, so the sum stops at the largest value instead of wrapping to a small
  // one, and the top level is still found.
  EXPECT_EQ(top.level1Count, core::UInt128::MaxValue());
  EXPECT_EQ(top.maxLevel, 121);
}

TEST(SpawnPlanRules, LowLevelRemovalPlanCompletesTheBoardToTheTopLevel) {
  struct Case {
    uint64_t boardWorth;
    int topLevel;
    Levels expected;
  };
  const Case cases[] = {
      {0, 1, {{1, 1}}},          // c = 1: always one item of level 1
      {7, 1, {{1, 1}}},          //
      {5, 3, {{1, 1}, {2, 1}}},  // 5 + 3 = 8
      {8, 3, {{3, 1}}},          // a multiple already: one item of the top level
      {6, 4, {{2, 1}}},          // 6 + 2 = 8
  };
  for (const Case& c : cases) {
    // The plan starts with other contents to show that they are replaced, not added to. For top
    // level 1 both entries have the same key and the map keeps the first, so that plan starts with
    // three items of level 1.
    KelmoSpawnPlan plan = PlanOf({{c.topLevel, 3}, {1, 4}});
    ReplaceWithLowLevelRemovalPlan(plan, core::UInt128(c.boardWorth), c.topLevel);
    EXPECT_EQ(NonZero(plan), c.expected) << c.boardWorth << " to level " << c.topLevel;
    // The old plan was not marked as fast merged, so the flag must come from the replacement.
    for (const auto& [level, count] : c.expected)
      EXPECT_TRUE(plan[level - 1].FastAutoMerger);
  }
  KelmoSpawnPlan top = PlanOf({{121, 1}});
  ReplaceWithLowLevelRemovalPlan(top, core::UInt128(1), 121);
  EXPECT_EQ(NonZero(top).size(), 120u);  // 2^120 - 1 more: one of every level below the top
}

TEST(SpawnPlanRules, LowLevelAdjustmentPairsUpTheOddLevelsBelowThePlan) {
  const std::map<int, int64_t> board = {{1, 3}, {2, 1}, {3, 2}, {5, 1}};
  const auto countOnBoard = [&](int level) { return board.contains(level) ? board.at(level) : 0; };

  KelmoSpawnPlan buckets = PlanOf({{4, 2}, {6, 1}});
  // The plan's lowest level is 4. Below it, levels 1 and 2 have odd counts on the board and get
  // one item each, while level 3 is even and gets none. Level 5 is odd too, but not below the
  // plan. Level 4 itself goes from two items to one.
  AdjustLevelBucketsToRemoveLowLevelKelmo(buckets, countOnBoard, [](int) { return false; });
  EXPECT_EQ(NonZero(buckets), (Levels{{1, 1}, {2, 1}, {4, 1}, {6, 1}}));

  KelmoSpawnPlan switchedOff = PlanOf({{4, 2}});
  // Level 2 is switched off for merging, so its odd item gets no partner; level 4 still drops to
  // one.
  AdjustLevelBucketsToRemoveLowLevelKelmo(switchedOff, countOnBoard, [](int level) { return level == 2; });
  EXPECT_EQ(NonZero(switchedOff), (Levels{{1, 1}, {4, 1}}));

  KelmoSpawnPlan nothingBelow = PlanOf({{1, 2}});
  AdjustLevelBucketsToRemoveLowLevelKelmo(nothingBelow, countOnBoard, [](int) { return false; });
  EXPECT_EQ(NonZero(nothingBelow), (Levels{{1, 2}}));

  // Level 0 is no level, level 4 is not below the bound of 4, and a count of 2 is already even.
  EXPECT_FALSE(IsLowLevelToBeRemoved(0, 1, 4, false));
  EXPECT_FALSE(IsLowLevelToBeRemoved(4, 1, 4, false));
  EXPECT_FALSE(IsLowLevelToBeRemoved(2, 2, 4, false));
}

// One recorded callback. The defaulted comparison lets whole sequences be compared, order
// included.
struct Call {
  int level;
  KelmoSpawnType type;
  int k;
  int total;
  bool operator==(const Call&) const = default;
};

std::vector<Call> Spawn(const KelmoSpawnPlan& plan, int64_t freeCapacity) {
  std::vector<Call> calls;
  SpawnPlanHighestFirst(plan, freeCapacity, [&](int level, KelmoSpawnType type, int k, int total) {
    calls.push_back({level, type, k, total});
  });
  return calls;
}

TEST(SpawnPlanRules, APlanSpawnsHighestFirstWithinTheFreeCapacity) {
  // k runs on across the levels, and total is the number that will really spawn, known from the
  // first call. With room for 2 of the 3 items, total is 2 and one item of level 1 is dropped.
  // Negative room counts as none.
  KelmoSpawnPlan plan = PlanOf({{1, 2}});
  plan[2] = {1, true};
  const auto C = KelmoSpawnType::CreateNew;
  const auto F = KelmoSpawnType::FastAutoMergeNew;
  EXPECT_EQ(Spawn(plan, 10), (std::vector<Call>{{3, F, 0, 3}, {1, C, 1, 3}, {1, C, 2, 3}}));
  EXPECT_EQ(Spawn(plan, 2), (std::vector<Call>{{3, F, 0, 2}, {1, C, 1, 2}}));
  EXPECT_TRUE(Spawn(plan, 0).empty());
  EXPECT_TRUE(Spawn(plan, -4).empty());
  EXPECT_TRUE(Spawn(KelmoSpawnPlan{}, 10).empty());
}

TEST(SpawnPlanRules, LargeBatchesThinTheirPuffs) {
  // The step between puffs grows with the batch: every item for 16, every 2nd for 20, every 4th
  // for 33, every 8th for 65 and every 16th for 200 and 512. 200 items therefore show puffs at 0,
  // 16 and so on to 192, which is 13.
  const auto puffs = [](int total) {
    std::vector<int> shown;
    for (int k = 0; k < total; ++k) {
      if (ShowsSpawnPuff(k, total)) shown.push_back(k);
    }
    return shown;
  };
  EXPECT_EQ(puffs(512).size(), 32u);
  EXPECT_EQ(puffs(200).size(), 13u);
  EXPECT_EQ(puffs(200)[1], 16);
  EXPECT_EQ(puffs(20), (std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
  EXPECT_EQ(puffs(16).size(), 16u);
  EXPECT_EQ(puffs(33)[1], 4);
  EXPECT_EQ(puffs(65)[1], 8);
}

}  // namespace
}  // namespace board
