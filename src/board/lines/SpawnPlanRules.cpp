/*
 * Treats a spawn plan as binary arithmetic: an item is worth two of the level below, so bit q of a
 * count can stand for one item q levels higher. Some functions measure or rewrite a plan by its
 * level-1 worth; others pre-merge a line's count into level buckets, cut them to a limit and even
 * out odd levels below them. No state is kept here: results go into the caller's span or the
 * return value.
 */
#include "board/lines/SpawnPlanRules.h"

#include "board/wallet/Saturating.h"

namespace board {

namespace {
core::UInt128 PowerOfTwo(int exponent) {
  return exponent >= 128 ? core::UInt128::MaxValue() : core::UInt128::One() << exponent;
}

bool BitSet(int64_t value, int bit) {
  return bit < 63 && ((value >> bit) & 1) != 0;
}
}  // namespace

PlanWorth CalculateL1CountAndMaxLevel(std::span<const KelmoSpawnPlanEntry> plan) {
  PlanWorth worth;
  for (size_t index = 0; index < plan.size(); ++index) {
    const int64_t count = plan[index].Count;
    // Skipping negative counts also keeps the unsigned cast below from making them huge. Counts
    // {3, 0, 2} give 3 x 1 + 2 x 4 = 11 and level 3.
    if (count <= 0) continue;
    const auto itemWorth =
        SaturatingMultiply(core::UInt128(static_cast<uint64_t>(count)), PowerOfTwo(static_cast<int>(index)));
    worth.level1Count = SaturatingAdd(worth.level1Count, itemWorth);
    worth.maxLevel = static_cast<int>(index) + 1;
  }
  return worth;
}

void ReplaceWithLowLevelRemovalPlan(KelmoSpawnPlanSpan plan, core::UInt128 boardLevel1Count, int topLevel) {
  const core::UInt128 unit = PowerOfTwo(topLevel - 1);
  // With topLevel 4 and a board worth 13, unit is 8, the remainder 5 and missing 3: one item each
  // of levels 1 and 2, making 16.
  const core::UInt128 missing = unit - (boardLevel1Count & (unit - core::UInt128::One()));
  for (size_t index = 0; index < plan.size(); ++index) {
    const bool set = index < 128 && ((missing >> static_cast<int>(index)) & core::UInt128::One()) == 1;
    plan[index] = set ? KelmoSpawnPlanEntry{1, true} : KelmoSpawnPlanEntry{};
  }
}

void CalculateFastAutoMerge(int spawnLevel, int64_t spawnNewCount, int64_t fastGatherCount,
                            KelmoSpawnPlanSpan levelBuckets) {
  const auto lastIndex = static_cast<int>(levelBuckets.size()) - 1;
  const int spawnIndex = spawnLevel - 1;
  if (spawnIndex < 0 || spawnIndex > lastIndex) return;
  if (fastGatherCount < 2) {
    levelBuckets[spawnIndex].Count = spawnNewCount;
    return;
  }
  // Adds `items` of the level `shift` above the spawn level, which stand for items x 2^shift items of
  // the spawn level; those go in unmerged when the level does not exist.
  auto add = [&](int shift, int64_t items) {
    if (spawnIndex + shift <= lastIndex) {
      levelBuckets[spawnIndex + shift].Count += items;
    } else {
      levelBuckets[spawnIndex].Count += items << shift;
    }
  };
  int64_t rest = spawnNewCount;
  for (int i = 0; rest > 0; ++i) {
    // For n = 5 and G = 2, pass 0 merges nothing, places one item of level L for bit 0 and leaves
    // 2; pass 1 merges that 2 into two items of level L + 1, so the worth stays 1 + 4 = 5.
    const int64_t merged = rest & fastGatherCount;
    for (int p = 0; p < 63; ++p) {
      if (BitSet(merged, p)) add(p, int64_t{1} << i);
    }
    const int64_t unmerged = rest & ~fastGatherCount;
    if (BitSet(unmerged, 0)) add(i, 1);
    rest = unmerged >> 1;
  }
}

int64_t CapFastAutoMergeBuckets(KelmoSpawnPlanSpan levelBuckets, int spawnLevel, int64_t limit,
                                const std::function<void(int, int64_t, int64_t)>& onCapped,
                                const std::function<void(int)>& onBelowSpawnLevel) {
  int64_t sum = 0;
  int64_t consumed = 0;
  for (size_t index = 0; index < levelBuckets.size(); ++index) {
    KelmoSpawnPlanEntry& entry = levelBuckets[index];
    const int level = static_cast<int>(index) + 1;
    if (level < spawnLevel && entry.Count != 0 && onBelowSpawnLevel) onBelowSpawnLevel(static_cast<int>(index));
    // With limit 5, counts {2, 4, 3} become {2, 3, 0}: once the sum reaches the limit, the excess
    // of a later entry is its whole count.
    const int64_t excess = entry.Count + sum - limit;
    if (excess > 0) {
      const int64_t before = entry.Count;
      entry.Count -= excess;
      if (onCapped) onCapped(level, before, entry.Count);
    }
    // The pre-merge fills no level more than 62 above the spawn level: a count has no higher bit.
    const int shift = level - spawnLevel;
    if (shift >= 0 && shift < 63 && entry.Count > 0) consumed += entry.Count << shift;
    sum += entry.Count;
  }
  return consumed;
}

bool IsLowLevelToBeRemoved(int level, int64_t count, int levelBucketNonzeroMinLevel, bool mergeSwitchedOff) {
  return count % 2 == 1 && level > 0 && level < levelBucketNonzeroMinLevel && !mergeSwitchedOff;
}

void AdjustLevelBucketsToRemoveLowLevelKelmo(KelmoSpawnPlanSpan levelBuckets,
                                             const std::function<int64_t(int)>& countOnBoard,
                                             const std::function<bool(int)>& mergeSwitchedOff) {
  int minLevel = 0;
  for (size_t index = 0; index < levelBuckets.size(); ++index) {
    if (levelBuckets[index].Count > 0) {
      minLevel = static_cast<int>(index) + 1;
      break;
    }
  }
  if (minLevel == 0) return;
  bool gained = false;
  for (int level = 1; level < minLevel; ++level) {
    if (IsLowLevelToBeRemoved(level, countOnBoard(level), minLevel, mergeSwitchedOff(level))) {
      levelBuckets[level - 1].Count += 1;
      gained = true;
    }
  }
  // One item pays for all the gains, however many levels gained: the levels below minLevel
  // together are worth at most 2^(minLevel-1) - 1 level-1 items, less than the item given up. The
  // count was above zero, so it cannot turn negative.
  if (gained) levelBuckets[minLevel - 1].Count -= 1;
}

}  // namespace board
