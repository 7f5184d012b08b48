// The 200 stages: their fixed columns, the shapes the groups promise, and every layout generated and
// cleared through the link rule.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TileBoards.h"
#include "core/util/GlobalRandom.h"
#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongStageExcelData.h"

namespace {

using minigames::MahjongStageExcelData;
using minigames::MahjongStageExcelDataList;
using Cell = minigames::MahjongStage::BlockValue;

// Ids are one-based and the list is zero-based, so id 1 reads element 0 and id 200 element 199.
// The index is not checked here, so callers keep ids within 1 to 200.
const MahjongStageExcelData& Stage(int id) {
  return MahjongStageExcelDataList::List()[size_t(id - 1)];
}

int CountOf(const MahjongStageExcelData& stage, Cell value) {
  return int(std::ranges::count(stage.StageData, int32_t(value)));
}

// Any value other than a tile or a stone draws as '.', so a drawing alone can't tell an empty cell
// from an unknown value; the range check in RecordsAreWellFormed does that.
std::vector<std::string> Drawing(const MahjongStageExcelData& stage) {
  std::vector<std::string> rows;
  for (int r = 0; r < stage.rows; ++r) {
    std::string row;
    for (int c = 0; c < stage.columns; ++c)
      row += stage.At(r, c) == int32_t(Cell::Block) ? '#' : stage.At(r, c) == int32_t(Cell::Stone) ? 'o' : '.';
    rows.push_back(row);
  }
  return rows;
}

TEST(MahjongStageTable, RecordsAreWellFormed) {
  const auto list = MahjongStageExcelDataList::List();
  // An ASSERT, because the loop goes up to Stage(200) and would index past the end of a shorter
  // list.
  ASSERT_EQ(list.size(), 200u);
  EXPECT_EQ(list.data(), MahjongStageExcelDataList::List().data()) << "built once";
  for (int id = 1; id <= 200; ++id) {
    const MahjongStageExcelData& stage = Stage(id);
    char name[16];
    std::snprintf(name, sizeof name, "Stage%03d", id);
    SCOPED_TRACE(name);
    EXPECT_EQ(stage.Name, name);
    ASSERT_EQ(stage.StageData.size(), size_t(stage.rows) * size_t(stage.columns));
    EXPECT_TRUE(std::ranges::all_of(stage.StageData, [](int32_t v) { return v >= 0 && v <= 2; }));
    const int tiles = CountOf(stage, Cell::Block);
    // Tiles leave the board in pairs, so a layout with an odd count could never be cleared.
    EXPECT_EQ(tiles % 2, 0);
    EXPECT_GE(tiles, 12);
    EXPECT_LE(tiles, 104);
    // The 2 added each way is the empty ring around the layout. The row and column limits below
    // don't imply this one: 15 by 13 gives 17 * 15 = 255 and just fits, while 17 by 13 would give
    // 19 * 15 = 285.
    EXPECT_LE((stage.rows + 2) * (stage.columns + 2), 255) << "the generator's grid holds 256 cells";
    EXPECT_GE(stage.rows, 3);
    EXPECT_LE(stage.rows, 17);
    EXPECT_GE(stage.columns, 6);
    EXPECT_LE(stage.columns, 14);
  }
}

TEST(MahjongStageTable, PerStageColumns) {
  // Holds just the stages that depart from the default time; the loop supplies 60 for the others
  // up to stage 40 and 65 after it.
  const std::map<int, int> times = {{129, 10}, {137, 25}, {156, 5},  {157, 15}, {162, 35},
                                    {164, 10}, {165, 10}, {169, 30}, {170, 25}, {179, 30},
                                    {186, 30}, {187, 35}, {188, 30}, {189, 30}, {200, 30}};
  const std::map<int, int> timeEffects = {{37, 1}, {44, 1}, {49, 1}, {52, 1}, {54, 1}, {95, 1}, {56, 2}, {100, 3}};
  const std::set<int> transparent = {56, 57, 61, 69, 71, 73, 75, 77, 79, 80, 81, 84, 85, 86, 87, 90, 91, 95, 96};
  // Ids are collected over the whole table and compared as sets at the end, so a missing flag and
  // an extra one both fail, with the ids printed.
  std::set<int> grayscale, blink, tilt;
  for (int id = 1; id <= 200; ++id) {
    const MahjongStageExcelData& stage = Stage(id);
    SCOPED_TRACE(id);
    // An entry in the map wins over the default: 129 gives 10, 40 gives 60 and 41 gives 65.
    const int time = times.contains(id) ? times.at(id) : id <= 40 ? 60 : 65;
    EXPECT_EQ(stage.Time, time);
    EXPECT_EQ(stage.TimeEffectCount, timeEffects.contains(id) ? timeEffects.at(id) : 0);
    // Above stage 100 every title must be transparent, so the set lists ids up to 100 and needs no
    // entry for later ones.
    EXPECT_EQ(stage.IsTransparentStageTitle, id > 100 || transparent.contains(id));
    if (stage.IsGrayscale) grayscale.insert(id);
    if (stage.IsBlink) blink.insert(id);
    if (stage.IsTilt) tilt.insert(id);
    if (time <= 15) {
      EXPECT_LE(CountOf(stage, Cell::Block), 16) << "a few seconds call for a few tiles";
    }
  }
  EXPECT_EQ(grayscale, std::set<int>{38});
  EXPECT_EQ(blink, (std::set<int>{39, 61, 80}));
  EXPECT_EQ(tilt, std::set<int>{96});
}

TEST(MahjongStageTable, TheFourWrittenOutLayouts) {
  EXPECT_EQ(Drawing(Stage(1)), (std::vector<std::string>{"######", "......", "######"}));
  EXPECT_EQ(Drawing(Stage(3)), (std::vector<std::string>{"######", ".....#", "#.o#.#", "#.#o.#", "#.....", "######"}));
  EXPECT_EQ(Drawing(Stage(39)),
            (std::vector<std::string>{".........", "#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#",
                                      "#.#.###.#", "#.#.....#", "#.#######", "#........", "#########"}));
  // The stage with 5 on its clock: three rows of four tiles make 12, the smallest count
  // RecordsAreWellFormed accepts.
  EXPECT_EQ(Drawing(Stage(156)), (std::vector<std::string>{"##..oo..##", "##......##", "##..oo..##"}));
}

TEST(MahjongStageTable, GroupsHaveTheirSizesAndCounts) {
  struct Group {
    int first, last;
    // These bounds are the extremes actually reached in the group, compared for equality, so
    // changing one stage's layout can break them even when it stays inside the range.
    int minRows, maxRows, minColumns, maxColumns;
    int minTiles, maxTiles;
    double meanTiles;
    int minStones, maxStones;
    int commonRows, commonColumns;
  };
  // The ranges follow one another from 1 to 200 without gap or overlap, so the two counters below
  // see each stage once.
  const std::vector<Group> groups = {
      {1, 40, 3, 11, 6, 10, 12, 80, 40.8, 0, 51, 9, 8},       {41, 70, 11, 15, 8, 14, 44, 86, 59.4, 4, 58, 13, 10},
      {71, 100, 13, 17, 9, 13, 42, 88, 65.9, 13, 50, 14, 11}, {101, 140, 10, 14, 10, 12, 14, 102, 72.5, 0, 56, 14, 12},
      {141, 170, 3, 14, 7, 12, 12, 104, 65.3, 0, 78, 14, 12}, {171, 200, 12, 15, 9, 13, 52, 98, 72.0, 0, 71, 14, 12},
  };
  int fourteenByTwelve = 0, withoutStone = 0;
  for (const Group& group : groups) {
    SCOPED_TRACE(group.first);
    std::vector<int> rows, columns, tiles, stones;
    std::map<std::pair<int, int>, int> sizes;
    for (int id = group.first; id <= group.last; ++id) {
      const MahjongStageExcelData& stage = Stage(id);
      rows.push_back(stage.rows);
      columns.push_back(stage.columns);
      tiles.push_back(CountOf(stage, Cell::Block));
      stones.push_back(CountOf(stage, Cell::Stone));
      ++sizes[{stage.rows, stage.columns}];
      if (stage.rows == 14 && stage.columns == 12) ++fourteenByTwelve;
      if (stones.back() == 0) ++withoutStone;
    }
    EXPECT_EQ(std::ranges::min(rows), group.minRows);
    EXPECT_EQ(std::ranges::max(rows), group.maxRows);
    EXPECT_EQ(std::ranges::min(columns), group.minColumns);
    EXPECT_EQ(std::ranges::max(columns), group.maxColumns);
    EXPECT_EQ(std::ranges::min(tiles), group.minTiles);
    EXPECT_EQ(std::ranges::max(tiles), group.maxTiles);
    double sum = 0;
    for (int t : tiles)
      sum += t;
    // Both sides are rounded to whole tenths, which avoids comparing doubles digit for digit: 40.8
    // accepts a mean from 40.75 up to, but not including, 40.85.
    EXPECT_EQ(std::round(sum / double(tiles.size()) * 10), std::round(group.meanTiles * 10));
    EXPECT_EQ(std::ranges::min(stones), group.minStones);
    EXPECT_EQ(std::ranges::max(stones), group.maxStones);
    // On equal counts max_element returns the first entry, here the smallest size in map order, so
    // a tie has to be caught by the loop below.
    const auto common = std::ranges::max_element(sizes, {}, [](const auto& entry) { return entry.second; });
    EXPECT_EQ(common->first, std::make_pair(group.commonRows, group.commonColumns));
    for (const auto& [size, count] : sizes) {
      if (size != common->first) {
        EXPECT_LT(count, common->second) << "the commonest size is unique";
      }
    }
    if (group.first == 101) {
      EXPECT_EQ(common->second, 36);
    }
  }
  EXPECT_EQ(fourteenByTwelve, 74);
  EXPECT_EQ(withoutStone, 19);
}

TEST(MahjongStageTable, EveryStageGeneratesAndClears) {
  // Each stage as the scene builds it: batches of four seeds from the game's generator until a board
  // comes, within the scene's budget of 1,000 seeds. Twenty kinds of tile.
  constexpr int kKinds = 20;
  constexpr int kTryCount = 4;
  constexpr int kSeedBudget = 1000;
  // Seeded once before the loop and not per stage, so the numbers a stage draws continue from
  // those the stages before it used.
  core::GlobalRandom::Seed(20261229);
  std::vector<int> seedsNeeded;
  for (int id = 1; id <= 200; ++id) {
    SCOPED_TRACE(id);
    const MahjongStageExcelData& stage = Stage(id);
    std::vector<minigames::DummyMahjongBlock> dummies;
    minigames::MahjongBlockArray blocks{stage.rows, stage.columns, {}};
    for (int32_t v : stage.StageData)
      dummies.emplace_back(v == int32_t(Cell::Block)   ? 1
                           : v == int32_t(Cell::Stone) ? minigames::MahjongGrid::kStone
                                                       : 0);
    // Pointers are taken in a second pass, after the vector has its final size; growing it while
    // they are held could move the elements and leave them dangling.
    for (const auto& dummy : dummies)
      blocks.blocks.push_back(&dummy);

    minigames::MahjongSolution solution;
    minigames::MahjongGrid grid;
    int32_t seed = 0;
    int seeds = 0;
    bool found = false;
    while (!found && seeds < kSeedBudget) {
      // Counts whole batches, so the recorded figure is a multiple of four whichever seed of the
      // batch gave the board. The budget allows 250 batches.
      seeds += kTryCount;
      found = minigames::MahjongJobTest::TryFindSolvableGridDataParallelJobs(kTryCount, kKinds, blocks, solution, grid,
                                                                             seed);
    }
    ASSERT_TRUE(found) << "no board within " << kSeedBudget << " seeds";
    seedsNeeded.push_back(seeds);
    // The solution holds one entry per pair, so a layout of 12 tiles must come with six.
    EXPECT_EQ(int(solution.size()) * 2, CountOf(stage, Cell::Block));
    for (int r = 0; r < stage.rows; ++r)
      for (int c = 0; c < stage.columns; ++c) {
        // The grid carries the empty ring, so layout cell (0, 0) lies at grid cell (1, 1).
        const int32_t v = grid.At(r + 1, c + 1);
        const int32_t cell = stage.At(r, c);
        // Stones and empty cells must come through unchanged. For a tile, clamp returns v itself
        // when it is a kind from 1 to 20, so the comparison holds; a 0 would be expected as 1 and
        // a 21 as 20, and both fail.
        const int32_t expected = cell == int32_t(Cell::Stone)   ? minigames::MahjongGrid::kStone
                                 : cell == int32_t(Cell::Empty) ? 0
                                                                : std::clamp(v, 1, kKinds);
        EXPECT_EQ(v, expected) << "cell " << r << "," << c;
      }
    // The pairs stand in the order they were placed, so they are taken off from the last to the
    // first. The grid is passed by value and keeps its tiles here.
    EXPECT_TRUE(tiletest::ClearsInReverse(grid, solution));
  }
  // Sorted for the median only; with 200 entries, index 100 is the upper of the two middle values.
  // The figures are printed and not asserted.
  std::ranges::sort(seedsNeeded);
  std::printf("seeds needed over the table: median %d, worst %d\n", seedsNeeded[seedsNeeded.size() / 2],
              seedsNeeded.back());
}

}  // namespace
