#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "minigames/tilerules/Int2D.h"

namespace minigames {

// The tile game's playing grid: the stage layout with one empty ring of cells around it, so that a
// link can run around the outside. 0 is an empty cell, 1..K a tile kind, kStone a stone; a tile marked
// for removal is stored as 0. Rows first, row-major.
class MahjongGrid {
 public:
  static constexpr int32_t kEmpty = 0;
  static constexpr int32_t kStone = std::numeric_limits<int32_t>::max();

  MahjongGrid() = default;
  MahjongGrid(int rows, int columns) : rows_(rows), columns_(columns), cells_(size_t(rows) * columns, kEmpty) {}

  int Rows() const { return rows_; }
  int Columns() const { return columns_; }
  bool IsEmpty() const { return cells_.empty(); }

  // Cells outside the grid are a caller's error and fail on the bounds check.
  int32_t At(int r, int c) const { return cells_.at(Index(r, c)); }
  int32_t& At(int r, int c) { return cells_.at(Index(r, c)); }
  int32_t At(Int2D cell) const { return At(cell.r, cell.c); }
  int32_t& At(Int2D cell) { return At(cell.r, cell.c); }

  const std::vector<int32_t>& Cells() const { return cells_; }
  friend bool operator==(const MahjongGrid&, const MahjongGrid&) = default;

 private:
  size_t Index(int r, int c) const {
    return (r < 0 || c < 0 || r >= rows_ || c >= columns_) ? cells_.size() : size_t(r) * columns_ + c;
  }

  int rows_ = 0;
  int columns_ = 0;
  std::vector<int32_t> cells_;
};

}  // namespace minigames
