#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace core {
struct DataSet;
}
namespace save {
struct KelmoSaveData2;
}

namespace progression {

// The rules of the recipe lab as plain data: the inventory of the board's items by level, the oven
// plates, the recipe's steps, and what goes back into the save record. The lab scene's components
// call these and show the result.

// The oven's plates; no step of a recipe asks for more items at once.
constexpr int kLabPlateCount = 4;

// The items of one level that the lab holds: one age per item; the last one is taken first.
struct LabRow {
  int level = 0;
  std::vector<int> ages;
  int Count() const { return static_cast<int>(ages.size()); }
};

// One oven plate: the level the current step wants (0: not used by this step) and the item put on
// it (level 0: empty), whose age is kept so that it can go back unchanged.
struct LabPlate {
  int wanted = 0;
  int level = 0;
  int age = 0;
};

// One research step: the levels the plates want together, and the recipe's progress once it works.
struct LabStep {
  std::vector<int> levels;
  int progress = 0;
};

// Rows 1 .. highest in order (row index L-1 holds level L), then hidden legend rows from the lowest
// saved legend level (at least -1) up to -1.
struct LabInventory {
  std::vector<LabRow> rows;
  int highest = 0;

  LabRow* RowOf(int level);
  const LabRow* RowOf(int level) const;
  // Every item held in the rows, the hidden legend rows included.
  int ItemCount() const;
};

// --- reading the save ---
// The highest level among the saved items; 0 for an empty list.
int HighestSavedLevel(std::span<const int> levels);
// Pairs levels with ages (up to the shorter list), ages of a level from the oldest down.
LabInventory BuildInventory(std::span<const int> levels, std::span<const int> ages);
LabInventory InventoryOf(const save::KelmoSaveData2& data);
// Target 0 becomes -1 (the first recipe) and a missing progress table an empty one.
void PrepareLabRecord(save::KelmoSaveData2& data);
int TargetOf(const save::KelmoSaveData2& data);

// --- the recipe ---
std::vector<LabStep> RecipeOf(const core::DataSet& tables, int target);
// The first step whose progress lies beyond the stored progress, or the step count when none does;
// 0 without a stored progress.
int StepIndexFor(std::span<const LabStep> steps, std::optional<int> storedProgress);
std::optional<int> StoredProgress(const save::KelmoSaveData2& data, int target);
void StoreProgress(save::KelmoSaveData2& data, int target, int progress);
// Progress before the last step done, after it, and after the next one.
int PrevProgress(std::span<const LabStep> steps, int index);
int CurrentProgress(std::span<const LabStep> steps, int index);
int NextProgress(std::span<const LabStep> steps, int index);

// --- the plates ---
int PlatedCount(std::span<const LabPlate> plates);
// Every plate holds what it wants; plates the step leaves unused count as right while empty.
bool Fulfilled(std::span<const LabPlate> plates);
// The plates wait for step `index`'s levels; a finished recipe leaves them all idle.
void PreparePlates(std::vector<LabPlate>& plates, std::span<const LabStep> steps, int index);
// The first empty plate that wants `level`.
std::optional<size_t> PlateFor(std::span<const LabPlate> plates, int level);

enum class PlateRefusal { None, NoItem, OnlyTopItem, Legend };
// Why the row's next item may not go into the oven.
PlateRefusal CheckPlating(const LabInventory& inventory, int level);

// --- capacity ---
// Items the board will hold when they go back: the rows, the plates, and the items already loaded on
// the saved order's plates, which return to the board too.
int HeldCount(const LabInventory& inventory, std::span<const LabPlate> plates, const std::vector<bool>* orderLoaded);
bool CanSplit(int heldCount, int64_t maxSpawnCount);

// --- splitting and merging ---
// One item of `level` becomes two of the level below, age 0. False for level 1 or an empty row.
bool SplitOnce(LabInventory& inventory, int level);
// Splits on down while there is room: each split adds one item. Returns the number of splits.
int SplitAllTheWay(LabInventory& inventory, int level, int freePlaces);
enum class MergeRefusal { None, WouldMakeNewTop, NeedsTwo };
MergeRefusal CheckMerge(const LabInventory& inventory, int level);
// Two items of `level` become one of the next level, age 0, when CheckMerge allows it.
bool Merge(LabInventory& inventory, int level);

// --- back into the save ---
// The rows' items in row order, then the plated items in plate order, replace the board's items.
void SyncBack(const LabInventory& inventory, std::span<const LabPlate> plates, save::KelmoSaveData2& data);
// A finished legend recipe puts its item on a board plate, unless the player has it already (on the
// board, on a plate or in the stash) or the target is no legend. True when granted.
bool GrantCompletion(save::KelmoSaveData2& data, int target, bool targetIsLegend);

}  // namespace progression
