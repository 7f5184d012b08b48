/*
 * Searches the hub's items level by level from 1 upward and stops at the first level with enough
 * mergeable ones. An installed mergeCandidateFinder answers instead, before the hub is even looked
 * up.
 */
#include "board/features/IAutoMerger.h"

#include <bit>

#include "board/features/MergeCandidate.h"
#include "board/hub/KelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"

namespace board {

bool IAutoMerger::GetMergeCandidateKelmoGroup(int gatherCount, bool allowNewLevelKelmo, bool ignoreAutoMergeCooltime,
                                              MergeCandidate* mergeCandidate) {
  if (mergeCandidateFinder) {
    return mergeCandidateFinder(gatherCount, allowNewLevelKelmo, ignoreAutoMergeCooltime, mergeCandidate);
  }
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub || gatherCount < 1) {
    if (mergeCandidate) mergeCandidate->SetNullData();
    return false;
  }
  // Base-2 logarithm rounded down, the levels gained by merging in pairs: 2 items give 1, 4 give
  // 2, 5 still give 2. With highest level 10, four items and no new levels allowed, the limit
  // below is 8.
  const int mergedLevels = std::bit_width(static_cast<unsigned>(gatherCount)) - 1;
  const int maxCandidateLevel = hub->LastKelmoLevel() - (allowNewLevelKelmo ? 0 : mergedLevels);
  if (maxCandidateLevel <= 0) return false;
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level) {
    const KelmoOrderedSet& set = hub->GetKelmoListByLevel(level);
    // Levels holding too few items are dropped before the check of each item.
    if (set.Count() < static_cast<size_t>(gatherCount)) continue;
    int candidates = 0;
    for (const Kelmo* kelmo : set) {
      if (kelmo && MergeCandidate::IsMergeCandidateBasicCheck(*kelmo, *hub, maxCandidateLevel, ignoreAutoMergeCooltime))
        ++candidates;
      if (candidates >= gatherCount) break;
    }
    if (candidates < gatherCount) continue;
    if (mergeCandidate) {
      mergeCandidate->SetData(level, &set, gatherCount, maxCandidateLevel, ignoreAutoMergeCooltime);
    }
    return true;
  }
  if (mergeCandidate) mergeCandidate->SetNullData();
  return false;
}

}  // namespace board
