#pragma once

#include <array>

#include <QVector3D>

#include "core/tables/DataSet.h"

namespace board {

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
};

}  // namespace board
