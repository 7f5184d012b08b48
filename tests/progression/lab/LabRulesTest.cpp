// The lab's rules over plain data: the inventory read from the board's items and written back, the
// recipe's step index, the plates, the board's capacity, splitting, merging and the legend's grant.
#include <gtest/gtest.h>

#include "progression/lab/LabRules.h"
#include "save/record/KelmoSaveData2.h"

namespace {

using namespace progression;

// An absent list reads as an empty one, so a comparison against an empty vector cannot tell the
// two apart.
std::vector<int> Levels(const save::ArrayOf<core::QelInt>& list) {
  std::vector<int> out;
  for (core::QelInt v : list.value_or(std::vector<core::QelInt>{}))
    out.push_back(v.ToInt());
  return out;
}

save::ArrayOf<core::QelInt> Masked(std::initializer_list<int> values) {
  std::vector<core::QelInt> out;
  for (int v : values)
    out.emplace_back(v);
  return out;
}

// An inventory for the rules below. Each item starts at age 7, so an item made later by a split or
// merge stands out by its age 0. A positive `highest` adds one more item on top of the counts:
// {{5, 1}} with highest 5 holds two level-5 items, while {{3, 2}} with highest 5 holds a single
// top item.
LabInventory Holding(std::initializer_list<std::pair<int, int>> levelCounts, int highest) {
  std::vector<int> levels;
  std::vector<int> ages;
  for (auto [level, count] : levelCounts) {
    for (int i = 0; i < count; ++i) {
      levels.push_back(level);
      ages.push_back(7);
    }
  }
  if (highest > 0) {
    levels.push_back(highest);
    ages.push_back(7);
  }
  return BuildInventory(levels, ages);
}

TEST(LabInventory, GroupsByLevelOldestFirstAndWritesBackTheSameItems) {
  save::KelmoSaveData2 data;
  // The two lists are parallel: the item at index 1 has level 1 and age 9, the legend at index 4
  // has level -2 and age 11.
  data.kelmoLevelList = Masked({1, 1, 2, 3, -2});
  data.kelmoAgeList = Masked({5, 9, 0, 4, 11});
  LabInventory inventory = InventoryOf(data);

  ASSERT_EQ(inventory.highest, 3);
  ASSERT_EQ(inventory.rows.size(), 5u) << "rows 1..3, then hidden legend rows -2 and -1";
  EXPECT_EQ(inventory.rows[0].ages, (std::vector<int>{9, 5}));
  EXPECT_EQ(inventory.rows[1].ages, (std::vector<int>{0}));
  EXPECT_EQ(inventory.rows[2].ages, (std::vector<int>{4}));
  EXPECT_EQ(inventory.rows[3].level, -2);
  EXPECT_EQ(inventory.rows[4].level, -1);
  EXPECT_TRUE(inventory.rows[4].ages.empty());

  // With no plates the same five items come back, but in row order: the level-1 ages 5, 9 return
  // as 9, 5 because each row keeps its oldest item first. Level and age must move together here.
  SyncBack(inventory, {}, data);
  EXPECT_EQ(Levels(data.kelmoLevelList), (std::vector<int>{1, 1, 2, 3, -2}));
  EXPECT_EQ(Levels(data.kelmoAgeList), (std::vector<int>{9, 5, 0, 4, 11}));
}

TEST(LabInventory, AnEmptyBoardHasHighestLevelZeroAndOnlyTheLegendRow) {
  const LabInventory inventory = BuildInventory({}, {});
  EXPECT_EQ(inventory.highest, 0);
  ASSERT_EQ(inventory.rows.size(), 1u);
  EXPECT_EQ(inventory.rows[0].level, -1);
  // Ages beyond the levels are ignored, and the other way round.
  const std::vector<int> levels{2, 2, 2};
  // Three levels and one age make one pair, so one item is built.
  const std::vector<int> ages{1};
  EXPECT_EQ(BuildInventory(levels, ages).ItemCount(), 1);
}

TEST(LabInventory, PlatedItemsGoBackToTheBoardUsedOnesDoNot) {
  save::KelmoSaveData2 data;
  LabInventory inventory = Holding({{2, 1}}, 4);
  // A plate is the wanted level, the level lying on it and that item's age. The first holds a
  // level 2 of age 13; the second waits for a level 4 but is empty, so it gives nothing back.
  const std::vector<LabPlate> plates{{2, 2, 13}, {4, 0, 0}, {0, 0, 0}};
  SyncBack(inventory, plates, data);
  // Items from plates are appended after the rows rather than sorted in, so the plated level 2
  // comes last, with its age of 13 kept.
  EXPECT_EQ(Levels(data.kelmoLevelList), (std::vector<int>{2, 4, 2}));
  EXPECT_EQ(Levels(data.kelmoAgeList), (std::vector<int>{7, 7, 13}));
}

TEST(LabRecipe, StepIndexAndProgressFollowTheStoredProgress) {
  // A step is the levels it asks for and the total percentage reached once it is done, not the
  // amount it adds.
  const std::vector<LabStep> steps{{{1}, 10}, {{1}, 30}, {{1}, 60}, {{1}, 100}};
  struct Case {
    std::optional<int> stored;
    int index, prev, current, next;
  } cases[] = {
      {std::nullopt, 0, 0, 0, 10}, {0, 0, 0, 0, 10},       {10, 1, 0, 10, 30},     {30, 2, 10, 30, 60},
      {59, 2, 10, 30, 60},         {100, 4, 60, 100, 100}, {250, 4, 60, 100, 100},
  };
  for (const Case& c : cases) {
    // The index counts the steps already reached: a stored 59 has passed 10 and 30 but not 60,
    // giving 2. A stored 250 runs past the end and gives 4, the number of steps, which stands for
    // a finished recipe.
    const int index = StepIndexFor(steps, c.stored);
    EXPECT_EQ(index, c.index) << c.stored.value_or(-1);
    // At index 2 the three numbers are 10, 30 and 60: the step before the last one done, the last
    // one done, and the one to do. At index 4 no step is left, so the next stays at 100.
    EXPECT_EQ(PrevProgress(steps, index), c.prev) << c.stored.value_or(-1);
    EXPECT_EQ(CurrentProgress(steps, index), c.current) << c.stored.value_or(-1);
    EXPECT_EQ(NextProgress(steps, index), c.next) << c.stored.value_or(-1);
  }
  // Opened at 30 %, a success goes to 60 %: the dialog's two numbers.
  EXPECT_EQ(PrevProgress(steps, 3), 30);
  EXPECT_EQ(CurrentProgress(steps, 3), 60);
  // A recipe without steps is done at once.
  EXPECT_EQ(StepIndexFor({}, 50), 0);
  EXPECT_EQ(NextProgress({}, 0), 100);
}

TEST(LabRecipe, TargetZeroMeansTheFirstRecipeAndProgressIsStoredPerTarget) {
  save::KelmoSaveData2 data;
  data.targetLegendKelmoLevel = core::QelInt(0);
  // The record starts without a dictionary, so PrepareLabRecord has to create it before any
  // progress can be stored.
  data.labProgressDict.reset();
  PrepareLabRecord(data);
  EXPECT_EQ(TargetOf(data), -1);
  ASSERT_TRUE(data.labProgressDict.has_value());
  // Progress that was not stored yet is reported as absent rather than as 0, though StepIndexFor
  // gives index 0 for both.
  EXPECT_FALSE(StoredProgress(data, -1).has_value());
  StoreProgress(data, -1, 66);
  StoreProgress(data, -2, 33);
  EXPECT_EQ(StoredProgress(data, -1), 66);
  EXPECT_EQ(StoredProgress(data, -2), 33);
}

TEST(LabPlates, WaitForTheStepAndAreFulfilledWhenEveryUsedPlateHoldsItsLevel) {
  const std::vector<LabStep> steps{{{5, 4}, 50}, {{6}, 100}};
  std::vector<LabPlate> plates(3);
  // The step asks for two items, so the third plate gets 0, which means unused.
  PreparePlates(plates, steps, 0);
  EXPECT_EQ(plates[0].wanted, 5);
  EXPECT_EQ(plates[1].wanted, 4);
  EXPECT_EQ(plates[2].wanted, 0);
  EXPECT_FALSE(Fulfilled(plates));
  EXPECT_EQ(PlateFor(plates, 4), 1u);
  EXPECT_FALSE(PlateFor(plates, 3).has_value());
  plates[0].level = 5;
  plates[1].level = 4;
  EXPECT_TRUE(Fulfilled(plates)) << "the unused plate counts as right while empty";
  EXPECT_FALSE(PlateFor(plates, 5).has_value()) << "a filled plate takes no second item";
  EXPECT_EQ(PlatedCount(plates), 2);
  // An item on the unused plate spoils the match even though both wanted items are in place.
  plates[2].level = 1;
  EXPECT_FALSE(Fulfilled(plates));

  // Index 2 equals the number of steps, the value StepIndexFor gives once the last step is
  // reached.
  PreparePlates(plates, steps, 2);
  for (const LabPlate& plate : plates)
    EXPECT_EQ(plate.wanted, 0) << "a finished recipe leaves every plate idle";
}

TEST(LabPlates, TheOnlyTopItemEmptyRowsAndLegendsStayOutOfTheOven) {
  // Two level-3 items and a single level-5 on top: the 5 is refused because plating it would lower
  // the board's highest level.
  LabInventory one = Holding({{3, 2}}, 5);
  EXPECT_EQ(CheckPlating(one, 5), PlateRefusal::OnlyTopItem);
  EXPECT_EQ(CheckPlating(one, 3), PlateRefusal::None);
  EXPECT_EQ(CheckPlating(one, 4), PlateRefusal::NoItem);
  // With two level-5 items one can go, since the other keeps the highest level at 5.
  LabInventory two = Holding({{5, 1}}, 5);
  EXPECT_EQ(CheckPlating(two, 5), PlateRefusal::None);
  const std::vector<int> levels{4, -3};
  const std::vector<int> ages{0, 0};
  EXPECT_EQ(CheckPlating(BuildInventory(levels, ages), -3), PlateRefusal::Legend);
}

TEST(LabCapacity, CountsRowsPlatesAndTheSavedOrdersLoadedPlates) {
  LabInventory inventory = Holding({{1, 2}, {-1, 1}}, 3);
  const std::vector<LabPlate> plates{{2, 2, 0}, {0, 0, 0}};
  // Two level-1 items, a legend and the level 3 make four in the rows, and the one filled plate
  // makes five. A null order adds nothing; the two loaded plates of the order below bring it to
  // seven.
  EXPECT_EQ(HeldCount(inventory, plates, nullptr), 5);
  const std::vector<bool> loaded{true, false, true};
  EXPECT_EQ(HeldCount(inventory, plates, &loaded), 7);
  // A split turns one item into two and so needs one free place: 6 of 7 leaves it, 7 of 7 does
  // not.
  EXPECT_TRUE(CanSplit(6, 7));
  EXPECT_FALSE(CanSplit(7, 7));
}

TEST(LabSplit, OnceAddsTwoOfTheLevelBelowAndAllTheWayStopsAtTheCapacity) {
  LabInventory once = Holding({}, 4);
  // The only top item may be split, unlike plating it; both halves start at age 0.
  EXPECT_TRUE(SplitOnce(once, 4));
  EXPECT_EQ(once.RowOf(4)->Count(), 0);
  EXPECT_EQ(once.RowOf(3)->ages, (std::vector<int>{0, 0}));
  EXPECT_FALSE(SplitOnce(once, 1)) << "level 1 does not split";

  // One item of `level` beside a top item of level 6 that stays out of it.
  struct Case {
    int level, freePlaces, splits;
    std::vector<int> counts;  // levels 1 .. 5 afterwards
  } cases[] = {
      {3, 2, 2, {2, 1, 0, 0, 0}},   // two places: 3 -> 2+2 -> 2+1+1, then no room
      {5, 10, 4, {2, 1, 1, 1, 0}},  // room enough: one of each level down to 2 and two of level 1
      {5, 0, 0, {0, 0, 0, 0, 1}},
      {1, 5, 0, {1, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    LabInventory inventory = Holding({{c.level, 1}}, 6);
    const int before = inventory.ItemCount();
    EXPECT_EQ(SplitAllTheWay(inventory, c.level, c.freePlaces), c.splits) << c.level << " " << c.freePlaces;
    // Each split removes one item and adds two, a net gain of one. Level 5 with ten places starts
    // at two items, counting the level 6, and ends at six after four splits.
    EXPECT_EQ(inventory.ItemCount(), before + c.splits);
    std::vector<int> counts;
    for (int level = 1; level <= 5; ++level)
      counts.push_back(inventory.RowOf(level)->Count());
    EXPECT_EQ(counts, c.counts) << c.level << " " << c.freePlaces;
  }
}

TEST(LabMerge, TwoBelowTheTopMakeATopItemButNoNewTop) {
  LabInventory inventory = Holding({{4, 2}, {3, 1}}, 5);
  EXPECT_EQ(CheckMerge(inventory, 3), MergeRefusal::NeedsTwo);
  EXPECT_EQ(CheckMerge(inventory, 4), MergeRefusal::None);
  EXPECT_TRUE(Merge(inventory, 4));
  EXPECT_EQ(inventory.RowOf(4)->Count(), 0);
  // The merged item starts at age 0 and so stands behind the older one of age 7.
  EXPECT_EQ(inventory.RowOf(5)->ages, (std::vector<int>{7, 0}));
  EXPECT_EQ(CheckMerge(inventory, 5), MergeRefusal::WouldMakeNewTop) << "two top items never merge";
  EXPECT_FALSE(Merge(inventory, 5));
  EXPECT_EQ(inventory.RowOf(5)->Count(), 2);
}

TEST(LabCompletion, GrantsTheLegendOnceAndNothingForOtherTargets) {
  // The flag `legend` decides whether the target counts as one: the last case passes the same -4
  // and gets nothing.
  struct Case {
    const char* where;
    save::ArrayOf<core::QelInt> board, plated;
    save::ListOf<core::QelInt> stash;
    bool legend, granted;
  } cases[] = {
      {"nowhere", Masked({3}), std::nullopt, std::nullopt, true, true},
      {"on the board", Masked({3, -4}), Masked({}), std::vector<core::QelInt>{}, true, false},
      {"on a plate", Masked({3}), Masked({-4}), std::vector<core::QelInt>{}, true, false},
      {"in the stash", Masked({3}), Masked({}), std::vector<core::QelInt>{core::QelInt(-4)}, true, false},
      {"not a legend", Masked({3}), Masked({}), std::vector<core::QelInt>{}, false, false},
  };
  for (const Case& c : cases) {
    save::KelmoSaveData2 data;
    data.kelmoLevelList = c.board;
    data.platedKelmoLevelList = c.plated;
    data.stashedLegendKelmoList = c.stash;
    // The plated list may be absent, as in the first case, and then counts as empty; the grant has
    // to create it to reach one entry.
    const size_t platedBefore = data.platedKelmoLevelList ? data.platedKelmoLevelList->size() : 0;
    EXPECT_EQ(GrantCompletion(data, -4, c.legend), c.granted) << c.where;
    const size_t platedAfter = data.platedKelmoLevelList ? data.platedKelmoLevelList->size() : 0;
    EXPECT_EQ(platedAfter, platedBefore + (c.granted ? 1 : 0)) << c.where;
    if (c.granted) {
      EXPECT_EQ(data.platedKelmoLevelList->back().ToInt(), -4);
    }
  }
}

}  // namespace
