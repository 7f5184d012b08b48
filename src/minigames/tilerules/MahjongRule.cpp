/*
 * Answers whether two cells of a MahjongGrid link, and by which path, by handing each search call
 * to the LinkSearch template. GridShape tells that template how to read the grid and step between
 * Int2D cells, so the search itself is not written here. The job's rule instantiates the same
 * template for packed cells; a change to the template therefore affects both.
 */
#include "minigames/tilerules/MahjongRule.h"

#include <cstdlib>

#include "minigames/tilerules/LinkSearch.h"

namespace minigames {

namespace {

struct GridShape {
  using Cell = Int2D;
  using Grid = MahjongGrid;
  static int Row(Int2D cell) { return cell.r; }
  static int Col(Int2D cell) { return cell.c; }
  static int Rows(const MahjongGrid& grid) { return grid.Rows(); }
  static int Cols(const MahjongGrid& grid) { return grid.Columns(); }
  // Stones and tiles alike count as occupied. The cell must be on the grid, or the checked access
  // throws.
  static bool IsEmpty(const MahjongGrid& grid, Int2D cell) { return grid.At(cell) == MahjongGrid::kEmpty; }
  static Int2D Right(Int2D cell) { return cell.R(); }
  static Int2D Left(Int2D cell) { return cell.L(); }
  static Int2D Top(Int2D cell) { return cell.T(); }
  static Int2D Bottom(Int2D cell) { return cell.B(); }
  static int Distance(Int2D a, Int2D b) { return MahjongRule::Distance(a, b); }
};

using Rule = detail::LinkSearch<GridShape>;

}  // namespace

bool MahjongRule::Search(Path& path, const MahjongGrid& grid, Int2D s, Int2D e) {
  // Starts with no turns used and X, which stands for no direction yet, so that the first step is
  // free.
  return Search(path, grid, s, e, 0, MoveDirection::X);
}

bool MahjongRule::Search(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount,
                         MoveDirection moveDirection) {
  return Rule::Search(path, grid, s, e, turnCount, moveDirection);
}

bool MahjongRule::TryR(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount,
                       MoveDirection moveDirection) {
  return Rule::TryR(path, grid, s, e, turnCount, moveDirection);
}

bool MahjongRule::TryL(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount,
                       MoveDirection moveDirection) {
  return Rule::TryL(path, grid, s, e, turnCount, moveDirection);
}

bool MahjongRule::TryT(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount,
                       MoveDirection moveDirection) {
  return Rule::TryT(path, grid, s, e, turnCount, moveDirection);
}

bool MahjongRule::TryB(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount,
                       MoveDirection moveDirection) {
  return Rule::TryB(path, grid, s, e, turnCount, moveDirection);
}

int MahjongRule::NextTurnCount(int turnCount, MoveDirection moveDirection, MoveDirection nextMoveDirection) {
  return Rule::NextTurnCount(turnCount, moveDirection, nextMoveDirection);
}

int MahjongRule::Distance(Int2D a, Int2D b) {
  // Row and column steps added, obstacles ignored: (1,2) to (4,0) gives 3 + 2 = 5.
  return std::abs(a.r - b.r) + std::abs(a.c - b.c);
}

}  // namespace minigames
