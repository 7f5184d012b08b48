/*
 * Measures what one step of the engine loop costs at 1/60 s, first with components that update on
 * every step, then with routines that mostly wait. Registered components take one step before the
 * timing starts, so that work stays out of the figures. The program creates a QGuiApplication
 * before it runs the benchmarks.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

#include "engine/Component.h"
#include "engine/Loop.h"
#include "engine/Routine.h"

namespace {

// A component that does a little work every frame, like a roaming item.
class Ticker : public engine::Component {
 public:
  double position = 0;
  void Update() override { position += 0.5; }
};

// Holds the counter by reference, so it must exist whenever the routine resumes. A wait of 0.1 s
// spans about six steps of 1/60 s.
engine::Routine Blink(int& count) {
  for (;;) {
    ++count;
    co_await engine::Seconds(0.1);
  }
}

void BM_LoopStepWithComponents(benchmark::State& state) {
  engine::Loop loop;
  std::vector<std::unique_ptr<Ticker>> tickers;
  for (int i = 0; i < state.range(0); ++i) {
    tickers.push_back(std::make_unique<Ticker>());
    tickers.back()->Register();
  }
  loop.Step(1.0 / 60);
  for (auto _ : state)
    loop.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopStepWithComponents)->Arg(100)->Arg(1000);

void BM_LoopStepWithRoutines(benchmark::State& state) {
  engine::Loop loop;
  Ticker owner;
  owner.Register();
  loop.Step(1.0 / 60);
  int count = 0;
  for (int i = 0; i < state.range(0); ++i)
    owner.StartRoutine(Blink(count));
  for (auto _ : state)
    loop.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoopStepWithRoutines)->Arg(100)->Arg(1000);

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
