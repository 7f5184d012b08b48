#pragma once

// Small boards drawn as text for the tile game's tests, and the replay that clears a generated board.
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/tilerules/IMahjongBlock.h"
#include "minigames/tilerules/MahjongGrid.h"
#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongRule.h"

namespace tiletest {

using minigames::Int2D;
using minigames::MahjongGrid;

// A layout drawn as rows: '#' a tile, 'o' a stone, '.' empty, 'S' and 'E' the two tiles of a link. The
// grid gets the empty ring, so layout cell (r, c) is grid cell (r + 1, c + 1).
struct DrawnBoard {
  MahjongGrid grid;
  Int2D s = Int2D::Empty();
  Int2D e = Int2D::Empty();
};

inline DrawnBoard Draw(const std::vector<std::string_view>& rows, int32_t startKind = 1, int32_t endKind = 1) {
  DrawnBoard board;
  const int columns = rows.empty() ? 0 : int(rows.front().size());
  board.grid = MahjongGrid(int(rows.size()) + 2, columns + 2);
  for (int r = 0; r < int(rows.size()); ++r)
    for (int c = 0; c < columns; ++c) {
      const Int2D cell{r + 1, c + 1};
      switch (rows[size_t(r)].at(size_t(c))) {
        case '#':
          board.grid.At(cell) = 1;
          break;
        case 'o':
          board.grid.At(cell) = MahjongGrid::kStone;
          break;
        case 'S':
          board.grid.At(cell) = startKind;
          board.s = cell;
          break;
        case 'E':
          board.grid.At(cell) = endKind;
          board.e = cell;
          break;
        default:
          break;
      }
    }
  return board;
}

// The tiles of a drawn layout for the generator: every '#' a tile position, 'o' a stone.
struct DrawnBlocks {
  std::vector<minigames::DummyMahjongBlock> dummies;
  minigames::MahjongBlockArray blocks;
};

inline DrawnBlocks DrawBlocks(const std::vector<std::string_view>& rows) {
  DrawnBlocks drawn;
  drawn.blocks.rows = int(rows.size());
  drawn.blocks.columns = rows.empty() ? 0 : int(rows.front().size());
  for (std::string_view row : rows)
    for (char cell : row)
      drawn.dummies.emplace_back(cell == '#' ? 1 : cell == 'o' ? MahjongGrid::kStone : 0);
  for (const auto& dummy : drawn.dummies)
    drawn.blocks.blocks.push_back(&dummy);
  return drawn;
}

// Clears a generated board from the last placed pair to the first: every pair holds two tiles of one
// kind that link on the board of that moment, and nothing but stones is left at the end.
inline ::testing::AssertionResult ClearsInReverse(MahjongGrid grid, const minigames::MahjongSolution& solution) {
  for (auto pair = solution.rbegin(); pair != solution.rend(); ++pair) {
    const auto [a, b] = *pair;
    const int32_t kind = grid.At(a);
    if (kind == 0 || kind == MahjongGrid::kStone || grid.At(b) != kind)
      return ::testing::AssertionFailure() << "pair " << a.ToString() << "-" << b.ToString() << " is not two alike";
    minigames::MahjongRule::Path path;
    if (!minigames::MahjongRule::Search(path, grid, a, b))
      return ::testing::AssertionFailure() << "pair " << a.ToString() << "-" << b.ToString() << " does not link";
    grid.At(a) = 0;
    grid.At(b) = 0;
  }
  for (int32_t v : grid.Cells())
    if (v != 0 && v != MahjongGrid::kStone) return ::testing::AssertionFailure() << "tiles are left on the board";
  return ::testing::AssertionSuccess();
}

}  // namespace tiletest
