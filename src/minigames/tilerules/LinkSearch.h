#pragma once

#include <array>
#include <cstdlib>
#include <vector>

#include "minigames/tilerules/MahjongRule.h"

namespace minigames::detail {

// The one link search behind both rule classes. A Shape says how its grid stores cells and how a cell
// names its row, column and neighbours; the search itself is written once here, so the scene's rule and
// the generator's rule cannot drift apart.
//
// Shape provides: Cell, Grid, Row(cell), Col(cell), Rows(grid), Cols(grid), IsEmpty(grid, cell),
// Right/Left/Top/Bottom(cell), Distance(a, b).
template <class Shape>
class LinkSearch {
 public:
  using Cell = typename Shape::Cell;
  using Grid = typename Shape::Grid;
  using Path = std::vector<Cell>;
  using Dir = MahjongRule::MoveDirection;

  static bool Search(Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    // A cell is entered only within the turn limit; a non-empty cell only when it is the end.
    if (turnCount > kMaxTurns) return false;
    if (moveDirection != Dir::X && !Shape::IsEmpty(grid, s) && s != e) return false;
    path.push_back(s);
    if (s == e) return true;

    // Steps towards e first, then away from it; each group keeps the order right, left, up, down.
    struct Step {
      Dir dir;
      int distance;
    };
    std::array<Step, 4> steps{{{Dir::R, Shape::Distance(Shape::Right(s), e)},
                               {Dir::L, Shape::Distance(Shape::Left(s), e)},
                               {Dir::T, Shape::Distance(Shape::Top(s), e)},
                               {Dir::B, Shape::Distance(Shape::Bottom(s), e)}}};
    for (size_t i = 1; i < steps.size(); ++i)  // insertion sort: stable, and four entries at most
      for (size_t j = i; j > 0 && steps[j].distance < steps[j - 1].distance; --j)
        std::swap(steps[j], steps[j - 1]);

    for (const Step& step : steps)
      if (Try(step.dir, path, grid, s, e, turnCount, moveDirection)) return true;
    path.pop_back();
    return false;
  }

  static bool Try(Dir dir, Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    switch (dir) {
      case Dir::R:
        return TryR(path, grid, s, e, turnCount, moveDirection);
      case Dir::L:
        return TryL(path, grid, s, e, turnCount, moveDirection);
      case Dir::T:
        return TryT(path, grid, s, e, turnCount, moveDirection);
      case Dir::B:
        return TryB(path, grid, s, e, turnCount, moveDirection);
      case Dir::X:
        break;
    }
    return false;
  }

  static bool TryR(Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    if (moveDirection == Dir::L || Shape::Col(s) >= Shape::Cols(grid) - 1) return false;
    return Enter(path, grid, Shape::Right(s), e, turnCount, moveDirection, Dir::R);
  }
  static bool TryL(Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    if (Shape::Col(s) == 0 || moveDirection == Dir::R) return false;
    return Enter(path, grid, Shape::Left(s), e, turnCount, moveDirection, Dir::L);
  }
  static bool TryT(Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    if (Shape::Row(s) == 0 || moveDirection == Dir::B) return false;
    return Enter(path, grid, Shape::Top(s), e, turnCount, moveDirection, Dir::T);
  }
  static bool TryB(Path& path, const Grid& grid, Cell s, Cell e, int turnCount, Dir moveDirection) {
    if (moveDirection == Dir::T || Shape::Row(s) >= Shape::Rows(grid) - 1) return false;
    return Enter(path, grid, Shape::Bottom(s), e, turnCount, moveDirection, Dir::B);
  }

  static int NextTurnCount(int turnCount, Dir moveDirection, Dir nextMoveDirection) {
    return (moveDirection != Dir::X && moveDirection != nextMoveDirection) ? turnCount + 1 : turnCount;
  }

 private:
  static constexpr int kMaxTurns = 2;  // three straight segments

  static bool Enter(Path& path, const Grid& grid, Cell next, Cell e, int turnCount, Dir moveDirection, Dir step) {
    for (const Cell& onPath : path)  // no global visited set: only the current path is off limits
      if (onPath == next) return false;
    return Search(path, grid, next, e, NextTurnCount(turnCount, moveDirection, step), step);
  }
};

}  // namespace minigames::detail
