#pragma once

#include <array>

#include <QVector3D>

#include "core/tables/DataSet.h"

namespace board {

class IKelmoSpawner;
class Kelmo;
class KelmoOrderedSet;

// A group of 2^k equal items that an automatic merge machine may walk together and merge: the first
// GatherCount entries of mergeKelmoArray, taken from the pool's live set of that level.
struct MergeCandidate {
  std::array<Kelmo*, core::DataSet::MaxAutoMergerGatherCount> mergeKelmoArray{};
  int Level = 0;  // 0 when empty
  const KelmoOrderedSet* KelmoList = nullptr;
  int KelmoListCount = 0;         // the set's size when the candidate was filled
  int GatherCount = 0;            // a power of two
  QVector3D LocalPositionMiddle;  // the meeting point, in the board's coordinates

  bool IsNone() const { return KelmoList == nullptr; }
  Kelmo* const* MergeKelmoBegin() const { return mergeKelmoArray.data(); }
  Kelmo* const* MergeKelmoEnd() const { return mergeKelmoArray.data() + GatherCount; }

  void SetNullData() {
    Level = 0;
    KelmoList = nullptr;
    KelmoListCount = 0;
    GatherCount = 0;
    LocalPositionMiddle = {};
  }
  // Takes the first `gatherCount` items of the set that may merge, in the set's order, and their
  // meeting point: the oldest one's place while automatic placement is on, else their middle, or one
  // of them at random for groups of 32 and more.
  void SetData(int level, const KelmoOrderedSet* kelmoList, int gatherCount, int maxCandidateLevel,
               bool ignoreAutoMergeCooltime);

  // An item that a machine may take: not being merged or dragged, at most `maxCandidateLevel`, off
  // its merge cooldown (unless that is ignored), on the board itself, below the top level, not
  // protected from automatic merges and not a mutant.
  static bool IsMergeCandidateBasicCheck(const Kelmo& kelmo, IKelmoSpawner& hub, int maxCandidateLevel,
                                         bool ignoreAutoMergeCooltime);
};

}  // namespace board
