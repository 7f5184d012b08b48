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
