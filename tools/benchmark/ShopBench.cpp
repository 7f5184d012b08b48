// The shop under a late game: opening it on the upgrade tab with every line open, machines on the bar
// and the legendary recipes for sale, and one frame of a buy button held past its last tier, when it
// buys every frame.
#include <memory>

#include <benchmark/benchmark.h>
#include <QQmlComponent>
#include <QQuickItem>

#include "BenchHost.h"
#include "automation/bar/SpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "engine/Game.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopProductEntry.h"
#include "shop/popup/ShopProductNonpurchaseButton.h"

namespace {

using bench::kFrame;

// The board and the shop of a player far along: ten lines at their late steps, eight machines, every
// legendary item on the board and plenty of rice.
class LateGameShop : public bench::Host {
 public:
  LateGameShop()
      : Host(bench::BarBoardScene("  readonly property alias shop: shop\n", "    ShopPopupView { id: shop }\n")) {
    hub = qobject_cast<board::KelmoSpawner*>(root->property("hub").value<QObject*>());
    board::KelmoSpawner::PublishFirstPresent(hub, nullptr, nullptr);
    auto* shopItem = qobject_cast<QQuickItem*>(root->property("shop").value<QObject*>());
    shop = shopItem->findChild<shop::ShopPopup*>(QString(), Qt::FindDirectChildrenOnly);
    toggle = shopItem->findChild<shell::GameObjectToggle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!shop || !toggle) qFatal("the shop scene has no popup");

    hub->SetMaxSpawnCount(200'000);
    hub->SetLastKelmoLevel(60);
    hub->SetCoreCount(10);
    for (int line = 0; line < 10; ++line) {
      hub->SetGatherButtonMaxGatherStored(line, 40'000);
      hub->SetGatherButtonGatherStored(line, 40'000);
      hub->SetGatherButtonGatherRefillUsec(line, 20);
      hub->SetGatherButtonSpawnAtOnceCount(line, 40'000);
      hub->SetGatherButtonSpawnKelmoLevel(line, 30);
    }
    hub->SetRice(core::UInt128(1) << 120);
    auto* bar = qobject_cast<QQuickItem*>(root->property("bar").value<QObject*>())
                    ->findChild<automation::SpecialFeaturesGroup*>();
    constexpr int kMachines = 8;
    bar->CreateAutoMergerList(std::vector<core::QelLong>(kMachines, core::QelLong(0)),
                              std::vector<bool>(kMachines, true), 100, 2,
                              std::vector<core::QelInt>(kMachines, core::QelInt(1)));
    for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level)
      hub->SpawnKelmo(level, board::KelmoSpawnType::Load, 0, 1, true);
    for (int i = 0; i < 30; ++i)
      game->Step(kFrame);
  }
  board::KelmoSpawner* hub = nullptr;
  shop::ShopPopup* shop = nullptr;
  shell::GameObjectToggle* toggle = nullptr;
};

// Opening the shop on its upgrade tab: the tab's list is built and every row filled, then the frame
// that shows it.
void BM_LateGameShopOpens(benchmark::State& state) {
  LateGameShop late;
  for (auto _ : state) {
    late.toggle->Open();
    late.game->Step(kFrame);
    state.PauseTiming();
    late.toggle->Close();
    late.game->Step(kFrame);
    state.ResumeTiming();
  }
  state.counters["rows"] = static_cast<double>(std::ranges::count_if(
      late.shop->Rows(shop::ShopPopup::ItemTab), [](const auto& r) { return r && r->RowActive(); }));
}
BENCHMARK(BM_LateGameShopOpens)->Unit(benchmark::kMillisecond);

// A frame with a buy button held for more than 3.75 s: one purchase and the rebuild of the tab.
void BM_HoldingABuyButtonOneFrame(benchmark::State& state) {
  LateGameShop late;
  late.toggle->Open();
  late.game->Step(kFrame);
  shop::ShopProductEntry* row = nullptr;
  for (const auto& r : late.shop->Rows(shop::ShopPopup::ItemTab))
    if (r && r->RowActive() && r->ProductType() == core::ShopProductType::maxSpawnCount) row = r;
  if (!row || !row->shopProductNonpurchaseButton) qFatal("no capacity row to hold");
  // Each frame buys the same step again: the capacity and the row go back before it.
  const int64_t capacity = row->Product().oldValue;
  int64_t buys = 0;
  bool counting = false;
  QObject::connect(late.shop, &shop::ShopPopup::tabChanged, [&] {
    if (counting) ++buys;
  });
  row->shopProductNonpurchaseButton->OnPointerDown();
  for (int i = 0; i < 240; ++i) {
    late.hub->SetMaxSpawnCount(capacity);
    late.shop->OpenItemShopTab();
    late.game->Step(kFrame);
  }
  buys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    late.hub->SetMaxSpawnCount(capacity);
    late.shop->OpenItemShopTab();
    state.ResumeTiming();
    counting = true;
    late.game->Step(kFrame);
    counting = false;
  }
  row->shopProductNonpurchaseButton->OnPointerUp();
  state.counters["buysPerFrame"] = static_cast<double>(buys) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HoldingABuyButtonOneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
