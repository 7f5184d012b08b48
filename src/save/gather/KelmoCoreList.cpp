/*
 * Takes a snapshot of the spawner's gather buttons as a list of plain records, one per core index.
 */
#include "save/gather/KelmoCoreList.h"

#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"

namespace save {

// The list has `MAX_CORE_COUNT` entries whatever state the buttons are in, and an entry's position
// is its button index, so no index may be skipped.
std::vector<board::KelmoCoreData> BuildKelmoCoreList(board::IKelmoSpawner& spawner) {
  std::vector<board::KelmoCoreData> lines;
  lines.reserve(board::KelmoSpawner::MAX_CORE_COUNT);
  for (int i = 0; i < board::KelmoSpawner::MAX_CORE_COUNT; ++i) {
    // Designated initializers must keep the order in which `KelmoCoreData` declares its fields.
    lines.push_back({
        .gatherStored = spawner.GetGatherButtonGatherStored(i),
        .maxGatherStored = spawner.GetGatherButtonMaxGatherStored(i),
        .gatherRefillRemainUsec = spawner.GetGatherButtonGatherRefillRemainUsec(i),
        .gatherRefillUsec = spawner.GetGatherButtonGatherRefillUsec(i),
        .spawnAtOnceCount = spawner.GetGatherButtonSpawnAtOnceCount(i),
        .spawnKelmoLevel = spawner.GetGatherButtonSpawnKelmoLevel(i),
        .isPowerDown = spawner.GetGatherButtonIsPowerDown(i),
    });
  }
  return lines;
}

}  // namespace save
