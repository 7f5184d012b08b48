#pragma once

#include <cstdint>
#include <vector>

namespace minigames {

// What the board generator reads of a tile: its kind (0 empty, 1..K, the stone value) and whether it is
// on its way out, in which case its cell counts as empty.
class IMahjongBlock {
 public:
  virtual ~IMahjongBlock() = default;
  virtual int32_t BlockId() const = 0;
  virtual bool IsMarkToBeRemoved() const = 0;
};

// The tiles of a stage layout, rows first, row-major; no ring.
struct MahjongBlockArray {
  int rows = 0;
  int columns = 0;
  std::vector<const IMahjongBlock*> blocks;

  const IMahjongBlock* At(int r, int c) const { return blocks.at(size_t(r) * columns + c); }
};

}  // namespace minigames
