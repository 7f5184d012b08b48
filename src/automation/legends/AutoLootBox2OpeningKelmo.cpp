/*
 * EffectStep stores the first ready box in the bar's order, and FollowStep walks to it in the next
 * frame and opens it.
 */
#include "automation/legends/AutoLootBox2OpeningKelmo.h"

#include <algorithm>

#include "board/features/ILootBox.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/IKelmoSpawner.h"

namespace automation {

namespace {

// Gives an empty list without a hub or a bar, so callers need no checks of their own.
std::vector<board::ILootBox*> BoxesOfTheBar() {
  const board::IKelmoSpawner* hub = SpecialKelmo::Hub();
  const board::ISpecialFeaturesGroup* bar = hub ? hub->SpecialFeatureGroup() : nullptr;
  return bar ? bar->LootBox2List() : std::vector<board::ILootBox*>{};
}

}  // namespace

bool AutoLootBox2OpeningKelmo::FollowStep() {
  if (!targetLootBox2) return false;
  const std::vector<board::ILootBox*> boxes = BoxesOfTheBar();
  // Only the pointer's value is compared, because a box that left the bar may no longer exist.
  if (std::find(boxes.begin(), boxes.end(), targetLootBox2) == boxes.end()) {
    targetLootBox2 = nullptr;
    return false;
  }
  const QVector3D goal = BoardPointOfScene(targetLootBox2->SceneCentre());
  const auto maxSpeed = static_cast<float>(Hub() ? Hub()->AutoLootBox2OpeningMaxSpeed().ToInt() : 100);
  // The move stands first in the condition so that it happens even if the box is no longer ready.
  if (MoveTowards(goal, smoothDampSmoothTime, maxSpeed) < kArrivalDistance && targetLootBox2->ReadyToOpen()) {
    targetLootBox2->Open();
    SetRoamingTargetLocalPosition(GetLocalPosition());
    emit opened();
  }
  return true;
}

void AutoLootBox2OpeningKelmo::EffectStep(board::IKelmoSpawner&) {
  // After the walk, so that a frame's move uses the previous frame's target.
  board::ILootBox* ready = nullptr;
  for (board::ILootBox* box : BoxesOfTheBar()) {
    if (box && box->ReadyToOpen()) {
      ready = box;
      break;
    }
  }
  // Losing the target makes the current spot the roaming goal, so the legend does not set off for
  // an older one.
  if (targetLootBox2 && !ready) SetRoamingTargetLocalPosition(GetLocalPosition());
  targetLootBox2 = ready;
}

}  // namespace automation
