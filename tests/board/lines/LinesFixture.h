#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/features/IAutoMerger.h"
#include "board/features/INewKelmoPopup.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButton.h"
#include "board/lines/GatherButtonGroup.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"
#include "engine/Loop.h"
#include "platform/services/IPlatformShortMessage.h"
#include "shell/message/ShortMessage.h"

namespace board::test {

// Starting values of the line upgrades in the test tables; every other upgrade starts at 10.
inline const std::map<std::string, int64_t> kStartingValues = {
    {"maxSpawnCount", 3},    {"maxGatherStored", 3},  {"gatherRefillUsec", 20'000'000},  {"spawnAtOnceCount", 1},
    {"spawnKelmoLevel", 1},  {"maxGatherStored2", 3}, {"gatherRefillUsec2", 30'000'000}, {"spawnAtOnceCount2", 1},
    {"spawnKelmoLevel2", 2}, {"maxGatherStored3", 3}, {"gatherRefillUsec3", 40'000'000}, {"spawnAtOnceCount3", 2},
    {"spawnKelmoLevel3", 3},
};

inline core::ShopProductData Step(const char* productId, int64_t oldValue, int64_t newValue) {
  core::ShopProductData row;
  row.productId = productId;
  row.oldValue = core::QelLong(oldValue);
  row.newValue = core::QelLong(newValue);
  return row;
}

// The smallest tables the loader takes, with the line upgrades above and item names "Kelmo <level>";
// with pictures, the items have the game's own.
inline std::shared_ptr<core::DataSet> LinesTables(bool withPictures = false) {
  auto set = std::make_shared<core::DataSet>();
  set->KelmoData.emplace();
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    core::KelmoData row;
    row.id = level;
    row.name = "Kelmo " + std::to_string(level);
    if (withPictures) {
      char sprite[32];
      std::snprintf(sprite, sizeof sprite, "Sprites/kelm/kelm_00_%03d", level - 1);
      row.sprite = sprite;
    }
    set->KelmoData->push_back(row);
  }
  set->LegendKelmoData.emplace();
  for (int level = -1; level >= -core::DataSet::LegendKelmoDataCount; --level) {
    core::LegendKelmoData row;
    row.id = level;
    set->LegendKelmoData->push_back(row);
  }
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
    const auto start = kStartingValues.find(upgrade.id);
    const int64_t first = start == kStartingValues.end() ? 10 : start->second;
    (*set).*upgrade.table = std::vector<core::ShopProductData>{Step(upgrade.id, first, first + 1)};
  }
  core::ShopProductData free = Step("free", 0, 0);
  set->ShopProductData_Free = std::vector<core::ShopProductData>{free};
  set->ShopProductData_GemToRice.emplace();
  return set;
}

// The test tables, published for one test.
struct TablesScope {
  explicit TablesScope(bool withPictures = false) {
    core::Data::ResetSharedDataSetForTests();
    core::Data::AssignDataSet(LinesTables(withPictures));
  }
  ~TablesScope() { core::Data::ResetSharedDataSetForTests(); }
};

// Collects the toasts of a test.
class ToastRecorder : public QObject, public platform::IPlatformShortMessage {
  Q_OBJECT

 public:
  struct Toast {
    QString text;
    bool warning;
  };
  void Show(const QString& msg, bool isError) override { toasts.push_back({msg, isError}); }
  std::vector<Toast> toasts;
};

// Remembers the levels it was opened for.
class PopupRecorder : public QObject, public INewKelmoPopup {
  Q_OBJECT

 public:
  void Open(int level, bool first, int, progression::CostumeEntry*, progression::LegendKelmoEntry*,
            progression::KelmoBookEntry*) override {
    if (first) opened.push_back(level);
  }
  bool IsOpen() const override { return false; }
  int Level() const override { return 0; }
  void UpdateMaxAge() override {}
  void UpdateToggleMergeGroup() override {}
  progression::CostumeEntry* CurrentCostumeEntry() const override { return nullptr; }
  progression::LegendKelmoEntry* CurrentLegendKelmoEntry() const override { return nullptr; }
  void SetToggleCostumeOrLegendKelmoIsOn(bool) override {}
  std::vector<int> opened;
};

// A fast automatic merge machine with a number of charges.
class ChargedMerger : public IAutoMerger {
 public:
  explicit ChargedMerger(int charges) : charges(charges) {}
  bool IsReadyToExecuteMerger() const override { return charges > 0; }
  void PlayFlashEyelights() override { ++flashes; }
  void DecreaseStack() override { --charges; }
  void RefillCooltime() override { ++refills; }
  void InvalidateLastKelmoPoolerStateCounterDict() override {}
  core::QelLong CooltimeRemainUsec() const override { return 0; }
  void SetCooltimeRemainUsec(core::QelLong) override {}
  int charges;
  int flashes = 0;
  int refills = 0;
};

// The special-features bar with its machines and the fast merge's group size.
class FeaturesBar : public QObject, public ISpecialFeaturesGroup {
  Q_OBJECT

 public:
  int FastAutoMergerGatherCount() const override { return gatherCount; }
  int GetAutoMergerCount() const override { return static_cast<int>(machines.size()); }
  std::vector<IAutoMerger*> AutoMergerList() const override { return machines; }
  std::vector<ILootBox*> LootBoxList() const override { return {}; }
  std::vector<ILootBox*> LootBox2List() const override { return {}; }
  void DestroyAllFeatures() override { machines.clear(); }
  int gatherCount = 0;
  std::vector<IAutoMerger*> machines;
};

// The main board's hub with the item pool stood in for: each spawn call is recorded, and the last
// member of a batch counts the batch against the capacity and checks for a new level, as the pool's
// spawning does.
class RecordingKelmoSpawner : public KelmoSpawner {
  Q_OBJECT

 public:
  struct SpawnCall {
    int level;
    KelmoSpawnType type;
    int batchCurrentIndex;
    int batchTotalCount;
  };

  using KelmoSpawner::lines;

  Kelmo* SpawnKelmo(int level, KelmoSpawnType spawnType, int batchCurrentIndex, int batchTotalCount, bool) override {
    spawned.push_back({level, spawnType, batchCurrentIndex, batchTotalCount});
    if (batchCurrentIndex == batchTotalCount - 1) {
      SetSpawnCount(SpawnCount() + batchTotalCount);
      CheckNewLevelKelmo(level, CountsAsCreated(spawnType));
    }
    return nullptr;
  }

  // The board's worth in level-1 items, as the pool's items would give it.
  core::UInt128 CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo() override { return boardWorth; }

  // Spawned items by level, lowest first.
  std::map<int, int> SpawnedByLevel() const {
    std::map<int, int> byLevel;
    for (const SpawnCall& call : spawned)
      ++byLevel[call.level];
    return byLevel;
  }

  std::vector<SpawnCall> spawned;
  core::UInt128 boardWorth;
};

// A board's production lines made in code as the scene makes them: the hub, the three groups of 1, 3
// and 10 buttons wired into it, and the hub and a toast recorder published. Nothing is shown until
// NewGame or SetCoreCount.
struct LinesBoard {
  engine::Loop loop;
  RecordingKelmoSpawner hub;
  GatherButtonGroup single, triple, deca;
  std::vector<std::unique_ptr<GatherButton>> buttons;
  ToastRecorder toasts;
  PopupRecorder popup;

  LinesBoard() {
    hub.setProperty("newKelmoPopup", QVariant::fromValue<QObject*>(&popup));
    MakeGroup(single, 1, true);
    MakeGroup(triple, 3, false);
    MakeGroup(deca, 10, false);
    hub.SetGatherButtonSingleCoreGroup(&single);
    hub.SetGatherButtonTripleCoreGroup(&triple);
    hub.SetGatherButtonDecaCoreGroup(&deca);
    KelmoSpawner::Instance = &hub;
    shell::ShortMessage::Instance = &toasts;
  }
  ~LinesBoard() {
    KelmoSpawner::Instance = nullptr;
    shell::ShortMessage::Instance = nullptr;
  }

  void MakeGroup(GatherButtonGroup& group, int count, bool active) {
    group.SetActive(active);
    for (int i = 0; i < count; ++i) {
      auto button = std::make_unique<GatherButton>();
      button->SetCoreIndex(i);
      group.AddGatherButton(button.get());
      button->Register();
      buttons.push_back(std::move(button));
    }
    group.Register();
  }

  // What a new game does to the lines: the single line, full at its starting capacity; the other lines
  // locked and empty.
  void NewGame() {
    hub.SetMaxSpawnCount(core::DataSet::GetShopProductIdInitialValue("maxSpawnCount"));
    hub.SetCoreCount(1);
    hub.SetGatherButtonGatherRefillUsec(0, core::DataSet::GetShopProductIdInitialValue("gatherRefillUsec"));
    hub.SetGatherButtonMaxGatherStored(0, core::DataSet::GetShopProductIdInitialValue("maxGatherStored"));
    hub.SetGatherButtonGatherStored(0, hub.GetGatherButtonMaxGatherStored(0));
    for (int line = 1; line < KelmoSpawner::MAX_CORE_COUNT; ++line) {
      hub.SetGatherButtonGatherStored(line, 0);
      hub.SetGatherButtonMaxGatherStored(line, 0);
      hub.SetGatherButtonGatherRefillRemainUsec(line, 0);
      hub.SetGatherButtonGatherRefillUsec(line, 0);
      hub.SetGatherButtonSpawnAtOnceCount(line, 0);
      hub.SetGatherButtonSpawnKelmoLevel(line, 0);
    }
    hub.SetSaveFileLoaded(true);
  }

  GatherButton& Line(int coreIndex) { return *hub.GatherButtonGroup()->Item(coreIndex); }
  bool Tap() { return hub.GatherButtonGroup()->SpawnNewKelmoInternal(false); }
  void Frames(int count, double dt = 1.0 / 60) {
    for (int i = 0; i < count; ++i)
      loop.Step(dt);
  }
  QStringList ToastTexts() const {
    QStringList texts;
    for (const auto& toast : toasts.toasts)
      texts << toast.text;
    return texts;
  }
};

}  // namespace board::test
