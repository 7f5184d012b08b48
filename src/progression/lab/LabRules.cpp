/*
 * Turns the save's paired level and age lists into rows by level, applies the plating, splitting
 * and merging rules to them, and writes rows and plates back as paired lists. The stored progress
 * of a target becomes a step index through StepIndexFor, and the progress functions and
 * PreparePlates work from that index. No state is kept here between calls: the inventory, plates
 * and save record all come from the caller.
 */
#include "progression/lab/LabRules.h"

#include <algorithm>
#include <functional>
#include <map>

#include "core/tables/DataSet.h"
#include "save/record/KelmoSaveData2.h"

namespace progression {

namespace {

// An absent list reads as an empty one.
std::vector<int> Plain(const std::optional<std::vector<core::QelInt>>& list) {
  std::vector<int> out;
  if (!list) return out;
  out.reserve(list->size());
  for (core::QelInt v : *list)
    out.push_back(v.ToInt());
  return out;
}

// The new item goes to the end, so it is the next one TakeLast removes. Without a row nothing is
// added, so SplitOnce and Merge make sure beforehand that the receiving row exists.
void Add(LabInventory& inventory, int level, int age) {
  if (LabRow* row = inventory.RowOf(level)) row->ages.push_back(age);
}

bool TakeLast(LabInventory& inventory, int level) {
  LabRow* row = inventory.RowOf(level);
  if (!row || row->ages.empty()) return false;
  row->ages.pop_back();
  return true;
}

}  // namespace

LabRow* LabInventory::RowOf(int level) {
  return const_cast<LabRow*>(std::as_const(*this).RowOf(level));
}

const LabRow* LabInventory::RowOf(int level) const {
  if (level >= 1 && level <= highest) return &rows[static_cast<size_t>(level - 1)];
  // The legend rows follow the ordinary ones, so the search starts at index `highest`. Level 0 has
  // no row and gives null.
  for (size_t i = static_cast<size_t>(std::max(highest, 0)); i < rows.size(); ++i) {
    if (rows[i].level == level) return &rows[i];
  }
  return nullptr;
}

int LabInventory::ItemCount() const {
  int count = 0;
  for (const LabRow& row : rows)
    count += row.Count();
  return count;
}

// --- reading the save ---

int HighestSavedLevel(std::span<const int> levels) {
  int highest = 0;
  for (int level : levels)
    highest = std::max(highest, level);
  return highest;
}

// Levels {3, 1, -2, 3} with ages {1, 5, 0, 4} give highest 3 and the rows 1:{5}, 2:{}, 3:{4, 1},
// -2:{0}, -1:{}. Levels without items still get a row, because RowOf finds levels 1 to highest by
// index alone.
LabInventory BuildInventory(std::span<const int> levels, std::span<const int> ages) {
  std::map<int, std::vector<int>> byLevel;
  const size_t n = std::min(levels.size(), ages.size());
  // Starting at -1 guarantees a row for level -1 even when no legend is saved.
  int lowest = -1;
  for (size_t i = 0; i < n; ++i) {
    byLevel[levels[i]].push_back(ages[i]);
    lowest = std::min(lowest, levels[i]);
  }
  // Oldest first, so that TakeLast removes the youngest.
  for (auto& [level, list] : byLevel)
    std::sort(list.begin(), list.end(), std::greater<>());

  LabInventory inventory;
  inventory.highest = HighestSavedLevel(levels.first(n));
  const auto rowOf = [&](int level) {
    auto found = byLevel.find(level);
    return LabRow{level, found == byLevel.end() ? std::vector<int>{} : found->second};
  };
  for (int level = 1; level <= inventory.highest; ++level)
    inventory.rows.push_back(rowOf(level));
  for (int level = lowest; level <= -1; ++level)
    inventory.rows.push_back(rowOf(level));
  return inventory;
}

LabInventory InventoryOf(const save::KelmoSaveData2& data) {
  const std::vector<int> levels = Plain(data.kelmoLevelList);
  const std::vector<int> ages = Plain(data.kelmoAgeList);
  return BuildInventory(levels, ages);
}

void PrepareLabRecord(save::KelmoSaveData2& data) {
  if (data.targetLegendKelmoLevel.ToInt() == 0) data.targetLegendKelmoLevel = core::QelInt(-1);
  if (!data.labProgressDict) data.labProgressDict.emplace();
}

int TargetOf(const save::KelmoSaveData2& data) {
  return data.targetLegendKelmoLevel.ToInt();
}

// --- the recipe ---

std::vector<LabStep> RecipeOf(const core::DataSet& tables, int target) {
  std::vector<LabStep> steps;
  if (!tables.LabData) return steps;
  for (const core::LabData& row : *tables.LabData) {
    if (row.targetKelmoLevel.ToInt() != target) continue;
    steps.push_back(LabStep{Plain(row.level), row.progress.ToInt()});
  }
  return steps;
}

// Expects the steps in rising progress. With steps ending at 10, 30 and 60, a stored 30 gives
// index 2 and a stored 60 gives 3, the finished recipe.
int StepIndexFor(std::span<const LabStep> steps, std::optional<int> storedProgress) {
  if (!storedProgress) return 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].progress > *storedProgress) return static_cast<int>(i);
  }
  return static_cast<int>(steps.size());
}

// No value when the table or the target's entry is absent, which StepIndexFor reads as the first
// step.
std::optional<int> StoredProgress(const save::KelmoSaveData2& data, int target) {
  if (!data.labProgressDict) return std::nullopt;
  auto found = data.labProgressDict->find(core::QelInt(target));
  if (found == data.labProgressDict->end()) return std::nullopt;
  return found->second.ToInt();
}

void StoreProgress(save::KelmoSaveData2& data, int target, int progress) {
  if (!data.labProgressDict) data.labProgressDict.emplace();
  (*data.labProgressDict)[core::QelInt(target)] = core::QelInt(progress);
}

// The index equals the number of steps done. With steps ending at 10, 30 and 60, index 2 gives 10
// here, 30 from CurrentProgress and 60 from NextProgress.
int PrevProgress(std::span<const LabStep> steps, int index) {
  const int done = std::min(index, static_cast<int>(steps.size()));
  if (done <= 1) return 0;
  return steps[static_cast<size_t>(done - 2)].progress;
}

int CurrentProgress(std::span<const LabStep> steps, int index) {
  if (index <= 0 || steps.empty()) return 0;
  return steps[static_cast<size_t>(std::min(index, static_cast<int>(steps.size())) - 1)].progress;
}

int NextProgress(std::span<const LabStep> steps, int index) {
  // With no step left, the next progress is the full 100.
  if (index >= static_cast<int>(steps.size())) return 100;
  return steps[static_cast<size_t>(std::max(index, 0))].progress;
}

// --- the plates ---

int PlatedCount(std::span<const LabPlate> plates) {
  return static_cast<int>(std::count_if(plates.begin(), plates.end(), [](const LabPlate& p) { return p.level > 0; }));
}

bool Fulfilled(std::span<const LabPlate> plates) {
  // Also true for a finished recipe with empty plates, so the result alone does not show that a
  // step is ready to run.
  return std::all_of(plates.begin(), plates.end(), [](const LabPlate& p) { return p.level == p.wanted; });
}

void PreparePlates(std::vector<LabPlate>& plates, std::span<const LabStep> steps, int index) {
  if (index >= 0 && index < static_cast<int>(steps.size())) {
    const std::vector<int>& levels = steps[static_cast<size_t>(index)].levels;
    for (size_t i = 0; i < levels.size() && i < plates.size(); ++i)
      plates[i].wanted = levels[i];
  } else if (index >= static_cast<int>(steps.size())) {
    for (LabPlate& plate : plates)
      plate.wanted = 0;
  }
}

// When two plates want the same level, the second is found once the first is filled.
std::optional<size_t> PlateFor(std::span<const LabPlate> plates, int level) {
  for (size_t i = 0; i < plates.size(); ++i) {
    if (plates[i].wanted == level && plates[i].level == 0) return i;
  }
  return std::nullopt;
}

PlateRefusal CheckPlating(const LabInventory& inventory, int level) {
  const LabRow* row = inventory.RowOf(level);
  if (!row || row->Count() == 0) return PlateRefusal::NoItem;
  // One item of the highest level has to stay in its row: a single one is refused, while of two
  // one may go.
  if (level == inventory.highest && row->Count() < 2) return PlateRefusal::OnlyTopItem;
  if (level < 0) return PlateRefusal::Legend;
  return PlateRefusal::None;
}

// --- capacity ---

int HeldCount(const LabInventory& inventory, std::span<const LabPlate> plates, const std::vector<bool>* orderLoaded) {
  int count = inventory.ItemCount() + PlatedCount(plates);
  if (orderLoaded) count += static_cast<int>(std::count(orderLoaded->begin(), orderLoaded->end(), true));
  return count;
}

bool CanSplit(int heldCount, int64_t maxSpawnCount) {
  // A split turns one item into two, a net gain of one, so one free place is enough.
  return heldCount < maxSpawnCount;
}

// --- splitting and merging ---

bool SplitOnce(LabInventory& inventory, int level) {
  // TakeLast comes last because it changes the row: an item is removed only once the row below is
  // known to exist.
  if (level <= 1 || !inventory.RowOf(level - 1) || !TakeLast(inventory, level)) return false;
  Add(inventory, level - 1, 0);
  Add(inventory, level - 1, 0);
  return true;
}

int SplitAllTheWay(LabInventory& inventory, int level, int freePlaces) {
  int splits = 0;
  // Each pass splits one of the two items just made. From level 4 with 2 free places, 4 becomes 3
  // and 3, then one 3 becomes 2 and 2: two splits, leaving one 3 and two 2s.
  for (int current = level; current > 1 && freePlaces >= 1; --current, --freePlaces) {
    if (!SplitOnce(inventory, current)) break;
    ++splits;
  }
  return splits;
}

MergeRefusal CheckMerge(const LabInventory& inventory, int level) {
  // Below the highest level, the row for level + 1 exists, which Merge relies on when it adds the
  // result.
  if (level >= inventory.highest) return MergeRefusal::WouldMakeNewTop;
  const LabRow* row = inventory.RowOf(level);
  // The lower bound keeps legends out of merging, however many the row holds.
  if (level < 1 || !row || row->Count() < 2) return MergeRefusal::NeedsTwo;
  return MergeRefusal::None;
}

bool Merge(LabInventory& inventory, int level) {
  if (CheckMerge(inventory, level) != MergeRefusal::None) return false;
  TakeLast(inventory, level);
  TakeLast(inventory, level);
  Add(inventory, level + 1, 0);
  return true;
}

// --- back into the save ---

void SyncBack(const LabInventory& inventory, std::span<const LabPlate> plates, save::KelmoSaveData2& data) {
  // Both lists grow together, so the same index means the same item, as BuildInventory expects
  // when it pairs them.
  std::vector<core::QelInt> levels;
  std::vector<core::QelInt> ages;
  for (const LabRow& row : inventory.rows) {
    for (int age : row.ages) {
      levels.emplace_back(row.level);
      ages.emplace_back(age);
    }
  }
  for (const LabPlate& plate : plates) {
    if (plate.level <= 0) continue;
    levels.emplace_back(plate.level);
    ages.emplace_back(plate.age);
  }
  data.kelmoLevelList = std::move(levels);
  data.kelmoAgeList = std::move(ages);
}

// Checks the saved lists, not the inventory, so items held in rows count only after SyncBack. A
// second call grants nothing, since the first one left the target in the plated list.
bool GrantCompletion(save::KelmoSaveData2& data, int target, bool targetIsLegend) {
  if (!targetIsLegend) return false;
  const auto holds = [target](const std::optional<std::vector<core::QelInt>>& list) {
    return list && std::any_of(list->begin(), list->end(), [target](core::QelInt v) { return v.ToInt() == target; });
  };
  if (holds(data.kelmoLevelList) || holds(data.platedKelmoLevelList) || holds(data.stashedLegendKelmoList))
    return false;
  if (!data.platedKelmoLevelList) data.platedKelmoLevelList.emplace();
  data.platedKelmoLevelList->emplace_back(target);
  return true;
}

}  // namespace progression
