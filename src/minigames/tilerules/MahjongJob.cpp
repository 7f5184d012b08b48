/*
 * Fills a tile layout with linkable pairs by trying several seeds in parallel. The batch copies
 * the layout into one shared record, draws a seed per attempt and hands the indexes to a pool of
 * threads that is built on first use. Each attempt works on a board of its own and writes its own
 * output slot, so attempts need no lock between them. Once the last index has run, the batch scans
 * the outputs in index order and unpacks the first valid one into a grid and a pair list. A
 * process-wide mutex keeps batches from overlapping.
 */
#include "minigames/tilerules/MahjongJob.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "minigames/tilerules/MahjongRuleForJob.h"

namespace minigames {

namespace {

constexpr int32_t kTilePosition = 1;  // how the layout marks a cell the generator must fill
// Matches the fixed 256-entry gridData arrays, ring included.
constexpr size_t kMaxCells = 256;
constexpr int kMaxTryCountPerBatch = 4;

// An attempt's own generator: a 32-bit Mersenne twister seeded with the attempt's seed, its draws
// taken through core::UniformIndex so that a seed gives the same board on every platform.
using AttemptRandom = std::mt19937;

AttemptRandom RandomOf(int32_t seed) {
  // The cast keeps the bit pattern, so negative seeds are distinct seeds too: -1 becomes
  // 4294967295.
  return AttemptRandom(static_cast<uint32_t>(seed));
}

uint8_t RowOf(uint32_t rc) {
  return uint8_t(rc & 0xFFu);
}
uint8_t ColOf(uint32_t rc) {
  return uint8_t((rc >> 8) & 0xFFu);
}

// How many of the four neighbours are empty; tile positions not yet filled count as empty.
int OpenScore(const MahjongJobOutput& board, uint32_t rc) {
  // The position must lie inside the ring: from row 0 the packed neighbour above would wrap to row
  // 255.
  return int(board.GetGridData(GetRightIndex(rc)) == 0) + int(board.GetGridData(GetLeftIndex(rc)) == 0) +
         int(board.GetGridData(GetTopIndex(rc)) == 0) + int(board.GetGridData(GetBottomIndex(rc)) == 0);
}

// The position with the fewest open neighbours, the earliest in the list on a tie.
size_t CalculateLowestOpenScoreBlock(const MahjongJobOutput& board, const std::vector<uint32_t>& cells) {
  // An empty list also gives 0, so the caller must make sure there is a position left before using
  // the result as an index.
  size_t best = 0;
  int bestScore = std::numeric_limits<int>::max();
  for (size_t i = 0; i < cells.size(); ++i) {
    const int score = OpenScore(board, cells[i]);
    if (score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

int CountTilePositions(const MahjongJobOutput& board) {
  int n = 0;
  for (int r = 0; r < board.RowSize; ++r)
    for (int c = 0; c < board.ColSize; ++c)
      if (board.GetGridData(r, c) == kTilePosition) ++n;
  return n;
}

// The generator's worker threads. Indexes are handed out one at a time; the batch's caller waits for
// the last one and receives the first exception a worker met.
class WorkerPool {
 public:
  explicit WorkerPool(int workers) {
    // The threads start in the constructor body, when the mutex, the conditions and the counters
    // they use already exist.
    threads_.reserve(size_t(workers));
    for (int i = 0; i < workers; ++i)
      threads_.emplace_back([this] { Run(); });
  }
  ~WorkerPool() {
    {
      // Set under the mutex so that a worker cannot miss it between testing its wait condition and
      // going to sleep.
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
      thread.join();
  }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Size() const { return int(threads_.size()); }

  void ParallelFor(int count, const std::function<void(int)>& body) {
    if (count <= 0) return;
    std::unique_lock lock(mutex_);
    // Only the address is kept. That is enough because this call does not return before the last
    // index has finished, and the pointer is cleared before the caller's function can go away.
    body_ = &body;
    count_ = count;
    next_ = 0;
    // Counts unfinished indexes, while next_ counts those handed out. With three indexes, next_
    // may already be 3 while remaining_ is still 2, and the batch must go on waiting.
    remaining_ = count;
    failure_ = nullptr;
    work_.notify_all();
    done_.wait(lock, [this] { return remaining_ == 0; });
    body_ = nullptr;
    // Rethrown on the calling thread; the exchange also empties the member, so the pool does not
    // hold on to the exception.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      // The lock is held whenever the condition is tested, so two workers cannot take the same
      // index. Workers sleep both between batches (no body) and when the current batch has no
      // index left.
      work_.wait(lock, [this] { return stop_ || (body_ && next_ < count_); });
      if (stop_) return;
      const int index = next_++;
      const std::function<void(int)>* body = body_;
      // The body runs unlocked; otherwise the attempts would run one after another.
      lock.unlock();
      std::exception_ptr failure;
      try {
        (*body)(index);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      if (failure && !failure_) failure_ = failure;
      // Reached after a failed body as well, since the caller would otherwise wait forever.
      if (--remaining_ == 0) done_.notify_one();
    }
  }

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  const std::function<void(int)>* body_ = nullptr;
  int count_ = 0;
  int next_ = 0;
  int remaining_ = 0;
  std::exception_ptr failure_;
  bool stop_ = false;
};

int DefaultWorkerCount() {
  // The standard allows 0 for an unknown core count; that gives -1 below and is raised to 1. Eight
  // cores give seven workers.
  const int cores = int(std::thread::hardware_concurrency());
  return std::max(1, cores - 1);  // the main thread waits on its own core
}

struct Workers {
  std::mutex mutex;
  // 0 means the default count.
  int wanted = 0;
  std::unique_ptr<WorkerPool> pool;

  // Call with the mutex held. A changed count takes effect here, at the next batch, not in
  // SetCount.
  WorkerPool& Pool() {
    const int size = wanted > 0 ? wanted : DefaultWorkerCount();
    if (!pool || pool->Size() != size) {
      // The old pool goes first: its destructor joins its threads, so two pools never run side by
      // side.
      pool.reset();
      pool = std::make_unique<WorkerPool>(size);
    }
    return *pool;
  }
};

Workers& TheWorkers() {
  // Built on first use; at program exit its destruction joins the worker threads.
  static Workers workers;
  return workers;
}

}  // namespace

// Packing ---------------------------------------------------------------------------------------------

uint32_t TwoBytesIntoUInt(uint8_t r, uint8_t c) {
  // Row 3, column 5 gives 3 + 5 * 256 = 1283.
  return uint32_t(r) | (uint32_t(c) << 8);
}

std::pair<uint8_t, uint8_t> UIntIntoTwoBytes(uint32_t rc) {
  return {RowOf(rc), ColOf(rc)};
}

uint32_t FourBytesIntoUInt(uint8_t r0, uint8_t c0, uint8_t r1, uint8_t c1) {
  // The low half equals the packed first cell, the high half the packed second: (1,2) and (3,4)
  // give 0x04030201.
  return uint32_t(r0) | (uint32_t(c0) << 8) | (uint32_t(r1) << 16) | (uint32_t(c1) << 24);
}

std::array<uint8_t, 4> UIntIntoFourBytes(uint32_t pair) {
  return {uint8_t(pair & 0xFFu), uint8_t((pair >> 8) & 0xFFu), uint8_t((pair >> 16) & 0xFFu),
          uint8_t((pair >> 24) & 0xFFu)};
}

uint32_t GetRightIndex(uint32_t rc) {
  return TwoBytesIntoUInt(RowOf(rc), uint8_t(ColOf(rc) + 1));
}
uint32_t GetLeftIndex(uint32_t rc) {
  // The cast wraps within the column byte and leaves the row alone: left of (3,0) is (3,255), not
  // a cell of another row. The other three steps wrap likewise, so a step off the low edge shows
  // up as a large coordinate for a bounds test to refuse.
  return TwoBytesIntoUInt(RowOf(rc), uint8_t(ColOf(rc) - 1));
}
uint32_t GetTopIndex(uint32_t rc) {
  return TwoBytesIntoUInt(uint8_t(RowOf(rc) - 1), ColOf(rc));
}
uint32_t GetBottomIndex(uint32_t rc) {
  return TwoBytesIntoUInt(uint8_t(RowOf(rc) + 1), ColOf(rc));
}

// Records ---------------------------------------------------------------------------------------------

bool MahjongJobInputShared::CreateGridData(const MahjongBlockArray& blocks) {
  const int rows = blocks.rows + 2;
  const int cols = blocks.columns + 2;
  // Tested before anything is written. A 14 x 14 layout gives 16 x 16 = 256 cells and fits; 14 x
  // 15 gives 272 and is refused.
  if (blocks.rows < 0 || blocks.columns < 0 || size_t(rows) * size_t(cols) > kMaxCells) return false;
  gridData.fill(0);
  rowSize = rows;
  colSize = cols;
  for (int i = 0; i < blocks.rows; ++i)
    for (int j = 0; j < blocks.columns; ++j) {
      const IMahjongBlock* block = blocks.At(i, j);
      // The shift by one makes room for the ring: in a 3 x 3 layout the first block lands at 1 * 5
      // + 1 = 6. A null block counts as an empty cell.
      gridData.at(size_t(i + 1) * cols + (j + 1)) = (!block || block->IsMarkToBeRemoved()) ? 0 : block->BlockId();
    }
  return true;
}

int32_t MahjongJobOutput::GetGridData(uint32_t rc) const {
  return GetGridData(RowOf(rc), ColOf(rc));
}

void MahjongJobOutput::SetGridData(uint32_t rc, int32_t v) {
  SetGridData(RowOf(rc), ColOf(rc), v);
}

void MahjongJobOutput::AddSolution(uint32_t s, uint32_t e) {
  // The 128 entries suffice for 256 cells; one more would throw before the count moves.
  solution.at(size_t(solutionIndex)) = FourBytesIntoUInt(RowOf(s), ColOf(s), RowOf(e), ColOf(e));
  ++solutionIndex;
}

// Placement -------------------------------------------------------------------------------------------

bool MahjongJob::PlacePairs(MahjongJobOutput& board, std::vector<int32_t> pairKinds, int32_t seed) {
  std::vector<uint32_t> cells;
  cells.reserve(kMaxCells);
  for (int r = 0; r < board.RowSize; ++r)
    for (int c = 0; c < board.ColSize; ++c)
      if (board.GetGridData(r, c) == kTilePosition) {
        // Cleared while collecting, because the marker has the same value as tile kind 1 and would
        // block links as a placed tile does. Stones and other values stay as obstacles.
        board.SetGridData(r, c, 0);
        cells.push_back(TwoBytesIntoUInt(uint8_t(r), uint8_t(c)));
      }
  // Every pair below uses up two positions, so this test also guarantees that the list is not
  // empty when the next first position is chosen.
  if (cells.size() < 2 * pairKinds.size()) return false;

  AttemptRandom random = RandomOf(seed);
  // The draws come in a fixed order, kinds first and then the positions once per pair. Changing
  // that order, or adding a draw, changes the board a seed stands for.
  core::KelmoRandom::Shuffle(pairKinds, random);
  for (const int32_t kind : pairKinds) {
    const size_t firstIndex = CalculateLowestOpenScoreBlock(board, cells);
    const uint32_t first = cells[firstIndex];
    // Removed before the shuffle, as the index holds only for the present order, and so that a
    // position cannot become its own partner.
    cells.erase(cells.begin() + std::ptrdiff_t(firstIndex));
    // Decides the order in which partners are tried, and also which position wins a tie in the
    // next round.
    core::KelmoRandom::Shuffle(cells, random);
    board.SetGridData(first, kind);

    auto partner = cells.end();
    for (auto candidate = cells.begin(); candidate != cells.end(); ++candidate) {
      board.SetGridData(*candidate, kind);
      // CanLink comes first to turn down hopeless candidates without the recursive search; Search
      // has the final say.
      if (MahjongRuleForJob::CanLink(board, first, *candidate) && MahjongRuleForJob::Search(board, first, *candidate)) {
        partner = candidate;
        break;
      }
      // Taken off again, or the rejected tile would stand in the way of the next candidates.
      board.SetGridData(*candidate, 0);
    }
    if (partner == cells.end()) return false;
    // Recorded before the erase, which invalidates the iterator. Both tiles stay on the board, so
    // later pairs must link around them.
    board.AddSolution(first, *partner);
    cells.erase(partner);
  }
  return true;
}

bool MahjongJob::PlacePairs(MahjongGrid& grid, std::vector<int32_t> pairKinds, int32_t seed,
                            MahjongSolution& solution) {
  // Both limits matter: a 1 x 256 grid has few enough cells, but its column count goes beyond the
  // 255 allowed here.
  if (size_t(grid.Rows()) * size_t(grid.Columns()) > kMaxCells || grid.Rows() > 255 || grid.Columns() > 255)
    return false;
  // Placement runs on a copy, so a failure halfway does not reach the caller's grid.
  MahjongJobOutput board;
  board.RowSize = grid.Rows();
  board.ColSize = grid.Columns();
  std::copy(grid.Cells().begin(), grid.Cells().end(), board.gridData.begin());
  if (!PlacePairs(board, std::move(pairKinds), seed)) return false;
  grid = GridOf(board);
  solution = SolutionOf(board);
  return true;
}

MahjongSolution MahjongJob::SolutionOf(const MahjongJobOutput& output) {
  MahjongSolution pairs;
  pairs.reserve(size_t(output.SolutionCount()));
  for (int i = 0; i < output.SolutionCount(); ++i) {
    const auto [r0, c0, r1, c1] = UIntIntoFourBytes(output.GetSolution(i));
    pairs.emplace_back(Int2D{r0, c0}, Int2D{r1, c1});
  }
  return pairs;
}

MahjongGrid MahjongJob::GridOf(const MahjongJobOutput& output) {
  MahjongGrid grid(output.RowSize, output.ColSize);
  for (int r = 0; r < output.RowSize; ++r)
    for (int c = 0; c < output.ColSize; ++c)
      grid.At(r, c) = output.GetGridData(r, c);
  return grid;
}

// The job ---------------------------------------------------------------------------------------------

void MahjongJob::Execute(int index) const {
  TryFindSolvableGridData(index);
}

void MahjongJob::TryFindSolvableGridData(int index) const {
  const MahjongJobInputShared& shared = InputShared[0];
  MahjongJobOutput& result = OutputArray[size_t(index)];
  MahjongJobOutput board;
  board.RowSize = shared.RowSize();
  board.ColSize = shared.ColSize();
  board.gridData = shared.gridData;

  const int n = CountTilePositions(board);
  const int kinds = shared.BlockBodySpritesLength;
  // Without a kind the modulo below would divide by zero. A layout with no tile positions passes
  // and succeeds with no pairs.
  if (n % 2 != 0 || (n > 0 && kinds < 1)) {  // the batch logs the odd count once, on its own thread
    result = MahjongJobOutput{};
    return;
  }
  std::vector<int32_t> pairKinds(size_t(n / 2));
  for (size_t i = 0; i < pairKinds.size(); ++i)
    pairKinds[i] = int32_t(i % size_t(kinds)) + 1;
  if (!PlacePairs(board, std::move(pairKinds), InputArray[size_t(index)].Seed)) {
    result = MahjongJobOutput{};
    return;
  }
  board.IsValidSolution = true;
  result = board;
}

// Workers ---------------------------------------------------------------------------------------------

int MahjongJobWorkers::Count() {
  Workers& workers = TheWorkers();
  // The same mutex is held for a whole batch, so this waits while one is running; a batch body
  // must not call it.
  std::lock_guard lock(workers.mutex);
  return workers.wanted > 0 ? workers.wanted : DefaultWorkerCount();
}

void MahjongJobWorkers::SetCount(int workers) {
  Workers& all = TheWorkers();
  std::lock_guard lock(all.mutex);
  all.wanted = std::max(0, workers);
}

void MahjongJobWorkers::ParallelFor(int count, const std::function<void(int)>& body) {
  Workers& workers = TheWorkers();
  std::lock_guard lock(workers.mutex);  // one batch at a time
  // Still under the lock, so SetCount cannot replace the size in mid-batch. The body must not
  // start another batch, which would wait for this one.
  workers.Pool().ParallelFor(count, body);
}

// The batch -------------------------------------------------------------------------------------------

int MahjongJobTest::TryCountPerBatch() {
  const int workers = MahjongJobWorkers::Count();
  // One worker gives 1 attempt, three give 3, eight give 4.
  return workers < 2 ? 1 : std::min(workers, kMaxTryCountPerBatch);
}

bool MahjongJobTest::TryFindSolvableGridDataParallelJobs(int tryCount, int blockBodySpritesLength,
                                                         const MahjongBlockArray& blocks, MahjongSolution& solution,
                                                         MahjongGrid& gridData, int32_t& stageSeed) {
  // Reset before the first early return, so that every failure hands back empty results.
  solution.clear();
  gridData = MahjongGrid();
  stageSeed = 0;

  auto shared = std::make_unique<MahjongJobInputShared>();
  shared->BlockBodySpritesLength = blockBodySpritesLength;
  if (!shared->CreateGridData(blocks)) {
    engine::Log::Error(QStringLiteral("Tile layout of %1 x %2 is too large for the board generator.")
                           .arg(blocks.rows)
                           .arg(blocks.columns));
    return false;
  }
  MahjongJobOutput layout;
  layout.RowSize = shared->RowSize();
  layout.ColSize = shared->ColSize();
  layout.gridData = shared->gridData;
  // Only logged here; each attempt then refuses the odd count itself and the batch ends in false.
  if (CountTilePositions(layout) % 2 != 0)
    engine::Log::Error(QStringLiteral("Logic error in Mahjong: block count is not even number."));

  // A negative count becomes 0; no attempt runs and the result is false.
  const int attempts = std::max(0, tryCount);
  std::vector<MahjongJobInput> inputs(static_cast<size_t>(attempts));
  for (MahjongJobInput& input : inputs)  // drawn in index order, before any attempt runs
    input.Seed = core::KelmoRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  std::vector<MahjongJobOutput> outputs(static_cast<size_t>(attempts));

  // The job holds views, so the record and both vectors must stay put until ParallelFor returns.
  const MahjongJob job{std::span(shared.get(), 1), inputs, outputs};
  MahjongJobWorkers::ParallelFor(attempts, [&job](int index) { job.Execute(index); });

  // Index order, not finishing order, decides: if attempts 1 and 3 succeed, 1 is taken even when 3
  // was done first.
  for (int i = 0; i < attempts; ++i) {
    const MahjongJobOutput& output = outputs[size_t(i)];
    if (!output.IsValidSolution) continue;
    solution = MahjongJob::SolutionOf(output);
    gridData = MahjongJob::GridOf(output);
    stageSeed = inputs[size_t(i)].Seed;
    return true;
  }
  return false;
}

std::vector<std::string> MahjongJobTest::StartLog() {
  std::vector<std::string> lines;
  lines.push_back("Job worker threads: " + std::to_string(MahjongJobWorkers::Count()));

  constexpr int kSide = 3;
  constexpr int kAttempts = 5;
  std::vector<DummyMahjongBlock> dummies(kSide * kSide, DummyMahjongBlock(kTilePosition));
  // Index 9 / 2 = 4 is the centre of the 3 x 3 layout.
  dummies[kSide * kSide / 2].SetBlockId(MahjongGrid::kStone);
  MahjongBlockArray blocks{kSide, kSide, {}};
  for (const DummyMahjongBlock& dummy : dummies)
    blocks.blocks.push_back(&dummy);

  auto shared = std::make_unique<MahjongJobInputShared>();
  shared->BlockBodySpritesLength = 2;
  shared->CreateGridData(blocks);
  std::vector<MahjongJobInput> inputs(kAttempts);
  // Attempts 1 to 4 keep seed 0 and therefore describe the same board as one another.
  inputs[0].Seed = core::KelmoRandom::Range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
  std::vector<MahjongJobOutput> outputs(kAttempts);
  const MahjongJob job{std::span(shared.get(), 1), inputs, outputs};
  MahjongJobWorkers::ParallelFor(kAttempts, [&job](int index) { job.Execute(index); });

  for (int i = 0; i < kAttempts; ++i) {
    const MahjongJobOutput& output = outputs[size_t(i)];
    const std::string name = "outputArray[" + std::to_string(i) + "]";
    lines.push_back(name + ".IsValidSolution: " + (output.IsValidSolution ? "True" : "False"));
    lines.push_back(name + ".SolutionCount: " + std::to_string(output.SolutionCount()));
    for (int j = 0; j < output.SolutionCount(); ++j) {
      const auto [r0, c0, r1, c1] = UIntIntoFourBytes(output.GetSolution(j));
      lines.push_back(name + ".Solution[" + std::to_string(j) + "]: (" + std::to_string(r0) + "," + std::to_string(c0) +
                      ") - (" + std::to_string(r1) + "," + std::to_string(c1) + ")");
    }
    // A failed attempt has zero rows and prints no board.
    for (int r = 0; r < output.RowSize; ++r) {
      std::string row;
      for (int c = 0; c < output.ColSize; ++c) {
        const int32_t v = output.GetGridData(r, c);
        row += v == MahjongGrid::kStone ? "X" : std::to_string(v);
      }
      lines.push_back(row);
    }
  }
  return lines;
}

}  // namespace minigames
