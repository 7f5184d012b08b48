/*
 * While the placement rect has centre points, the target step lets the hub update the rect's
 * static slot table for that many slots.
 */
#include "automation/legends/AutoPlacementKelmo.h"

#include "board/hub/IKelmoSpawner.h"
#include "board/placement/KelmoAutoPlacementRect.h"

namespace automation {

board::LevelSlotDict& AutoPlacementKelmo::KelmoLevelSlotDict() {
  return board::KelmoAutoPlacementRect::KelmoLevelSlotDict;
}

bool AutoPlacementKelmo::Paused() const {
  const board::KelmoAutoPlacementRect* rect = board::KelmoAutoPlacementRect::Instance.Get();
  return !rect || rect->CenterPointList().empty();
}

void AutoPlacementKelmo::TargetStep(board::IKelmoSpawner& hub) {
  // Needs Paused to have returned false first, as the instance is used here without a null check.
  const auto slotCount = static_cast<int>(board::KelmoAutoPlacementRect::Instance.Get()->CenterPointList().size());
  hub.UpdateKelmoLevelSlotDict(slotCount, KelmoLevelSlotDict());
}

}  // namespace automation
