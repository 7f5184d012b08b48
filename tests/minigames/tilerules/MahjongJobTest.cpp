// The board generator: one attempt on small drawn layouts, the batch that picks its winner by index,
// and the worker pool whose size must not change the board.
#include <algorithm>
#include <limits>
#include <map>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TileBoards.h"
#include "core/util/GlobalRandom.h"
#include "core/util/KelmoRandom.h"
#include "minigames/tilerules/MahjongJob.h"
#include "support/LogCapture.h"

namespace {

using minigames::Int2D;
using minigames::MahjongGrid;
using minigames::MahjongJob;
using minigames::MahjongJobInput;
using minigames::MahjongJobInputShared;
using minigames::MahjongJobOutput;
using minigames::MahjongJobTest;
using minigames::MahjongJobWorkers;
using minigames::MahjongSolution;
using tiletest::DrawBlocks;

// A ring of tiles around stone blocks: some seeds fail on it, many succeed.
const std::vector<std::string_view> kChancyLayout = {
    "######", "#o##o#", "######", "##oo##", "#o##o#", "######",
};

// Runs one attempt with the given seed.
MahjongJobOutput Attempt(const std::vector<std::string_view>& rows, int kinds, int32_t seed) {
  // The vectors belong to this function and the job works on them in place: Execute(0) reads
  // inputs[0] and fills outputs[0], which is then returned by value.
  const tiletest::DrawnBlocks drawn = DrawBlocks(rows);
  MahjongJobInputShared shared;
  shared.BlockBodySpritesLength = kinds;
  // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns void.
  EXPECT_TRUE(shared.CreateGridData(drawn.blocks));
  const std::vector<MahjongJobInput> inputs{{seed}};
  std::vector<MahjongJobOutput> outputs(1);
  const MahjongJob job{std::span(&shared, 1), inputs, outputs};
  job.Execute(0);
  return outputs[0];
}

// Looks at the raw arrays as well as the counts: with SolutionCount() at 0, a leftover cell or
// pair would otherwise go unnoticed.
bool IsZero(const MahjongJobOutput& output) {
  return !output.IsValidSolution && output.RowSize == 0 && output.SolutionCount() == 0 &&
         std::ranges::all_of(output.gridData, [](int32_t v) { return v == 0; }) &&
         std::ranges::all_of(output.solution, [](uint32_t v) { return v == 0; });
}

TEST(MahjongJob, PacksCellsAndPairsByteWise) {
  // The row sits in the low byte and the column in the next one: 3 + 200 * 256 = 51203.
  EXPECT_EQ(minigames::TwoBytesIntoUInt(3, 200), 3u | (200u << 8));
  EXPECT_EQ(minigames::UIntIntoTwoBytes(minigames::TwoBytesIntoUInt(17, 14)), std::make_pair(uint8_t(17), uint8_t(14)));
  const uint32_t pair = minigames::FourBytesIntoUInt(1, 2, 250, 4);
  EXPECT_EQ(pair, 0x04FA0201u);  // the first cell in the low half
  EXPECT_EQ(minigames::UIntIntoFourBytes(pair), (std::array<uint8_t, 4>{1, 2, 250, 4}));
  const uint32_t cell = minigames::TwoBytesIntoUInt(5, 7);
  EXPECT_EQ(minigames::GetRightIndex(cell), minigames::TwoBytesIntoUInt(5, 8));
  EXPECT_EQ(minigames::GetLeftIndex(cell), minigames::TwoBytesIntoUInt(5, 6));
  EXPECT_EQ(minigames::GetTopIndex(cell), minigames::TwoBytesIntoUInt(4, 7));
  EXPECT_EQ(minigames::GetBottomIndex(cell), minigames::TwoBytesIntoUInt(6, 7));
  // Stepping left from column 0 wraps to 255 inside the column byte and leaves the row byte alone,
  // giving 5 + 255 * 256 = 65285.
  EXPECT_EQ(minigames::GetLeftIndex(minigames::TwoBytesIntoUInt(5, 0)), minigames::TwoBytesIntoUInt(5, 255));
}

TEST(MahjongJob, GridDataTakesKindsInsideTheRing) {
  // Despite its name, `removed` is an ordinary block of kind 5 here; only `leaving` reports that
  // it is marked for removal.
  minigames::DummyMahjongBlock tile(3), stone(MahjongGrid::kStone), removed(5);
  struct Leaving : minigames::IMahjongBlock {
    int32_t BlockId() const override { return 4; }
    bool IsMarkToBeRemoved() const override { return true; }
  } leaving;
  // Blocks are listed row by row, and the ring shifts each by one: list index 2 is block (1, 0)
  // and lands on grid cell (2, 1).
  const minigames::MahjongBlockArray blocks{2, 2, {&tile, &stone, &leaving, &removed}};
  MahjongJobInputShared shared;
  ASSERT_TRUE(shared.CreateGridData(blocks));
  EXPECT_EQ(shared.RowSize(), 4);
  EXPECT_EQ(shared.ColSize(), 4);
  EXPECT_EQ(shared.GetGridData(1, 1), 3);
  EXPECT_EQ(shared.GetGridData(1, 2), MahjongGrid::kStone);
  EXPECT_EQ(shared.GetGridData(2, 1), 0);  // marked for removal counts as empty
  EXPECT_EQ(shared.GetGridData(2, 2), 5);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(shared.GetGridData(0, i) | shared.GetGridData(3, i), 0);

  // 15 x 15 with its ring is 289 cells, beyond the record.
  const std::vector<std::string_view> tooLarge(15, std::string_view("..............."));
  MahjongJobInputShared large;
  EXPECT_FALSE(large.CreateGridData(DrawBlocks(tooLarge).blocks));
}

TEST(MahjongJob, AttemptsOnSmallLayouts) {
  struct Case {
    const char* name;
    std::vector<std::string_view> rows;
    int kinds;
    bool valid;
  };
  // Whether each of these layouts works out is independent of the seed. Three tiles can't be split
  // into pairs, and the walled-in tile has stones on all four sides, so no path leaves it.
  const std::vector<Case> cases = {
      {"no tiles: done at once", {"...", ".o.", "..."}, 3, true},
      {"two tiles side by side", {"##"}, 5, true},
      {"a tile walled in by stones", {"ooo.", "o#o#", "ooo."}, 2, false},
      {"an odd number of tiles", {"###"}, 2, false},
      {"the developer check's ring around a stone", {"###", "#o#", "###"}, 2, true},
      {"two full rows", {"#####", "#####"}, 2, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Negative seeds and the smallest int32_t are included because a batch draws its seeds from
    // nearly the whole signed range.
    for (int32_t seed : {0, 1, -7, 123456789, std::numeric_limits<int32_t>::min()}) {
      const MahjongJobOutput output = Attempt(test.rows, test.kinds, seed);
      ASSERT_EQ(output.IsValidSolution, test.valid);
      if (!test.valid) {
        EXPECT_TRUE(IsZero(output)) << "a failed attempt leaves the whole record zero";
        continue;
      }
      const MahjongGrid grid = MahjongJob::GridOf(output);
      // The pairs are stored in the order they were placed, so a player clears the board by taking
      // them from last to first.
      EXPECT_TRUE(tiletest::ClearsInReverse(grid, MahjongJob::SolutionOf(output)));
      int tiles = 0;
      for (int32_t v : grid.Cells())
        if (v != 0 && v != MahjongGrid::kStone) {
          ++tiles;
          EXPECT_LE(v, test.kinds);
        }
      // Two tiles for each pair: the two full rows have 10 tiles and so 5 pairs. The layout with
      // no tiles passes as 0 = 0, a valid board with an empty solution.
      EXPECT_EQ(tiles, 2 * output.SolutionCount());
    }
  }
}

TEST(MahjongJob, TwoOpenTilesPairTheEarlierFirst) {
  const MahjongSolution solution = MahjongJob::SolutionOf(Attempt({"##"}, 4, 99));
  ASSERT_EQ(solution.size(), 1u);
  // Drawn cell (0, 0) is grid cell (1, 1) because of the ring. With only two tiles there is one
  // possible pair, so the seed has no say in the result.
  EXPECT_EQ(solution[0].first, (Int2D{1, 1}));
  EXPECT_EQ(solution[0].second, (Int2D{1, 2}));
}

TEST(MahjongJob, KindsAreSpreadAsEvenlyAsPossible) {
  // Two kinds over five pairs: three of the first, two of the second.
  const MahjongJobOutput output = Attempt({"#####", "#####"}, 2, 42);
  ASSERT_TRUE(output.IsValidSolution);
  std::map<int32_t, int> tiles;
  // Zero is the only value to skip, since this layout has no stones.
  for (int32_t v : output.gridData)
    if (v != 0) ++tiles[v];
  // The map counts tiles, not pairs: three pairs of kind 1 make 6 tiles and two pairs of kind 2
  // make 4.
  EXPECT_EQ(tiles, (std::map<int32_t, int>{{1, 6}, {2, 4}}));
}

TEST(MahjongJob, ASeedReproducesItsBoardAndSeedsDiffer) {
  int valid = 0, failed = 0;
  std::vector<std::vector<int32_t>> boards;
  for (int32_t seed = 0; seed < 40; ++seed) {
    // The same seed is run twice from fresh inputs, so a result that leaned on anything but the
    // layout, the kinds and the seed could show up as a difference.
    const MahjongJobOutput a = Attempt(kChancyLayout, 6, seed);
    const MahjongJobOutput b = Attempt(kChancyLayout, 6, seed);
    ASSERT_EQ(a.gridData, b.gridData);
    ASSERT_EQ(a.solution, b.solution);
    ASSERT_EQ(a.IsValidSolution, b.IsValidSolution);
    a.IsValidSolution ? ++valid : ++failed;
    // Failed attempts are left out: their records are all zero and would count as equal boards.
    if (a.IsValidSolution) boards.emplace_back(a.gridData.begin(), a.gridData.end());
  }
  // The fixture is meant to be chancy: both outcomes happen, and valid boards are not all alike.
  EXPECT_GT(valid, 0);
  EXPECT_GT(failed, 0);
  // unique() only drops neighbours that are equal, so the boards have to be sorted first.
  std::ranges::sort(boards);
  // unique() returns the leftover tail, whose start marks the end of the distinct boards. More
  // than half must differ: of 21 valid boards, at least 11.
  EXPECT_GT(std::ranges::distance(boards.begin(), std::ranges::unique(boards).begin()), valid / 2);
}

TEST(MahjongJob, PlacesGivenKindsOnTheScenesGrid) {
  // The shuffle's use: the tiles left on the board as positions, their kinds as the pair list. Some
  // seeds wall the last pair in behind the stones; those leave the grid as it was.
  const tiletest::DrawnBoard drawn = tiletest::Draw({"#..#", ".oo.", "#..#"});
  int placed = 0, refused = 0;
  for (int32_t seed = 0; seed < 12; ++seed) {
    MahjongSolution solution;
    // Each seed gets its own copy, because a successful PlacePairs writes the kinds into the grid.
    MahjongGrid grid = drawn.grid;
    // Each entry in the list stands for one pair, so {7, 9} fills the four corner tiles with two
    // sevens and two nines.
    if (!MahjongJob::PlacePairs(grid, {7, 9}, seed, solution)) {
      ++refused;
      EXPECT_EQ(grid, drawn.grid);
      EXPECT_TRUE(solution.empty());
      continue;
    }
    ++placed;
    ASSERT_EQ(solution.size(), 2u);
    EXPECT_TRUE(tiletest::ClearsInReverse(grid, solution));
    std::vector<int32_t> kinds;
    for (int32_t v : grid.Cells())
      if (v != 0 && v != MahjongGrid::kStone) kinds.push_back(v);
    // Which corner gets which kind depends on the seed, so only the sorted kinds can be compared.
    std::ranges::sort(kinds);
    EXPECT_EQ(kinds, (std::vector<int32_t>{7, 7, 9, 9}));
  }
  EXPECT_GT(placed, 0);
  EXPECT_GT(refused, 0);

  // Too many pairs for the positions.
  MahjongGrid untouched = drawn.grid;
  MahjongSolution none;
  // Three pairs need six positions and the drawing has four.
  EXPECT_FALSE(MahjongJob::PlacePairs(untouched, {1, 2, 3}, 5, none));
  EXPECT_EQ(untouched, drawn.grid);
}

// The seeds a batch of `count` draws after the game's generator was seeded with `globalSeed`.
std::vector<int32_t> SeedsOfBatch(uint64_t globalSeed, int count) {
  // This has to mirror the batch exactly: one draw per attempt, in index order, with the same
  // bounds. If the batch drew in another way, the seeds predicted here would no longer match the
  // winner's. The shared generator is left advanced, so RunBatch seeds it again.
  core::GlobalRandom::Seed(globalSeed);
  std::vector<int32_t> seeds;
  for (int i = 0; i < count; ++i)
    seeds.push_back(core::KelmoRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  return seeds;
}

// What a run of batches produced. When no board was found, the solution and grid are empty and the
// seed is 0.
struct Batch {
  bool found = false;
  int batches = 0;
  MahjongSolution solution;
  MahjongGrid grid;
  int32_t seed = 0;
};

Batch RunBatch(uint64_t globalSeed, int tryCount, const std::vector<std::string_view>& rows) {
  const tiletest::DrawnBlocks drawn = DrawBlocks(rows);
  core::GlobalRandom::Seed(globalSeed);
  Batch batch;
  // The generator is seeded once, before the loop, so each further batch continues the sequence
  // with new seeds. The limit of 50 ends the loop on a layout that can't be solved.
  while (!batch.found && batch.batches < 50) {  // the scene's way: one batch a frame until a board comes
    ++batch.batches;
    batch.found = MahjongJobTest::TryFindSolvableGridDataParallelJobs(tryCount, 6, drawn.blocks, batch.solution,
                                                                      batch.grid, batch.seed);
  }
  return batch;
}

TEST(MahjongJobTest, TheLowestValidIndexWinsNotTheFastest) {
  // Find a batch whose first attempt fails and a later one succeeds.
  for (uint64_t globalSeed = 1; globalSeed < 200; ++globalSeed) {
    // Four seeds, to match the tryCount of 4 given to RunBatch below.
    const std::vector<int32_t> seeds = SeedsOfBatch(globalSeed, 4);
    std::vector<bool> valid;
    for (int32_t seed : seeds)
      valid.push_back(Attempt(kChancyLayout, 6, seed).IsValidSolution);
    // Attempt 0 must fail, or always taking the first attempt would pass too. At least two must
    // succeed, or there would be no competition between valid boards: with {false, true, false,
    // true} the winner has to be index 1, even if index 3 finishes sooner.
    if (valid[0] || std::ranges::count(valid, true) < 2) continue;
    const size_t winner = size_t(std::ranges::find(valid, true) - valid.begin());

    const Batch batch = RunBatch(globalSeed, 4, kChancyLayout);
    ASSERT_TRUE(batch.found);
    EXPECT_EQ(batch.seed, seeds[winner]);
    const MahjongJobOutput expected = Attempt(kChancyLayout, 6, seeds[winner]);
    EXPECT_EQ(batch.grid, MahjongJob::GridOf(expected));
    EXPECT_EQ(batch.solution, MahjongJob::SolutionOf(expected));
    // Six drawn rows plus the ring on both sides.
    EXPECT_EQ(batch.grid.Rows(), 8);
    EXPECT_EQ(batch.grid.Columns(), 8);
    EXPECT_EQ(batch.batches, 1);
    // One suitable batch is enough; FAIL() is reached only when none of the global seeds 1 to 199
    // gives one.
    return;
  }
  FAIL() << "no batch with a failing first attempt and two valid ones";
}

TEST(MahjongJobTest, TheBoardDoesNotDependOnTheNumberOfWorkers) {
  const std::vector<std::string_view> heart = {
      ".##..##.", "########", "########", ".######.", "..####..", "...##...",
  };
  for (uint64_t globalSeed : {3u, 11u, 2026u}) {
    // Only the number of threads changes between the runs. The attempts stay at 4, since a
    // different tryCount would draw a different number of seeds per batch and could change the
    // board.
    MahjongJobWorkers::SetCount(1);
    const Batch one = RunBatch(globalSeed, 4, kChancyLayout);
    const Batch oneHeart = RunBatch(globalSeed, 4, heart);
    MahjongJobWorkers::SetCount(4);
    const Batch four = RunBatch(globalSeed, 4, kChancyLayout);
    const Batch fourHeart = RunBatch(globalSeed, 4, heart);
    // Pointers keep the batches from being copied into the list.
    for (const auto& [a, b] : {std::pair(&one, &four), std::pair(&oneHeart, &fourHeart)}) {
      EXPECT_EQ(a->found, b->found);
      EXPECT_EQ(a->batches, b->batches);
      EXPECT_EQ(a->seed, b->seed);
      EXPECT_EQ(a->grid, b->grid);
      EXPECT_EQ(a->solution, b->solution);
    }
    // Without this, two runs that both found nothing would also count as equal.
    EXPECT_TRUE(oneHeart.found);
    EXPECT_TRUE(tiletest::ClearsInReverse(oneHeart.grid, oneHeart.solution));
  }
  // One attempt per worker at these small counts, while seven workers still give four.
  for (const auto& [workers, attempts] : {std::pair(1, 1), std::pair(2, 2), std::pair(3, 3), std::pair(7, 4)}) {
    MahjongJobWorkers::SetCount(workers);
    EXPECT_EQ(MahjongJobTest::TryCountPerBatch(), attempts);
  }
  // The count is shared state that outlasts the test, so it must not stay at 7 for the tests that
  // follow.
  MahjongJobWorkers::SetCount(0);
}

TEST(MahjongJobTest, AFailedBatchReturnsNothing) {
  // Every attempt fails on the walled-in tile, so the loop runs to its limit: 50 batches of 3, or
  // 150 attempts.
  Batch batch = RunBatch(5, 3, {"ooo.", "o#o#", "ooo."});
  EXPECT_FALSE(batch.found);
  EXPECT_EQ(batch.batches, 50);
  EXPECT_TRUE(batch.solution.empty());
  EXPECT_TRUE(batch.grid.IsEmpty());
  EXPECT_EQ(batch.seed, 0);

  kelmo::test::ExpectLog("block count is not even number");
  const tiletest::DrawnBlocks odd = DrawBlocks({"###"});
  EXPECT_FALSE(
      MahjongJobTest::TryFindSolvableGridDataParallelJobs(2, 6, odd.blocks, batch.solution, batch.grid, batch.seed));
  // The batch asked for two attempts, so a message from each attempt would have made this 2.
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1) << "logged once a batch, not once an attempt";
}

TEST(MahjongJobTest, StartLogDescribesTheCheckBatch) {
  core::GlobalRandom::Seed(8);
  const std::vector<std::string> lines = MahjongJobTest::StartLog();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "Job worker threads: " + std::to_string(MahjongJobWorkers::Count()));
  // Five attempts; the last four share seed 0 and so tell the same story. A valid one lists its four
  // pairs and the five rows of its board, the stone as X.
  std::vector<std::vector<std::string>> attempts;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].find(".IsValidSolution: ") != std::string::npos) attempts.emplace_back();
    // Stops before back() is called on an empty vector, in case a line comes ahead of the first
    // attempt's heading.
    ASSERT_FALSE(attempts.empty()) << lines[i];
    // Cuts off the prefix up to ']', which would keep otherwise equal attempts from comparing
    // equal. A line without ']' stays whole, because npos + 1 wraps to 0.
    attempts.back().push_back(lines[i].substr(lines[i].find(']') + 1));
  }
  ASSERT_EQ(attempts.size(), 5u);
  // Attempt 0 is not compared, as it has a seed of its own.
  for (size_t i = 2; i < attempts.size(); ++i)
    EXPECT_EQ(attempts[i], attempts[1]);
  ASSERT_EQ(attempts[1][0], ".IsValidSolution: True");
  // The validity line and the pair count, then four pairs and five board rows: 11 lines, with the
  // board starting at index 6.
  ASSERT_EQ(attempts[1].size(), 2u + 4u + 5u);
  EXPECT_EQ(attempts[1][1], ".SolutionCount: 4");
  EXPECT_TRUE(attempts[1][2].starts_with(".Solution[0]: ("));
  EXPECT_EQ(attempts[1][6], "00000");
  // Index 8 is the middle row of the board: ring, tile, stone, tile, ring. The characters at 1 and
  // 3 are tile kinds that depend on the seed, so only 0, 2 and 4 are checked.
  EXPECT_EQ(attempts[1][8].substr(0, 1) + attempts[1][8].substr(2, 1) + attempts[1][8].substr(4, 1), "0X0");
}

}  // namespace
