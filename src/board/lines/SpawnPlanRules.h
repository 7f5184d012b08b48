#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>

#include "board/spawn/KelmoSpawnPlanEntry.h"
#include "board/spawn/KelmoSpawnType.h"
#include "core/numbers/UInt128.h"

namespace board {

// The rules that turn the production lines' stock into a spawn plan and a plan into spawn calls, as
// plain functions over a plan (entry i is level i + 1). The hub applies them to the lines and the board.

// A plan's worth in level-1 items (the sum of Count x 2^index, stopping at 2^128 - 1) and its highest
// level with items, 0 for an empty plan.
struct PlanWorth {
  core::UInt128 level1Count;
  int maxLevel = 0;
};
PlanWorth CalculateL1CountAndMaxLevel(std::span<const KelmoSpawnPlanEntry> plan);

// Low-level removal of a tap: replaces the plan by one fast-merged item for each set bit of
// f = 2^(top-1) - (board worth mod 2^(top-1)), which brings the board's worth in level-1 items to a
// multiple of 2^(top-1); on a board that already is one, the plan is one item of level `topLevel`.
void ReplaceWithLowLevelRemovalPlan(KelmoSpawnPlanSpan plan, core::UInt128 boardLevel1Count, int topLevel);

// The pre-merge of a fast automatic merge machine that merges groups of `fastGatherCount` (G): each set
// bit q of the count n lands once, as 2^i items of level L + q - i at the first i for which q - i is a
// set bit of G, or as one item of level L + q when there is none. The worth is kept: the buckets gain
// n x 2^(L-1) level-1 items. Below G = 2 the buckets' level-L entry is set to n, unmerged. A share whose
// level would pass the last level is added unmerged, as the 2^q items of level L it stands for.
void CalculateFastAutoMerge(int spawnLevel, int64_t spawnNewCount, int64_t fastGatherCount,
                            KelmoSpawnPlanSpan levelBuckets);

// Caps a line's pre-merged buckets at `limit` items, keeping the lowest levels: walking up from level 1,
// an entry that would take the running sum past the limit is cut (onCapped(level, before, after)).
// Returns the line's items that the kept entries stand for, which is what the line's stock pays.
// An entry below the spawn level is a fault of the pre-merge (onBelowSpawnLevel(index)); it is kept.
int64_t CapFastAutoMergeBuckets(KelmoSpawnPlanSpan levelBuckets, int spawnLevel, int64_t limit,
                                const std::function<void(int level, int64_t before, int64_t after)>& onCapped,
                                const std::function<void(int index)>& onBelowSpawnLevel);

// A level below the lowest planned one whose count on the board is odd, and whose merging is not
// switched off, gets the item that completes its last pair.
bool IsLowLevelToBeRemoved(int level, int64_t count, int levelBucketNonzeroMinLevel, bool mergeSwitchedOff);

// Low-level removal of a pre-merged share: every level that IsLowLevelToBeRemoved gains one item, and
// the lowest planned level gives one up in exchange when any level gained.
void AdjustLevelBucketsToRemoveLowLevelKelmo(KelmoSpawnPlanSpan levelBuckets,
                                             const std::function<int64_t(int level)>& countOnBoard,
                                             const std::function<bool(int level)>& mergeSwitchedOff);

// Every member of a batch of `batchTotal` items shows its puff up to 16 items; larger batches show one
// in 2, 4, 8 or 16 (above 16, 32, 64 and 128 items), so that a tap of 512 shows 32.
constexpr bool ShowsSpawnPuff(int batchCurrentIndex, int batchTotalCount) {
  const int every = batchTotalCount > 128  ? 16
                    : batchTotalCount > 64 ? 8
                    : batchTotalCount > 32 ? 4
                    : batchTotalCount > 16 ? 2
                                           : 1;
  return batchCurrentIndex % every == 0;
}

// Spawns a plan from its highest level down, within the free capacity: calls
// spawn(level, type, batchCurrentIndex, batchTotalCount) once per member, with FastAutoMergeNew for
// fast-merged entries and CreateNew otherwise. The lowest levels are the ones left out when room is
// short. Returns the number of members spawned.
template <class Spawn>
int SpawnPlanHighestFirst(std::span<const KelmoSpawnPlanEntry> plan, int64_t freeCapacity, Spawn&& spawn) {
  int64_t total = 0;
  for (const KelmoSpawnPlanEntry& entry : plan)
    total += std::max<int64_t>(entry.Count, 0);
  const auto batchTotal =
      static_cast<int>(std::clamp<int64_t>(std::min(total, freeCapacity), 0, std::numeric_limits<int>::max()));
  int k = 0;
  for (auto index = static_cast<int>(plan.size()) - 1; index >= 0; --index) {
    const KelmoSpawnPlanEntry& entry = plan[index];
    const KelmoSpawnType type = entry.FastAutoMerger ? KelmoSpawnType::FastAutoMergeNew : KelmoSpawnType::CreateNew;
    for (int64_t n = 0; n < entry.Count; ++n) {
      if (k >= batchTotal) return k;
      spawn(index + 1, type, k, batchTotal);
      ++k;
    }
  }
  return k;
}

}  // namespace board
