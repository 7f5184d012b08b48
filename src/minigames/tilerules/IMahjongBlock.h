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

// A stand-in tile for the generator's developer check.
class DummyMahjongBlock : public IMahjongBlock {
 public:
  explicit DummyMahjongBlock(int32_t blockId = 0) : blockId_(blockId) {}
  int32_t BlockId() const override { return blockId_; }
  void SetBlockId(int32_t blockId) { blockId_ = blockId; }
  bool IsMarkToBeRemoved() const override { return false; }

 private:
  int32_t blockId_;
};

// The tiles of a stage layout, rows first, row-major; no ring.
struct MahjongBlockArray {
  int rows = 0;
  int columns = 0;
  std::vector<const IMahjongBlock*> blocks;

  const IMahjongBlock* At(int r, int c) const { return blocks.at(size_t(r) * columns + c); }
};

}  // namespace minigames
