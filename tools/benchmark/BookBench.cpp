// The collection book of a player who has reached every level: opening it on the item tab, which
// rewrites all 121 cells with names, pictures, marks and frames, then the frame that shows it.
#include <memory>

#include <benchmark/benchmark.h>
#include <QQuickItem>

#include "BenchHost.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/DataSet.h"
#include "engine/Game.h"
#include "progression/book/BookPopup.h"
#include "shell/behaviours/GameObjectToggle.h"

namespace {

using bench::kFrame;

class FullBook : public bench::Host {
 public:
  FullBook()
      : Host(bench::BarBoardScene("  readonly property alias book: book\n", "    BookPopupView { id: book }\n")) {
    hub = qobject_cast<board::KelmoSpawner*>(root->property("hub").value<QObject*>());
    board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
    auto* bookItem = qobject_cast<QQuickItem*>(root->property("book").value<QObject*>());
    book = bookItem->findChild<progression::BookPopup*>(QString(), Qt::FindDirectChildrenOnly);
    toggle = bookItem->findChild<shell::GameObjectToggle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!book || !toggle) qFatal("the book scene has no popup");
    hub->SetMaxSpawnCount(200'000);
    hub->SetLastKelmoLevel(core::DataSet::KelmoDataCount);
    // Items of many levels on the board, and half the levels' book bonus complete.
    for (int level = 1; level <= 60; ++level) {
      hub->SpawnKelmo(level, board::KelmoSpawnType::Load, 0, 1, true);
      if (level % 2 == 0)
        for (int i = 0; i < level; ++i)
          hub->UpgradeKelmo(level);
    }
    for (int i = 0; i < 30; ++i)
      game->Step(kFrame);
  }
  board::KelmoSpawner* hub = nullptr;
  progression::BookPopup* book = nullptr;
  shell::GameObjectToggle* toggle = nullptr;
};

// The first opening of the full book, then every one after it: the item tab filled and one frame.
void BM_FullBookOpens(benchmark::State& state) {
  FullBook full;
  for (auto _ : state) {
    full.toggle->Open();
    full.game->Step(kFrame);
    state.PauseTiming();
    full.toggle->Close();
    full.game->Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["revealed"] = full.book->RevealedCount();
}
BENCHMARK(BM_FullBookOpens)->Unit(benchmark::kMillisecond);

// The very first opening of a scene's book, when the cells get their pictures for the first time.
void BM_FullBookFirstOpening(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto full = std::make_unique<FullBook>();
    state.ResumeTiming();
    full->toggle->Open();
    full->game->Step(kFrame);
    state.PauseTiming();
    full.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullBookFirstOpening)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
