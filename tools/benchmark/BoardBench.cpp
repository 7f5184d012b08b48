// The board under load: a frame of game logic with 1,000 and 5,000 items, the same with the bar's
// machines merging and every legendary item on the board, a tap that spawns 512 items, drawn frames of
// the board against the same number of bare moving sprites, and 30 days away replayed into every timer
// of a full board.
#include <sys/resource.h>

#include <memory>

#include <benchmark/benchmark.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include "BenchHost.h"
#include "automation/away/BackgroundTimeCompensator.h"
#include "automation/bar/SpecialFeaturesGroup.h"
#include "automation/lootbox/LootBox.h"
#include "automation/lootbox/LootBox2.h"
#include "board/features/IAutoMerger.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoPooler.h"
#include "board/spawn/KelmoSpawnPlanEntry.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "engine/Game.h"
#include "engine/Loop.h"

namespace {

// The main screen's board: a 480 x 360 board on the canvas with its item layer and the hub.
constexpr const char* kBoardScene = R"(
import QtQuick
import Kelmo
Item {
  width: 540; height: 960
  readonly property alias hub: hub
  readonly property alias boardItems: boardItems
  KelmoCamera { mainCamera: canvas }
  KelmoSpawner { id: hub; spawnRect: boardItems; kelmoPooler: boardItems.pooler; mainCamera: canvas }
  Item {
    id: canvas
    anchors.fill: parent
    Rectangle { x: 30; y: 260; width: 480; height: 360; color: Theme.wood; BoardItems { id: boardItems } }
  }
}
)";

// As many plain pictures of a level-1 item, each moved a little every frame from C++.
constexpr const char* kBareSprites = R"(
import QtQuick
import Kelmo
Item {
  width: 540; height: 960
  property int spriteCount: 0
  Rectangle {
    x: 30; y: 260; width: 480; height: 360; color: Theme.wood
    Repeater {
      model: spriteCount
      Image {
        width: 80; height: 80
        source: Atlas.spriteUrl("Sprites/kelm/kelm_00_000")
        sourceSize.width: 160; sourceSize.height: 160
      }
    }
  }
}
)";

using bench::Host;
using bench::kFrame;

class Board : public Host {
 public:
  Board() : Host(kBoardScene) {
    hub = qobject_cast<board::KelmoSpawner*>(root->property("hub").value<QObject*>());
    pooler =
        qobject_cast<QQuickItem*>(root->property("boardItems").value<QObject*>())->findChild<board::KelmoPooler*>();
    board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
    hub->SetMaxSpawnCount(1'000'000);
  }

  // One tap's worth of level-1 items, as a production line of that stock gives them.
  bool Tap(int64_t count) {
    board::KelmoSpawnPlan plan{};
    plan[0].Count = count;
    return hub->SpawnNewKelmoBatch(plan);
  }
  void Fill(int items) {
    for (int left = items; left > 0; left -= 512) {
      Tap(std::min(left, 512));
      game->Step(kFrame);
    }
  }

  board::KelmoSpawner* hub = nullptr;
  board::KelmoPooler* pooler = nullptr;
};

double MaxResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Every per-frame step of a board of N items: walking, roaming, talk, rice texts, age, cooldowns,
// draw order, the touch surface; QML animations and bindings that follow.
void BM_BoardFrameLogic(benchmark::State& state) {
  Board board;
  board.Fill(static_cast<int>(state.range(0)));
  for (int i = 0; i < 120; ++i)
    board.game->Step(kFrame);
  for (auto _ : state)
    board.game->Step(kFrame);
  state.counters["items"] = static_cast<double>(board.hub->GetKelmoList().Count());
  state.counters["maxRSS_MB"] = MaxResidentMegabytes();
}
BENCHMARK(BM_BoardFrameLogic)->Arg(1000)->Arg(2000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A frame of game logic on a board of N items with eight switched-on machines of the bar merging
// pairs (five charges each, a new one every 10 s), two loot boxes of each kind ready for the opener,
// and one of every legendary item walking about at its work.
void BM_BoardFrameLogicWithMachinesAndLegends(benchmark::State& state) {
  Host host(bench::BarBoardScene());
  auto* hub = qobject_cast<board::KelmoSpawner*>(host.root->property("hub").value<QObject*>());
  board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
  hub->SetMaxSpawnCount(1'000'000);
  hub->SetLastKelmoLevel(12);
  // A new player's merge rest and walking pace, as a save gives them.
  hub->SetKelmoMergeCooltimeTotalMsec(
      static_cast<int>(core::DataSet::GetShopProductIdInitialValue("kelmoMergeCooltimeTotalMsec")));
  hub->SetAutoMergerMoveSpeed(1000);
  auto* bar = qobject_cast<QQuickItem*>(host.root->property("bar").value<QObject*>())
                  ->findChild<automation::SpecialFeaturesGroup*>();
  if (!bar) qFatal("the bar has no group");
  constexpr int kMachines = 8;
  constexpr int64_t kMachineCooltimeMsec = 10'000;
  bar->SetAutoMergerStackCount(5);
  bar->CreateAutoMergerList(std::vector<core::QelLong>(kMachines, core::QelLong(0)), std::vector<bool>(kMachines, true),
                            kMachineCooltimeMsec, 2, std::vector<core::QelInt>(kMachines, core::QelInt(5)));
  bar->CreateLootBoxList({core::QelLong(0), core::QelLong(0)}, 60'000, 1);
  bar->CreateLootBox2List({core::QelLong(0), core::QelLong(0)}, 60'000, 1);
  for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level) {
    if (!hub->SpawnKelmo(level, board::KelmoSpawnType::Load, 0, 1, true)) qFatal("no legendary item %d", level);
  }
  const int legends = core::DataSet::LegendKelmoDataCount;
  for (int left = static_cast<int>(state.range(0)) - legends; left > 0; left -= 512) {
    board::KelmoSpawnPlan plan{};
    plan[0].Count = std::min(left, 512);
    hub->SpawnNewKelmoBatch(plan);
    host.game->Step(kFrame);
  }
  for (int i = 0; i < 120; ++i)
    host.game->Step(kFrame);
  for (auto _ : state)
    host.game->Step(kFrame);
  state.counters["items"] = static_cast<double>(hub->GetKelmoList().Count());
  state.counters["machines"] = bar->GetAutoMergerCount();
  state.counters["merged"] = static_cast<double>(state.range(0) - hub->GetKelmoList().Count());
}
BENCHMARK(BM_BoardFrameLogicWithMachinesAndLegends)->Arg(1000)->Unit(benchmark::kMillisecond);

// A tap that spawns 512 items onto an empty board whose pool holds none: every item is made.
void BM_TapSpawns512New(benchmark::State& state) {
  Board board;
  board.game->Step(kFrame);
  for (auto _ : state) {
    state.PauseTiming();
    board.hub->ReturnAllToPool();
    board.hub->FlushInactiveKelmoPool();
    board.hub->SetSpawnCount(0);
    board.game->Step(kFrame);
    state.ResumeTiming();
    board.Tap(512);
  }
}
BENCHMARK(BM_TapSpawns512New)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same tap with the items waiting in the pool, as after merges and taps.
void BM_TapSpawns512Pooled(benchmark::State& state) {
  Board board;
  board.Tap(512);
  board.game->Step(kFrame);
  for (auto _ : state) {
    state.PauseTiming();
    board.hub->ReturnAllToPool();
    board.hub->SetSpawnCount(0);
    board.game->Step(kFrame);
    state.ResumeTiming();
    board.Tap(512);
  }
}
BENCHMARK(BM_TapSpawns512Pooled)->Unit(benchmark::kMillisecond)->Iterations(20);

// A drawn frame of a board of N roaming items (game step and rendering).
void BM_DrawnBoardFrame(benchmark::State& state) {
  Board board;
  board.Fill(static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i)
    board.game->Step(kFrame);
  board.game->Grab();
  for (auto _ : state) {
    board.game->Step(kFrame);
    benchmark::DoNotOptimize(board.game->Grab());
  }
}
BENCHMARK(BM_DrawnBoardFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

// The yardstick: N bare pictures moved every frame, drawn the same way.
void BM_DrawnBareSprites(benchmark::State& state) {
  Host host(kBareSprites);
  host.root->setProperty("spriteCount", static_cast<int>(state.range(0)));
  host.game->Step(kFrame);
  QList<QQuickItem*> sprites;
  for (QQuickItem* child : host.root->childItems().front()->childItems()) {
    if (child->width() == 80) sprites.push_back(child);
  }
  host.game->Grab();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (qsizetype i = 0; i < sprites.size(); ++i)
      sprites[i]->setPosition(QPointF((i * 37 + frame) % 400, (i * 53 + frame) % 280));
    host.game->Step(kFrame);
    benchmark::DoNotOptimize(host.game->Grab());
  }
}
BENCHMARK(BM_DrawnBareSprites)->Arg(1000)->Unit(benchmark::kMillisecond);

// The board with its ten production lines shown.
constexpr const char* kLinesScene = R"(
import QtQuick
import Kelmo
Item {
  width: 540; height: 960
  readonly property alias hub: hub
  KelmoSpawner {
    id: hub
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    gatherButtonSingleCoreGroup: lines.singleCoreGroup
    gatherButtonTripleCoreGroup: lines.tripleCoreGroup
    gatherButtonDecaCoreGroup: lines.decaCoreGroup
  }
  Item { width: 480; height: 360; BoardItems { id: boardItems } }
  GatherButtons { id: lines; y: 700 }
}
)";

// A machine of the bar, as far as time away reaches it.
class BenchMachine : public board::IAutoMerger {
 public:
  bool IsReadyToExecuteMerger() const override { return false; }
  void PlayFlashEyelights() override {}
  void DecreaseStack() override {}
  void RefillCooltime() override {}
  void InvalidateLastKelmoPoolerStateCounterDict() override {}
  core::QelLong CooltimeRemainUsec() const override { return remainUsec; }
  void SetCooltimeRemainUsec(core::QelLong usec) override { remainUsec = usec; }
  core::QelLong remainUsec = 30'000'000;
};

// A full bar: as many machines and boxes of both kinds as the shop sells.
class BenchBar : public QObject, public board::ISpecialFeaturesGroup {
 public:
  BenchBar() {
    for (int i = 0; i < 8; ++i) {
      machines.push_back(std::make_unique<BenchMachine>());
      boxes.push_back(std::make_unique<automation::LootBox>());
      boxes2.push_back(std::make_unique<automation::LootBox2>());
    }
  }
  int FastAutoMergerGatherCount() const override { return 0; }
  int GetAutoMergerCount() const override { return static_cast<int>(machines.size()); }
  std::vector<board::IAutoMerger*> AutoMergerList() const override { return Raw<board::IAutoMerger>(machines); }
  std::vector<board::ILootBox*> LootBoxList() const override { return Raw<board::ILootBox>(boxes); }
  std::vector<board::ILootBox*> LootBox2List() const override { return Raw<board::ILootBox>(boxes2); }
  void DestroyAllFeatures() override {}

  template <class I, class T>
  static std::vector<I*> Raw(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<I*> raw;
    for (const auto& item : list)
      raw.push_back(item.get());
    return raw;
  }
  std::vector<std::unique_ptr<BenchMachine>> machines;
  std::vector<std::unique_ptr<automation::LootBox>> boxes;
  std::vector<std::unique_ptr<automation::LootBox2>> boxes2;
};

// Thirty days away replayed at once, as a return to the game does: ten empty production lines filling
// up, sixteen loot boxes, eight machines, forty shop cooldowns and the quiz.
void BM_ReplayThirtyDaysAway(benchmark::State& state) {
  Host host(kLinesScene);
  auto* hub = qobject_cast<board::KelmoSpawner*>(host.root->property("hub").value<QObject*>());
  board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
  BenchBar bar;
  hub->setProperty("specialFeatureGroup", QVariant::fromValue<QObject*>(&bar));
  hub->SetCoreCount(board::KelmoSpawner::MAX_CORE_COUNT);
  const auto emptyLines = [&] {
    for (int i = 0; i < board::KelmoSpawner::MAX_CORE_COUNT; ++i) {
      hub->SetGatherButtonSpawnKelmoLevel(i, 1 + i);
      hub->SetGatherButtonSpawnAtOnceCount(i, 1);
      hub->SetGatherButtonMaxGatherStored(i, 1'048'576);
      hub->SetGatherButtonGatherStored(i, 0);
      hub->SetGatherButtonGatherRefillUsec(i, 1'000'000);
      hub->SetGatherButtonGatherRefillRemainUsec(i, 1'000'000);
    }
    board::QelIntDict cooldowns;
    for (int id = 1; id <= 40; ++id)
      cooldowns.emplace(core::QelInt(id), core::QelInt(86'400 * id));
    hub->SetShopProductCooltimeDict(std::move(cooldowns));
  };
  host.game->Step(kFrame);
  constexpr int64_t kThirtyDaysUsec = int64_t{30} * 86'400 * 1'000'000;
  for (auto _ : state) {
    state.PauseTiming();
    emptyLines();
    state.ResumeTiming();
    automation::BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation(kThirtyDaysUsec);
  }
  state.counters["line0Stock"] = static_cast<double>(hub->GetGatherButtonGatherStored(0));
}
BENCHMARK(BM_ReplayThirtyDaysAway)->Unit(benchmark::kMillisecond);

}  // namespace
