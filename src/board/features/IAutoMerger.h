#pragma once

#include "core/masked/Masked.h"

namespace board {

struct MergeCandidate;

// What the board uses of one automatic merge machine of the special-features bar: a tap spends one of
// its charges on a fast merge, time spent in the background is taken off its cooldown, and an item
// whose merge cooldown ends makes it look for candidates again.
class IAutoMerger {
 public:
  virtual ~IAutoMerger() = default;

  // Switched on, not disabled, with a charge left.
  virtual bool IsReadyToExecuteMerger() const = 0;
  virtual void PlayFlashEyelights() = 0;
  // Spends one charge.
  virtual void DecreaseStack() = 0;
  // Starts the next cooldown when the current one has run out.
  virtual void RefillCooltime() = 0;
  // Forgets the cached candidate groups, so that the next tick collects them afresh.
  virtual void InvalidateLastKelmoPoolerStateCounterDict() = 0;
  // Values at or below 0 are the machine's own to handle.
  virtual core::QelLong CooltimeRemainUsec() const = 0;
  virtual void SetCooltimeRemainUsec(core::QelLong usec) = 0;

  // The lowest level with at least `gatherCount` items that the machines may merge, filling
  // `mergeCandidate` when one is given; the capacity arrow asks it too. Unless new levels are allowed,
  // the merged item may not pass the highest level reached. Without a hub there is no group: the
  // candidate is emptied and the answer is false.
  static bool GetMergeCandidateKelmoGroup(int gatherCount, bool allowNewLevelKelmo, bool ignoreAutoMergeCooltime,
                                          MergeCandidate* mergeCandidate);
  // A rule that replaces that search, for tests that need a board with or without pairs.
  using MergeCandidateFinder = bool (*)(int gatherCount, bool allowNewLevelKelmo, bool ignoreAutoMergeCooltime,
                                        MergeCandidate* mergeCandidate);
  static inline MergeCandidateFinder mergeCandidateFinder = nullptr;
};

}  // namespace board
