#pragma once

#include <cstdint>

namespace board {

// Why an item appears on the board. Stored as its integer, so the numbers are fixed.
enum class KelmoSpawnType : int32_t {
  Load = 0,
  CreateNew = 1,
  MergeNew = 2,
  AutoMergeNew = 3,
  FastAutoMergeNew = 4,
  OrderPlateMove = 5,
  TransportFromChain = 6,
  ManualSplit = 7,
  AutoSplit = 8,
  FromStashed = 9,
  IntoPot = 10,
  CreateNewMutant = 11,
};

// A created item plays the new-item sound, may open the new-item popup and counts against the board
// capacity. Items that only move (to or from a plate, the chain, the pot) or come back from a save do not.
constexpr bool CountsAsCreated(KelmoSpawnType type) {
  switch (type) {
    case KelmoSpawnType::CreateNew:
    case KelmoSpawnType::MergeNew:
    case KelmoSpawnType::AutoMergeNew:
    case KelmoSpawnType::FastAutoMergeNew:
    case KelmoSpawnType::ManualSplit:
    case KelmoSpawnType::AutoSplit:
    case KelmoSpawnType::FromStashed:
    case KelmoSpawnType::CreateNewMutant:
      return true;
    default:
      return false;
  }
}

// The first member of a batch is refused on a full board, except for spawns that restore or replace
// items already counted: loading, the result of a merge (manual or automatic) and the magic pot's
// mutant. Refusing those would lose items on a board that is over capacity (which a split of a plated
// item can cause): a merge would take both partners off and create nothing, a load would drop items.
// Moves onto and off order plates are never counted and never refused.
constexpr bool ChecksBoardCapacity(KelmoSpawnType type) {
  switch (type) {
    case KelmoSpawnType::OrderPlateMove:
    case KelmoSpawnType::Load:
    case KelmoSpawnType::MergeNew:
    case KelmoSpawnType::AutoMergeNew:
    case KelmoSpawnType::CreateNewMutant:
      return false;
    default:
      return true;
  }
}

// Items restored from a save are counted against the capacity although they are not new.
constexpr bool RaisesSpawnCount(KelmoSpawnType type) {
  return CountsAsCreated(type) || type == KelmoSpawnType::Load;
}

// The gather counter of the achievements counts what the production lines and merges make, but not
// legendary items taken back from the stash.
constexpr bool RaisesGatherCount(KelmoSpawnType type) {
  return CountsAsCreated(type) && type != KelmoSpawnType::FromStashed;
}

}  // namespace board
