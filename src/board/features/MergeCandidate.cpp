/*
 * Chooses the equal items that an automatic merge takes and works out where they meet. SetData
 * walks the level's live set in its order, keeps the items that pass IsMergeCandidateBasicCheck at
 * the front of a fixed array, and derives the meeting point from them. Mismatched counts are
 * logged and do not stop the fill.
 */
#include "board/features/MergeCandidate.h"

#include <bit>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/pool/KelmoOrderedSet.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"

namespace board {

namespace {
// From this many items on, a group meets at one of its own instead of at its middle.
constexpr int kMeetAtOneOfThemFrom = 32;
}  // namespace

bool MergeCandidate::IsMergeCandidateBasicCheck(const Kelmo& kelmo, IKelmoSpawner& hub, int maxCandidateLevel,
                                                bool ignoreAutoMergeCooltime) {
  // The drag handler may be absent; such an item counts as not dragged.
  const KelmoDrag* drag = kelmo.KelmoDragHandler();
  // The order matters: the comparison with KelmoDataCount short-circuits, so GetSkipAutoMerger is
  // not asked about a level at or beyond the table's end.
  return !kelmo.toBeAutoMerged && !(drag && drag->Dragging()) && kelmo.Level() <= maxCandidateLevel &&
         (ignoreAutoMergeCooltime || kelmo.AutoMergeCooltime() <= 0) && !kelmo.MountedOn() &&
         kelmo.Level() < core::DataSet::KelmoDataCount && !hub.GetSkipAutoMerger(kelmo.Level()) && !kelmo.IsMutant();
}

void MergeCandidate::SetData(int level, const KelmoOrderedSet* kelmoList, int gatherCount, int maxCandidateLevel,
                             bool ignoreAutoMergeCooltime) {
  Level = level;
  KelmoList = kelmoList;
  KelmoListCount = kelmoList ? static_cast<int>(kelmoList->Count()) : 0;
  // Capping at the array's size keeps the copy loop below within its bounds.
  GatherCount = std::min(gatherCount, static_cast<int>(mergeKelmoArray.size()));
  // Clears the pointers of an earlier fill, which a smaller group would otherwise leave behind.
  mergeKelmoArray.fill(nullptr);
  if (GatherCount <= 0) {
    LocalPositionMiddle = {};
    return;
  }
  // 1, 2, 4 and 8 pass, while 6 is logged. Zero and negative counts have returned already, so the
  // cast keeps the value.
  if (!std::has_single_bit(static_cast<unsigned>(GatherCount))) {
    engine::Log::Error(QStringLiteral("Invalid merge candidate: GatherCount=%1 not power of 2").arg(GatherCount));
  }
  if (KelmoListCount < GatherCount) {
    engine::Log::Error(QStringLiteral("Invalid merge candidate: KelmoListCount=%1 < GatherCount=%2")
                           .arg(KelmoListCount)
                           .arg(GatherCount));
  }
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  int copied = 0;
  QVector3D sum;
  if (kelmoList && hub) {
    for (Kelmo* kelmo : *kelmoList) {
      if (copied >= GatherCount) break;
      // Skipped items do not use up a slot: for a group of 4 from six items whose second is being
      // dragged, the first, third, fourth and fifth are taken.
      if (!kelmo || !IsMergeCandidateBasicCheck(*kelmo, *hub, maxCandidateLevel, ignoreAutoMergeCooltime)) continue;
      mergeKelmoArray[copied++] = kelmo;
      sum += kelmo->GetLocalPosition();
    }
  }
  if (copied < GatherCount) engine::Log::Error(QStringLiteral("WTF?"));
  const KelmoAutoPlacementRect* placement = KelmoAutoPlacementRect::Instance.Get();
  if (placement && placement->Activated()) {
    // Automatic placement keeps every level at its slot: the group meets where its oldest stands.
    const Kelmo* oldest = nullptr;
    for (int i = 0; i < copied; ++i) {
      // The strict comparison keeps the earlier item when ages are equal.
      if (!oldest || mergeKelmoArray[i]->Age() > oldest->Age()) oldest = mergeKelmoArray[i];
    }
    if (oldest) LocalPositionMiddle = oldest->GetLocalPosition();
  } else if (copied < kMeetAtOneOfThemFrom) {
    // For a full group this is the average: two items at x 10 and 30 meet at 20.
    LocalPositionMiddle = sum / static_cast<float>(GatherCount);
  } else {
    LocalPositionMiddle = mergeKelmoArray[core::KelmoRandom::Range(0, copied)]->GetLocalPosition();
  }
}

}  // namespace board
