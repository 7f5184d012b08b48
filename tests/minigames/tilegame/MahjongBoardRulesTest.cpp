// The tile game's rules without a scene: dealing a shuffle, the dead-end search, time bonuses and
// what a clear does to the records.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>

#include "minigames/tilegame/MahjongBoardRules.h"
#include "minigames/tilegame/MahjongTime.h"
#include "minigames/tilerules/MahjongRule.h"
#include "support/LogCapture.h"

namespace {

using namespace minigames;
namespace Rules = minigames::MahjongBoardRules;

// A stage layout drawn as rows: '#' a tile place, 'o' a stone, '.' empty.
MahjongStageExcelData Layout(const std::vector<std::string>& rows) {
  // The width comes from the first row, so rows must not be empty and each needs the same length;
  // the cells go into one flat list, row after row.
  MahjongStageExcelData stage;
  stage.rows = static_cast<int>(rows.size());
  stage.columns = static_cast<int>(rows.front().size());
  for (const std::string& row : rows)
    for (char cell : row)
      stage.StageData.push_back(cell == '#' ? 1 : cell == 'o' ? 2 : 0);
  stage.Time = 60;
  return stage;
}

// An ordered map makes the comparison independent of the order in which the kinds are counted.
std::map<int32_t, int> KindsOn(const MahjongGrid& grid) {
  std::map<int32_t, int> kinds;
  for (const MahjongKindCount& entry : Rules::CountKinds(grid))
    kinds[entry.kind] = entry.count;
  return kinds;
}

// Removing the pairs from the last placed to the first always finds a link.
void ExpectClears(MahjongBoard board) {
  // The board is a copy, so emptying it leaves the caller's grid alone. Each pair is emptied
  // before the next search, since a later pair may block the path of an earlier one. A failed
  // ASSERT leaves only this helper, not the calling test.
  for (auto pair = board.solution.rbegin(); pair != board.solution.rend(); ++pair) {
    MahjongRule::Path path;
    ASSERT_EQ(board.grid.At(pair->first), board.grid.At(pair->second));
    ASSERT_TRUE(MahjongRule::Search(path, board.grid, pair->first, pair->second));
    board.grid.At(pair->first) = MahjongGrid::kEmpty;
    board.grid.At(pair->second) = MahjongGrid::kEmpty;
  }
  EXPECT_TRUE(Rules::CountKinds(board.grid).empty());
}

TEST(MahjongBoardRules, OddKindsLeftByTwoTimeTilesArePairedUpBeforeTheShuffle) {
  struct Case {
    std::vector<MahjongKindCount> counts;
    std::vector<MahjongKindCount> paired;
  };
  // An odd kind takes one tile from the next odd kind, and a kind that reaches zero drops out. In
  // the third row 1 takes from 2 and 3 takes from 4, giving three kinds of two. In the last row 5
  // takes from 7, past the even 6. The number of tiles stays the same.
  const Case cases[] = {
      {{{1, 4}, {2, 2}}, {{1, 4}, {2, 2}}},
      {{{1, 3}, {2, 1}, {3, 2}}, {{1, 4}, {3, 2}}},
      {{{1, 1}, {2, 3}, {3, 1}, {4, 1}}, {{1, 2}, {2, 2}, {3, 2}}},
      {{{5, 3}, {6, 2}, {7, 3}}, {{5, 4}, {6, 2}, {7, 2}}},
  };
  for (const Case& c : cases) {
    std::vector<MahjongKindCount> counts = c.counts;
    Rules::PairUpOddKinds(counts);
    EXPECT_EQ(counts, c.paired);
  }
}

TEST(MahjongBoardRules, AShuffleDealsTheTilesLeftAndStaysSolvable) {
  // The layout has 16 places and these counts hold 14 tiles, so two places stay empty after the
  // deal.
  const MahjongStageExcelData stage = Layout({"######", "#o##o#", "######"});
  // Two time-effect tiles of kinds 1 and 2 went as a pair: both kinds are odd.
  std::vector<MahjongKindCount> counts{{1, 5}, {2, 3}, {3, 4}, {4, 2}};
  std::mt19937 random(7);
  // Dealt as they are, the kinds run out before the pairs do: the attempt fails instead of reading on.
  EXPECT_FALSE(Rules::TryFindSolvableGridDataShuffle(stage, random, &counts, 4));

  Rules::PairUpOddKinds(counts);
  // A deal may fail for a given seed even with even counts, so the first one that succeeds is
  // checked. Setting the seed on each round keeps an attempt independent of the draws before it.
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    random.seed(seed);
    auto board = Rules::TryFindSolvableGridDataShuffle(stage, random, &counts, 4);
    if (!board) continue;
    EXPECT_EQ(KindsOn(board->grid), (std::map<int32_t, int>{{1, 6}, {2, 2}, {3, 4}, {4, 2}}));
    // Grid cells are counted from 1 inside a border, so (2, 2) is the second character of the
    // second row, a stone that the shuffle must keep.
    EXPECT_EQ(board->grid.At(2, 2), MahjongGrid::kStone);
    ExpectClears(*board);
    return;
  }
  FAIL() << "no seed of twenty dealt the board";
}

TEST(MahjongBoardRules, ANewDealCyclesTheKindsAndAnOddLayoutFails) {
  std::mt19937 random(3);
  // Without counts, the pairs take kinds 1 to 4 in turn: twelve places are six pairs, so 1 and 2
  // come round twice and end with four tiles each. This single seed has to succeed, so a change in
  // how random numbers are drawn can fail the test.
  auto board = Rules::TryFindSolvableGridDataShuffle(Layout({"######", "######"}), random, nullptr, 4);
  ASSERT_TRUE(board);
  EXPECT_EQ(KindsOn(board->grid), (std::map<int32_t, int>{{1, 4}, {2, 4}, {3, 2}, {4, 2}}));
  ExpectClears(*board);
  // The log must be expected before the call that writes it. The layout has five places, which
  // cannot be split into pairs.
  kelmo::test::ExpectLog(QStringLiteral("block count is not even number"));
  EXPECT_FALSE(Rules::TryFindSolvableGridDataShuffle(Layout({"###", "##."}), random, nullptr, 4));
  // A cell value other than 0, 1 or 2 throws, unlike an odd layout, which returns no board.
  EXPECT_THROW(Rules::CreateInitialGridData([] {
                 MahjongStageExcelData bad = Layout({"##"});
                 bad.StageData[1] = 3;
                 return bad;
               }()),
               std::out_of_range);
}

TEST(MahjongBoardRules, TheDeadEndSearchPairsOnlyEqualKinds) {
  // Walled in by stones: nothing links.
  MahjongGrid walled(6, 6);
  // Stones fill rows and columns 1 to 4, and the next lines put tiles on the inner two by two. The
  // outer ring stays empty but cannot be reached from inside.
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 4; ++c)
      walled.At(r, c) = MahjongGrid::kStone;
  // Equal kinds sit on the diagonals, so each corner between the two 1s is taken by a 2, and the
  // other way round.
  walled.At(2, 2) = 1;
  walled.At(3, 3) = 1;
  walled.At(2, 3) = 2;
  walled.At(3, 2) = 2;
  EXPECT_FALSE(Rules::SearchFirstLinkInRandomOrder(Rules::CreateBlockDict(walled), walled));
  // Neighbours of different kinds do not count; an equal pair around the corner does.
  walled.At(2, 3) = MahjongGrid::kEmpty;
  walled.At(3, 2) = MahjongGrid::kEmpty;
  const auto link = Rules::SearchFirstLinkInRandomOrder(Rules::CreateBlockDict(walled), walled);
  ASSERT_TRUE(link);
  // Only one pair is left, so the random order cannot change which link is found; the cells are
  // still expected in row order.
  EXPECT_EQ(link->first, (Int2D{2, 2}));
  EXPECT_EQ(link->second, (Int2D{3, 3}));
}

TEST(MahjongBoardRules, TimeTilesScaleAndBlinkFollowTheBoard) {
  MahjongSolution solution;
  for (int i = 0; i < 4; ++i)
    solution.push_back({{1, i + 1}, {2, i + 1}});
  // Picks run from later pairs to earlier ones and can repeat: three picks from four pairs give
  // indices 2, 1 and 1. Code using the result must cope with the same pair twice.
  const auto pairs = Rules::TimeEffectPairs(solution, 3);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0], solution[2]);
  EXPECT_EQ(pairs[1], solution[1]);
  EXPECT_EQ(pairs[2], solution[1]);
  EXPECT_TRUE(Rules::TimeEffectPairs(solution, 0).empty());

  // Indices 0 to 9 span ten cells and keep full size; an eleventh in either direction shrinks the
  // board.
  EXPECT_EQ(Rules::ForegroundScale({{0, 0}, {9, 9}}), 1.0f);
  EXPECT_EQ(Rules::ForegroundScale({{0, 0}, {10, 3}}), 0.85f);
  EXPECT_EQ(Rules::ForegroundScale({{2, 0}, {2, 10}}), 0.85f);
  EXPECT_EQ(Rules::BlinkHideCount(4), 0);
  EXPECT_EQ(Rules::BlinkHideCount(24), 4);
}

TEST(MahjongBoardRules, TheThirdQuickMatchPaysAndStartsOver) {
  struct Case {
    std::vector<double> times;
    std::vector<bool> bonuses;
  };
  // A gap of 2.9 keeps the streak and a gap of 4 breaks it, with the late match counting as the
  // first of a new one: 5, 6, 7 pays at 7. After a payment the count starts from nothing, so 4, 5,
  // 6 is needed for the next.
  const Case cases[] = {
      {{1, 2, 3}, {false, false, true}},
      {{1, 5, 6, 7}, {false, false, false, true}},
      {{1, 2, 3, 4, 5, 6}, {false, false, true, false, false, true}},
      {{1, 3.9, 4.5, 7.6}, {false, false, true, false}},
  };
  for (const Case& c : cases) {
    // The streak carries state between matches, so each case needs a fresh one.
    Rules::Streak streak;
    std::vector<bool> bonuses;
    for (double t : c.times)
      bonuses.push_back(streak.Match(t));
    EXPECT_EQ(bonuses, c.bonuses) << "first match at " << c.times.front();
  }
}

TEST(MahjongBoardRules, AClearStoresAFirstTimeAndJudgesAReplay) {
  using Line = Rules::ClearOutcome::Line;
  struct Case {
    float previous, elapsed;
    bool firstTime;
    float stored;
    bool flash;
    Line line;
    float difference;
  };
  // Only a faster replay replaces the stored time. The difference is positive both ways, so the
  // line tells faster from slower; a tie gives neither a line nor a flash.
  const Case cases[] = {
      {0, 41.5f, true, 41.5f, true, Line::None, 0},
      {50, 40, false, 40, true, Line::Faster, 10},
      {40, 52.5f, false, 40, false, Line::Slower, 12.5f},
      {40, 40, false, 40, false, Line::None, 0},
  };
  for (const Case& c : cases) {
    const Rules::ClearOutcome outcome = Rules::JudgeClear(c.previous, c.elapsed, c.firstTime);
    EXPECT_EQ(outcome.storedTime, c.stored);
    EXPECT_EQ(outcome.flash, c.flash);
    EXPECT_EQ(outcome.line, c.line);
    EXPECT_FLOAT_EQ(outcome.difference, c.difference);
  }
}

TEST(MahjongBoardRules, ClearTimesArePaddedAndZeroAboveTheLastCleared) {
  // An absent list is distinct from an empty one and has to be created, not just padded.
  save::ListOf<core::QelFloat> absent;
  Rules::PrepareClearTimes(absent, 0);
  ASSERT_TRUE(absent);
  EXPECT_EQ(absent->size(), 200u);

  save::ListOf<core::QelFloat> times(
      std::vector<core::QelFloat>{core::QelFloat(30), core::QelFloat(45), core::QelFloat(50)});
  // With two stages cleared, the 50 at index 2 belongs to stage 3 and is reset to 0, while the two
  // earlier times survive the padding.
  Rules::PrepareClearTimes(times, 2);
  ASSERT_EQ(times->size(), 200u);
  EXPECT_EQ((*times)[0].ToFloat(), 30);
  EXPECT_EQ((*times)[1].ToFloat(), 45);
  EXPECT_EQ((*times)[2].ToFloat(), 0);
}

TEST(MahjongTime, MinutesAndSecondsOfAClearTime) {
  EXPECT_EQ(GetMinutesSeconds(75.4).minutes, 1);
  EXPECT_EQ(GetMinutesSeconds(75.4).seconds, 15);
  EXPECT_EQ(GetMinutesSeconds(59.9996).minutes, 1) << "rounded to the millisecond first";
  // 3725 s is 1 h 2 min 5 s; this form drops the hour, so sums over several stages need the total
  // form.
  EXPECT_EQ(GetMinutesSeconds(3725).minutes, 2) << "a clock's minutes";
  EXPECT_EQ(GetTotalMinutesSeconds(3725).minutes, 62) << "a total keeps its hour";
  EXPECT_EQ(GetTotalMinutesSeconds(3725).seconds, 5);
}

}  // namespace
