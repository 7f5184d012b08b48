#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace minigames {

// A cell of the tile game's playing grid: row first, then column.
struct Int2D {
  int32_t r = 0;
  int32_t c = 0;

  // No cell at all.
  static constexpr Int2D Empty() { return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min()}; }

  constexpr Int2D R() const { return {r, c + 1}; }
  constexpr Int2D L() const { return {r, c - 1}; }
  constexpr Int2D T() const { return {r - 1, c}; }
  constexpr Int2D B() const { return {r + 1, c}; }

  constexpr bool Equals(Int2D other) const { return r == other.r && c == other.c; }
  friend constexpr bool operator==(Int2D, Int2D) = default;

  // "(r,c)".
  std::string ToString() const { return "(" + std::to_string(r) + "," + std::to_string(c) + ")"; }
};

}  // namespace minigames
