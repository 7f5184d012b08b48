// The tile game's board generation, stage by stage, the way the scene does it: a batch of
// TryCountPerBatch() seeds on the worker threads, repeated until one gives a board. The goal is every
// stage under 16 ms, one frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/util/GlobalRandom.h"
#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongStageExcelData.h"

namespace {

using minigames::MahjongStageExcelDataList;

constexpr int kTileKinds = 20;

void BM_TileStageGenerates(benchmark::State& state, int stageId) {
  const minigames::MahjongStageExcelData& stage = MahjongStageExcelDataList::List()[size_t(stageId - 1)];
  std::vector<minigames::DummyMahjongBlock> dummies;
  minigames::MahjongBlockArray blocks{stage.rows, stage.columns, {}};
  for (const int32_t v : stage.StageData)
    dummies.emplace_back(v == int32_t(minigames::MahjongStage::BlockValue::Block)   ? 1
                         : v == int32_t(minigames::MahjongStage::BlockValue::Stone) ? minigames::MahjongGrid::kStone
                                                                                    : 0);
  for (const auto& dummy : dummies)
    blocks.blocks.push_back(&dummy);

  core::GlobalRandom::Seed(uint64_t(stageId));
  const int tryCount = minigames::MahjongJobTest::TryCountPerBatch();
  minigames::MahjongSolution solution;
  minigames::MahjongGrid grid;
  int32_t seed = 0;
  int64_t batches = 0;
  for (auto _ : state) {
    bool found = false;
    while (!found) {
      ++batches;
      found = minigames::MahjongJobTest::TryFindSolvableGridDataParallelJobs(tryCount, kTileKinds, blocks, solution,
                                                                             grid, seed);
    }
    benchmark::DoNotOptimize(solution.data());
  }
  state.counters["batches"] = benchmark::Counter(double(batches), benchmark::Counter::kAvgIterations);
  state.counters["seeds"] = benchmark::Counter(double(batches * tryCount), benchmark::Counter::kAvgIterations);
}

// One case a stage, named by its id.
[[maybe_unused]] const bool kRegistered = [] {
  for (int id = 1; id <= int(MahjongStageExcelDataList::List().size()); ++id) {
    const std::string digits = std::to_string(id);
    const std::string name = "BM_TileStageGenerates/" + std::string(3 - digits.size(), '0') + digits;
    benchmark::RegisterBenchmark(name.c_str(), BM_TileStageGenerates, id)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(60)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
