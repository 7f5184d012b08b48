// The link rule on drawn boards, through both of its data shapes, and against a plain breadth-first
// search over random boards.
#include <deque>
#include <random>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TileBoards.h"
#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongRule.h"
#include "minigames/tilerules/MahjongRuleForJob.h"

namespace {

using minigames::Int2D;
using minigames::MahjongGrid;
using minigames::MahjongJobOutput;
using minigames::MahjongRule;
using minigames::MahjongRuleForJob;
using tiletest::Draw;

// It lies outside every board drawn here, so it can't be mistaken for a step of a path.
const Int2D kSentinel{99, 99};  // a cell the caller had on its stack before the search

// Copies the size and the cells, ring included, which is what the link search needs; the pair list
// stays empty.
MahjongJobOutput JobBoardOf(const MahjongGrid& grid) {
  MahjongJobOutput board;
  board.RowSize = grid.Rows();
  board.ColSize = grid.Columns();
  for (int r = 0; r < grid.Rows(); ++r)
    for (int c = 0; c < grid.Columns(); ++c)
      board.SetGridData(r, c, grid.At(r, c));
  return board;
}

uint32_t Packed(Int2D cell) {
  // The casts keep only the low byte, so coordinates must be within 0 to 255. Cell (2, 3) becomes
  // 2 + 3 * 256 = 770.
  return minigames::TwoBytesIntoUInt(uint8_t(cell.r), uint8_t(cell.c));
}

// Runs both rule variants with a caller's cell already on the stack, checks they agree on the answer and
// the path, and returns the scene variant's path without the caller's cell.
struct Linked {
  bool found = false;
  MahjongRule::Path path;
};

Linked LinkBoth(const MahjongGrid& grid, Int2D s, Int2D e) {
  Linked linked;
  MahjongRule::Path path{kSentinel};
  linked.found = MahjongRule::Search(path, grid, s, e);

  const MahjongJobOutput board = JobBoardOf(grid);
  MahjongRuleForJob::Path jobPath{Packed(kSentinel)};
  // The long form starts with no turns made and X, meaning no direction yet, so the first step is
  // not counted as a turn.
  const bool jobFound =
      MahjongRuleForJob::Search(jobPath, board, Packed(s), Packed(e), 0, MahjongRule::MoveDirection::X);
  EXPECT_EQ(jobFound, linked.found);
  EXPECT_EQ(jobFound, MahjongRuleForJob::Search(board, Packed(s), Packed(e)));
  EXPECT_EQ(jobFound, MahjongRuleForJob::CanLink(board, Packed(s), Packed(e)));
  EXPECT_EQ(jobPath.size(), path.size());
  // The shorter length bounds the loop, so paths of different lengths are reported above without
  // reading past the end of one.
  for (size_t i = 0; i < std::min(path.size(), jobPath.size()); ++i)
    EXPECT_EQ(jobPath[i], Packed(path[i])) << "step " << i;

  EXPECT_EQ(path.front(), kSentinel);
  if (!linked.found) {
    EXPECT_EQ(path.size(), 1u) << "a failed search changed the caller's stack";
  }
  // Drops the caller's cell. After a failed search nothing else is left, and the result is an
  // empty path.
  linked.path.assign(path.begin() + 1, path.end());
  return linked;
}

// Compares each step with the one before it. The path (1,1) (0,1) (0,2) (1,2) goes up, right and
// down, which makes 2 turns; a path of fewer than three cells has none.
int TurnsOf(const MahjongRule::Path& path) {
  int turns = 0;
  for (size_t i = 2; i < path.size(); ++i) {
    const Int2D a{path[i - 1].r - path[i - 2].r, path[i - 1].c - path[i - 2].c};
    const Int2D b{path[i].r - path[i - 1].r, path[i].c - path[i - 1].c};
    if (!(a == b)) ++turns;
  }
  return turns;
}

struct LinkCase {
  const char* name;
  std::vector<std::string_view> rows;
  bool links;
  // Left empty, it means that just the two ends and the number of turns are checked.
  std::vector<Int2D> path;  // the exact path when it matters, grid coordinates with the ring
  int32_t endKind = 1;
};

TEST(MahjongRule, LinksOnDrawnBoards) {
  const std::vector<LinkCase> cases = {
      {"side by side: the step into the end comes first", {"....", ".SE.", "...."}, true, {{2, 2}, {2, 3}}},
      {"the top row links through the ring above",
       {"S##E", "####"},
       true,
       {{1, 1}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 4}}},
      {"two turns in a walled corridor", {"ooooooo", "oS..ooo", "ooo.ooo", "ooo..Eo", "ooooooo"}, true, {}},
      {"three turns are refused though the corridor is open",
       {"ooooooo", "oS..ooo", "ooo.ooo", "ooo...o", "oooooEo", "ooooooo"},
       false,
       {}},
      {"an open straight line", {"#####", "S...E", "#####"}, true, {}},
      {"a stone blocks the straight line", {"#####", "S.o.E", "#####"}, false, {}},
      {"a tile blocks it the same way", {"#####", "S.#.E", "#####"}, false, {}},
      {"kinds are the caller's business", {"S..E"}, true, {}, 7},
      {"up and to the right: right is tried before up", {"...", ".E.", "S.."}, true, {{3, 1}, {3, 2}, {2, 2}}},
      {"up and to the right, right blocked: up next", {"...", ".E.", "So."}, true, {{3, 1}, {2, 1}, {2, 2}}},
      {"a tile walled in by stones", {"ooo.", "oSo.", "ooo.", "...E"}, false, {}},
  };
  for (const LinkCase& test : cases) {
    SCOPED_TRACE(test.name);
    const tiletest::DrawnBoard board = Draw(test.rows, 1, test.endKind);
    const Linked linked = LinkBoth(board.grid, board.s, board.e);
    ASSERT_EQ(linked.found, test.links);
    // A refused link has an empty path, and front() and back() below need at least one cell.
    if (!test.links) continue;
    EXPECT_EQ(linked.path.front(), board.s);
    EXPECT_EQ(linked.path.back(), board.e);
    EXPECT_LE(TurnsOf(linked.path), 2);
    if (!test.path.empty()) {
      EXPECT_EQ(linked.path, test.path);
    }
  }
}

TEST(MahjongRule, StartEqualToEndIsItsOwnPath) {
  const tiletest::DrawnBoard board = Draw({"#S#"});
  const Linked linked = LinkBoth(board.grid, board.s, board.s);
  EXPECT_TRUE(linked.found);
  // The cell appears once, not as both a start and an end.
  EXPECT_EQ(linked.path, MahjongRule::Path{board.s});
}

TEST(MahjongRule, TurnsCountOnlyAfterTheFirstStep) {
  using D = MahjongRule::MoveDirection;
  // Leaving X is free, going on in the same direction is free, and a change from R to B adds one.
  EXPECT_EQ(MahjongRule::NextTurnCount(0, D::X, D::T), 0);
  EXPECT_EQ(MahjongRule::NextTurnCount(1, D::R, D::R), 1);
  EXPECT_EQ(MahjongRule::NextTurnCount(1, D::R, D::B), 2);
  // The row grows by 3 while the column shrinks by 7, so the packed variant has to cope with
  // differences of opposite sign.
  EXPECT_EQ(MahjongRuleForJob::Distance(Packed({1, 9}), Packed({4, 2})), MahjongRule::Distance({1, 9}, {4, 2}));
}

// The fewest turns from s to e through empty cells, by breadth-first search over (cell, direction).
int FewestTurns(const MahjongGrid& grid, Int2D s, Int2D e) {
  // Far above any real number of turns, yet small enough to add to without overflow. An end that
  // can't be reached returns it and so fails the caller's test for at most 2.
  constexpr int kNone = 1 << 20;
  const Int2D steps[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
  std::vector<int> best(size_t(grid.Rows() * grid.Columns() * 4), kNone);
  std::deque<std::pair<Int2D, int>> queue;  // 0-1 search: going straight costs nothing
  // Four entries per cell, one for each direction of arrival. On a board of 8 columns, cell (1, 2)
  // with direction 3 is (1 * 8 + 2) * 4 + 3 = 43.
  auto index = [&](Int2D cell, int dir) { return size_t((cell.r * grid.Columns() + cell.c) * 4 + dir); };
  // All four directions start at no cost, which makes the first step free just as it is in the
  // rule.
  for (int d = 0; d < 4; ++d) {
    best[index(s, d)] = 0;
    queue.emplace_back(s, d);
  }
  int answer = kNone;
  while (!queue.empty()) {
    const auto [cell, dir] = queue.front();
    queue.pop_front();
    const int turns = best[index(cell, dir)];
    for (int d = 0; d < 4; ++d) {
      const Int2D next{cell.r + steps[d].r, cell.c + steps[d].c};
      if (next.r < 0 || next.c < 0 || next.r >= grid.Rows() || next.c >= grid.Columns()) continue;
      const int cost = turns + (d == dir ? 0 : 1);
      // The end has to be tested before the check for empty cells, because it holds a tile itself.
      // The search doesn't go on through it.
      if (next == e) {
        answer = std::min(answer, cost);
        continue;
      }
      // Only a strictly cheaper arrival is queued again, which is also what makes the loop end.
      if (grid.At(next) != 0 || cost >= best[index(next, d)]) continue;
      best[index(next, d)] = cost;
      // Free steps go to the front and turns to the back, so cheaper cells are taken first.
      if (d == dir)
        queue.emplace_front(next, d);
      else
        queue.emplace_back(next, d);
    }
  }
  return answer;
}

// The search, and the generator's quick answer, against a plain search for the fewest turns.
TEST(MahjongRule, AgreesWithBreadthFirstSearchOnRandomBoards) {
  // A fixed seed gives the same boards on every run, so a reported round can be repeated.
  std::mt19937 random(20261229);
  int links = 0;
  for (int round = 0; round < 300; ++round) {
    MahjongGrid grid(7, 8);
    std::vector<Int2D> tiles;
    // Between 20 and 79 percent of the inner cells are filled, so both open and crowded boards
    // occur. The outer ring stays empty.
    const int density = 20 + int(random() % 60);
    for (int r = 1; r < 6; ++r)
      for (int c = 1; c < 7; ++c)
        if (int(random() % 100) < density) {
          grid.At(r, c) = random() % 4 == 0 ? MahjongGrid::kStone : 1;
          if (grid.At(r, c) == 1) tiles.push_back({r, c});
        }
    for (size_t i = 0; i + 1 < tiles.size(); i += 2) {
      const Int2D s = tiles[i];
      // Picks a tile later in the list than s: with 5 tiles and i = 2 the index is 3 or 4. The
      // loop condition keeps the divisor at 1 or more.
      const Int2D e = tiles[(i + 1 + random() % (tiles.size() - 1 - i)) % tiles.size()];
      if (s == e) continue;
      const bool expected = FewestTurns(grid, s, e) <= 2;
      MahjongRule::Path path;
      ASSERT_EQ(MahjongRule::Search(path, grid, s, e), expected) << "round " << round;
      ASSERT_EQ(MahjongRuleForJob::CanLink(JobBoardOf(grid), Packed(s), Packed(e)), expected) << "round " << round;
      if (!expected) continue;
      ++links;
      // The path needs only to stay within the limit; it need not have the fewest turns.
      ASSERT_LE(TurnsOf(path), 2);
      // The first and last cells are skipped because they are the two tiles being linked.
      for (size_t k = 1; k + 1 < path.size(); ++k)
        ASSERT_EQ(grid.At(path[k]), 0) << "the link crosses a tile or a stone";
      for (size_t k = 1; k < path.size(); ++k)
        ASSERT_EQ(MahjongRule::Distance(path[k - 1], path[k]), 1) << "the path jumps";
    }
  }
  EXPECT_GT(links, 100);  // the boards were not all blocked
}

}  // namespace
