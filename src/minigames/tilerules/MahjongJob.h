#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "minigames/tilerules/IMahjongBlock.h"
#include "minigames/tilerules/Int2D.h"
#include "minigames/tilerules/MahjongGrid.h"

namespace minigames {

// The solvable-board generator. It fills the tile positions pair by pair, each new pair placed so
// that its two tiles link on the board of that moment; removing the pairs in reverse order of
// placement then always works. One attempt is decided by its 32-bit seed, which seeds the attempt's own
// 32-bit Mersenne twister (std::mt19937, drawn through core::UniformIndex, so a seed gives the same board
// on every platform); a batch runs several attempts on worker threads and the lowest index that
// succeeds wins, whatever the thread count.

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
  // Each block's kind goes to its cell inside the ring (0 when marked for removal); the ring stays
  // empty. False, and the record left as it was, when the layout and its ring exceed 256 cells.
  bool CreateGridData(const MahjongBlockArray& blocks);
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

using MahjongSolution = std::vector<std::pair<Int2D, Int2D>>;

// The job: attempt i reads the shared input and input i and writes only output i.
struct MahjongJob {
  std::span<const MahjongJobInputShared> InputShared;
  std::span<const MahjongJobInput> InputArray;
  std::span<MahjongJobOutput> OutputArray;

  void Execute(int index) const;
  void TryFindSolvableGridData(int index) const;

  // The placement rule, shared by the generator and the scene's shuffle. Every cell of the board
  // holding 1 is a tile position; the pair kinds are shuffled with the seed's generator and placed one
  // pair at a time, the most enclosed position first, its partner the first position in shuffled order
  // that links with it on the board of that moment. Positions beyond twice the kinds stay empty. False
  // when some pair finds no partner or there are too few positions; the board is then half filled.
  static bool PlacePairs(MahjongJobOutput& board, std::vector<int32_t> pairKinds, int32_t seed);
  // The same over the scene's grid: on success the grid holds the kinds and the solution the pairs in
  // placement order; on failure both are left as they were.
  static bool PlacePairs(MahjongGrid& grid, std::vector<int32_t> pairKinds, int32_t seed, MahjongSolution& solution);

  // The winning record in the scene's shapes.
  static MahjongSolution SolutionOf(const MahjongJobOutput& output);
  static MahjongGrid GridOf(const MahjongJobOutput& output);
};

// The worker threads of the generator: a small pool of its own, started on first use. The calling
// thread hands out a batch and waits until every index has run.
class MahjongJobWorkers {
 public:
  static int Count();
  // Tests and the benchmark pick the pool size; 0 goes back to one thread per core but the caller's.
  static void SetCount(int workers);
  static void ParallelFor(int count, const std::function<void(int)>& body);
};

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

  // The developer check of the worker threads: a 3 x 3 ring of eight tiles around a stone, one batch
  // of five attempts with two kinds (only the first attempt gets a drawn seed), described line by line.
  static std::vector<std::string> StartLog();
};

}  // namespace minigames
