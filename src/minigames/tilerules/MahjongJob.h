#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "minigames/tilerules/IMahjongBlock.h"
#include "minigames/tilerules/Int2D.h"
#include "minigames/tilerules/MahjongGrid.h"

namespace minigames {

// The solvable-board generator. It fills the tile positions pair by pair, each new pair placed so
// that its two tiles link on the board of that moment; removing the pairs in reverse order of
// placement then always works. One attempt is decided by its 32-bit seed; a batch runs several
// attempts on worker threads and the lowest index that succeeds wins, whatever the thread count.

// The layout shared by every attempt of a batch. Cells are packed as row in bits 0-7, column in bits
// 8-15.
struct MahjongJobInputShared {
  int32_t rowSize = 0;  // layout rows + 2
  int32_t colSize = 0;  // layout columns + 2
  std::array<int32_t, 256> gridData{};
  int32_t BlockBodySpritesLength = 0;  // K, the number of tile kinds

  int32_t RowSize() const { return rowSize; }
  int32_t ColSize() const { return colSize; }
  int32_t GetGridData(int r, int c) const { return gridData.at(size_t(r) * colSize + c); }
  // Every tile position becomes 1 (or 0 when marked for removal); the ring stays empty.
  void CreateGridData(const MahjongBlockArray& blocks);
};

struct MahjongJobInput {
  int32_t Seed = 0;
};

// One attempt's board; all zero when the attempt failed.
struct MahjongJobOutput {
  bool IsValidSolution = false;
  int32_t RowSize = 0;
  int32_t ColSize = 0;
  std::array<int32_t, 256> gridData{};
  std::array<uint32_t, 128> solution{};  // pairs in placement order: first cell low half, second high
  int32_t solutionIndex = 0;

  int32_t SolutionCount() const { return solutionIndex; }
  int32_t GetGridData(int r, int c) const { return gridData.at(size_t(r) * ColSize + c); }
  int32_t GetGridData(uint32_t rc) const;
  void SetGridData(int r, int c, int32_t v) { gridData.at(size_t(r) * ColSize + c) = v; }
  void SetGridData(uint32_t rc, int32_t v);
  void AddSolution(uint32_t s, uint32_t e);
  uint32_t GetSolution(int i) const { return solution.at(size_t(i)); }
};

// Packing of cells and pairs into unsigned values, byte by byte.
uint32_t TwoBytesIntoUInt(uint8_t r, uint8_t c);
std::pair<uint8_t, uint8_t> UIntIntoTwoBytes(uint32_t rc);
uint32_t FourBytesIntoUInt(uint8_t r0, uint8_t c0, uint8_t r1, uint8_t c1);
std::array<uint8_t, 4> UIntIntoFourBytes(uint32_t pair);
uint32_t GetRightIndex(uint32_t rc);
uint32_t GetLeftIndex(uint32_t rc);
uint32_t GetTopIndex(uint32_t rc);
uint32_t GetBottomIndex(uint32_t rc);

// The job: attempt i reads the shared input and input i and writes only output i.
struct MahjongJob {
  std::span<const MahjongJobInputShared> InputShared;
  std::span<const MahjongJobInput> InputArray;
  std::span<MahjongJobOutput> OutputArray;

  void Execute(int index) const;
  void TryFindSolvableGridData(int index) const;
};

using MahjongSolution = std::vector<std::pair<Int2D, Int2D>>;

class MahjongJobTest {
 public:
  // One batch of tryCount attempts with seeds from the game's random generator, finished before it
  // returns. On success: the pairs in placement order (grid coordinates with the ring), the board with
  // its ring and the winning seed; otherwise all three empty and false.
  static bool TryFindSolvableGridDataParallelJobs(int tryCount, int blockBodySpritesLength,
                                                  const MahjongBlockArray& blocks, MahjongSolution& solution,
                                                  MahjongGrid& gridData, int32_t& stageSeed);

  // Attempts per batch: the worker count capped at 4, and 1 below 2 workers.
  static int TryCountPerBatch();
};

}  // namespace minigames
