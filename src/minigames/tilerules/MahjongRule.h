#pragma once

#include <vector>

#include "minigames/tilerules/Int2D.h"
#include "minigames/tilerules/MahjongGrid.h"

namespace minigames {

// The tile game's link rule: two tiles link when a line of at most three straight segments (two
// turns) joins them through empty cells. The rule does not look at kinds; which tiles may be paired is
// the caller's test. The search is depth first in a fixed order (towards the end cell first, right,
// left, up, down), so the path found is the first in that order, not the shortest.
class MahjongRule {
 public:
  enum class MoveDirection { X = 0, R = 1, L = 2, T = 3, B = 4 };
  using Path = std::vector<Int2D>;  // a stack: the start cell first, the end cell last

  // True when s and e link; the path then holds every cell of the link, straight runs included. A
  // failed search leaves the path as it was.
  static bool Search(Path& path, const MahjongGrid& grid, Int2D s, Int2D e);
  static bool Search(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount, MoveDirection moveDirection);

  // One step into a neighbour, refused backwards, off the grid or onto the path.
  static bool TryR(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount, MoveDirection moveDirection);
  static bool TryL(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount, MoveDirection moveDirection);
  static bool TryT(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount, MoveDirection moveDirection);
  static bool TryB(Path& path, const MahjongGrid& grid, Int2D s, Int2D e, int turnCount, MoveDirection moveDirection);

  // The first step never counts as a turn.
  static int NextTurnCount(int turnCount, MoveDirection moveDirection, MoveDirection nextMoveDirection);
  static int Distance(Int2D a, Int2D b);
};

}  // namespace minigames
