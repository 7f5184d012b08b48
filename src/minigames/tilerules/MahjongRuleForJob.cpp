/*
 * Applies the link rule to a job's board, whose cells are packed into unsigned values. The
 * step-by-step search goes through the LinkSearch template by way of JobShape, while CanLink
 * answers yes or no by comparing straight runs and builds no path. The placement code asks CanLink
 * first and runs the search on the candidates that remain. The functions keep no shared state and
 * only read the board, so attempts on different threads can call them at once.
 */
#include "minigames/tilerules/MahjongRuleForJob.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "minigames/tilerules/LinkSearch.h"

namespace minigames {

namespace {

struct JobShape {
  using Cell = uint32_t;
  using Grid = MahjongJobOutput;
  // Row in the low byte, column in the next, as TwoBytesIntoUInt packs them.
  static int Row(uint32_t cell) { return int(cell & 0xFFu); }
  static int Col(uint32_t cell) { return int((cell >> 8) & 0xFFu); }
  static int Rows(const MahjongJobOutput& grid) { return grid.RowSize; }
  static int Cols(const MahjongJobOutput& grid) { return grid.ColSize; }
  static bool IsEmpty(const MahjongJobOutput& grid, uint32_t cell) { return grid.GetGridData(cell) == 0; }
  static uint32_t Right(uint32_t cell) { return GetRightIndex(cell); }
  static uint32_t Left(uint32_t cell) { return GetLeftIndex(cell); }
  static uint32_t Top(uint32_t cell) { return GetTopIndex(cell); }
  static uint32_t Bottom(uint32_t cell) { return GetBottomIndex(cell); }
  static int Distance(uint32_t a, uint32_t b) { return MahjongRuleForJob::Distance(a, b); }
};

using Rule = detail::LinkSearch<JobShape>;

}  // namespace

bool MahjongRuleForJob::Search(const MahjongJobOutput& output, uint32_t s, uint32_t e) {
  // The path is scratch space here: the caller learns only whether a link exists. Reserving 64
  // cells spares most regrowth, and a longer path still fits.
  Path path;
  path.reserve(64);
  return Search(path, output, s, e, 0, MoveDirection::X);
}

// A link of at most two turns is a run from s to some cell a, a straight line from a to b, and a
// run from b to e. So it is enough to collect the cells each end reaches directly and look for a
// clear line between one of each.
bool MahjongRuleForJob::CanLink(const MahjongJobOutput& output, uint32_t s, uint32_t e) {
  const int rows = output.RowSize;
  const int cols = output.ColSize;
  const int sr = JobShape::Row(s), sc = JobShape::Col(s), er = JobShape::Row(e), ec = JobShape::Col(e);
  if (sr == er && sc == ec) return true;
  auto blocked = [&](int r, int c) { return output.GetGridData(r, c) != 0; };

  // The cells one straight run reaches from a tile, the tile itself included.
  struct Run {
    std::array<uint16_t, 512> cells{};  // a row and a column of at most 256 cells
    int count = 0;
  };
  auto runsFrom = [&](int r0, int c0, Run& run) {
    // The tile itself goes in first, although it is occupied, so that links with fewer turns are
    // covered by the same comparison.
    run.cells[size_t(run.count++)] = uint16_t(r0 << 8 | c0);
    constexpr int kSteps[4][2] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};
    for (const auto& step : kSteps)
      for (int r = r0 + step[0], c = c0 + step[1]; r >= 0 && c >= 0 && r < rows && c < cols && !blocked(r, c);
           r += step[0], c += step[1])
        if (run.count < int(run.cells.size())) run.cells[size_t(run.count++)] = uint16_t(r << 8 | c);
  };
  Run fromS, fromE;
  runsFrom(sr, sc, fromS);
  runsFrom(er, ec, fromE);

  // a and b joined by a straight run whose inner cells are all empty.
  auto clearBetween = [&](int ar, int ac, int br, int bc) {
    if (ar == br) {
      // Both ends are left out because they may be the two tiles themselves. Neighbouring cells,
      // or a equal to b, leave nothing to check and count as joined.
      for (int c = std::min(ac, bc) + 1; c < std::max(ac, bc); ++c)
        if (blocked(ar, c)) return false;
      return true;
    }
    if (ac == bc) {
      for (int r = std::min(ar, br) + 1; r < std::max(ar, br); ++r)
        if (blocked(r, ac)) return false;
      return true;
    }
    return false;
  };
  for (int i = 0; i < fromS.count; ++i) {
    const int ar = fromS.cells[size_t(i)] >> 8, ac = fromS.cells[size_t(i)] & 0xFF;
    for (int j = 0; j < fromE.count; ++j) {
      const int br = fromE.cells[size_t(j)] >> 8, bc = fromE.cells[size_t(j)] & 0xFF;
      // With (1,1) and (1,3) around a stone at (1,2), the direct line is blocked; but the runs
      // upwards reach (0,1) and (0,3), and if (0,2) is empty the tiles link with two turns.
      if ((ar == br || ac == bc) && clearBetween(ar, ac, br, bc)) return true;
    }
  }
  return false;
}

bool MahjongRuleForJob::Search(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                               MoveDirection moveDirection) {
  return Rule::Search(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryR(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryR(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryL(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryL(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryT(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryT(path, output, s, e, turnCount, moveDirection);
}

bool MahjongRuleForJob::TryB(Path& path, const MahjongJobOutput& output, uint32_t s, uint32_t e, int turnCount,
                             MoveDirection moveDirection) {
  return Rule::TryB(path, output, s, e, turnCount, moveDirection);
}

int MahjongRuleForJob::NextTurnCount(int turnCount, MoveDirection moveDirection, MoveDirection nextMoveDirection) {
  return Rule::NextTurnCount(turnCount, moveDirection, nextMoveDirection);
}

int MahjongRuleForJob::Distance(uint32_t a, uint32_t b) {
  // Converted to int before subtracting, as an unsigned 1 - 4 would wrap around instead of giving
  // -3.
  const int dr = std::abs(int(a & 0xFFu) - int(b & 0xFFu));
  const int dc = std::abs(int((a >> 8) & 0xFFu) - int((b >> 8) & 0xFFu));
  return dr + dc;
}

}  // namespace minigames
