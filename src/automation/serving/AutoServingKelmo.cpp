/*
 * Runs one delivery at a time as a small state machine held in two guarded pointers: no target
 * yet, a target being walked to, and a target that is also the mounted item. TargetStep counts
 * down, searches or drops a target; FollowStep walks to it and then lifts or halves it; EffectStep
 * carries the load to a plate and sets it down. A halved target is forgotten, so the next search
 * chooses afresh among the halves and the other items. The running order is looked up again
 * whenever a plate is needed, since it can end during a walk.
 */
#include "automation/serving/AutoServingKelmo.h"

#include <vector>

#include "automation/serving/ServingRules.h"
#include "board/drag/KelmoDrag.h"
#include "board/features/IOrderPlateRect.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

// Below this squared speed the carrier has come to rest at its plate and sets its item down.
constexpr float kRestSquaredSpeed = 10;
// Gives the carrier time to come back for one of the halves before an automatic merge can join
// them again.
constexpr float kSplitHalvesAutoMergeCooltimeSec = 5;

// Only a running order takes items: a plate of an order that has timed out or been called off is
// still shown while it leaves, and loading it would give the dead order ten more seconds.
board::IOrderPlateRect* RunningOrder(const board::IKelmoSpawner& hub) {
  board::IOrderPlateRect* order = hub.OrderPlateRect();
  return order && order->Running() ? order : nullptr;
}

}  // namespace

float AutoServingKelmo::NextTargetTime() {
  const board::IKelmoSpawner* hub = Hub();
  // The hub counts in milliseconds, and the float division keeps fractions: 2500 gives 2.5
  // seconds.
  return hub ? static_cast<float>(hub->AutoServingNextTargetMsec().ToInt()) / 1000.0f : 5.0f;
}

float AutoServingKelmo::SmoothDampFollowSpeed() {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? static_cast<float>(hub->AutoServingMaxSpeed().ToInt()) : 100.0f;
}

float AutoServingKelmo::SmoothDampSmoothTime() {
  const board::IKelmoSpawner* hub = Hub();
  // A speed of 0 or less falls back to 1000, which keeps the divisor below positive. At 1000 the
  // base time is only divided by 1.1; at 2000 the result is half of that.
  const float mergeSpeed =
      hub && hub->AutoMergerMoveSpeed() > 0 ? static_cast<float>(hub->AutoMergerMoveSpeed()) : 1000;
  return board::Kelmo::InitialRoamingSmoothTime / (mergeSpeed / 1000.0f) / 1.1f;
}

bool AutoServingKelmo::CanBeFollowTarget(const board::Kelmo* kelmo) {
  return kelmo && kelmo->Activated() && !kelmo->toBeAutoMerged && !kelmo->toBeDestroyed && !kelmo->MountedOn() &&
         !kelmo->IsMutant();
}

bool AutoServingKelmo::CanMount(const board::Kelmo* kelmo) const {
  const board::KelmoDrag* drag = kelmo ? kelmo->KelmoDragHandler() : nullptr;
  // The tray must be empty and the item must be the current target; one that the player is
  // dragging is left in the player's hand.
  return kelmo && kelmo == targetKelmo && !mountedKelmo && !(drag && drag->Dragging()) && CanBeFollowTarget(kelmo);
}

void AutoServingKelmo::Mount(board::Kelmo* kelmo) {
  if (!kelmo) return;
  kelmo->MountOn(this);
  mountedKelmo = kelmo;
  if (kelmo != targetKelmo) engine::Log::Error(QStringLiteral("AutoServingKelmo logic error!"));
  ResetRoamingPosition();
  shell::Sound::PlayRubberImpact();
  emit carryingChanged();
}

void AutoServingKelmo::UnmountAndClearReferences() {
  // With an empty tray nothing changes, so a split gesture during the walk to an item keeps both
  // the target and the countdown.
  if (!mountedKelmo) return;
  mountedKelmo->Unmount();
  mountedKelmo = nullptr;
  targetKelmo = nullptr;
  nextTargetRemainTime = NextTargetTime();
  emit carryingChanged();
}

// Leaves nextTargetRemainTime alone. It has already run out when a target is found, so the next
// search follows without the pause that comes after a delivery.
void AutoServingKelmo::ForgetTarget() {
  targetKelmo = nullptr;
  finalTargetKelmoLevel = 0;
  ResetRoamingPosition();
}

// --- the frame ---

void AutoServingKelmo::TargetStep(board::IKelmoSpawner& hub) {
  if (!targetKelmo) {
    if (nextTargetRemainTime <= 0 && RunningOrder(hub)) {
      // Searching ends the step: without a target the search runs again next frame.
      SearchTarget(hub);
    } else {
      // Also runs on below zero while no order is running, so the next order is searched for as
      // soon as it appears.
      nextTargetRemainTime -= FrameSeconds();
    }
    return;
  }
  // The load is exempt because CanBeFollowTarget refuses a mounted item; without the exemption the
  // target would be forgotten as soon as it was lifted.
  if (targetKelmo != mountedKelmo && !CanBeFollowTarget(targetKelmo)) ForgetTarget();
}

void AutoServingKelmo::SearchTarget(board::IKelmoSpawner& hub) {
  std::vector<ServingPlate> plates;
  // Needs a running order: TargetStep checks for one just before the call, and the result is used
  // here without a null test.
  for (const board::IOrderPlate* plate : RunningOrder(hub)->OrderPlateList()) {
    if (plate) plates.push_back({plate->KelmoLevel(), plate->Loaded()});
  }
  const board::KelmoOrderedSet& items = hub.GetKelmoList();
  std::vector<int> levels;
  std::vector<board::Kelmo*> byIndex;
  levels.reserve(items.Count());
  byIndex.reserve(items.Count());
  for (board::Kelmo* kelmo : items) {
    // Items it may not take still get an entry, so that an index into levels names the same item
    // in byIndex.
    levels.push_back(CanBeFollowTarget(kelmo) ? kelmo->Level() : 0);
    byIndex.push_back(kelmo);
  }
  const ServingRange range{hub.MinAutoServingLevel(), hub.MaxAutoServingLevel()};
  if (const auto pick = PickServingTarget(plates, range, levels, hub.LastKelmoLevel())) {
    targetKelmo = byIndex[pick->itemIndex];
    finalTargetKelmoLevel = pick->plateLevel;
  }
}

bool AutoServingKelmo::FollowStep() {
  // Once the target is on the tray this step has nothing to do, and EffectStep does the walking.
  if (!targetKelmo || targetKelmo == mountedKelmo || BeingDragged()) return false;
  const float left = MoveTowards(targetKelmo->GetLocalPosition(), SmoothDampSmoothTime(), SmoothDampFollowSpeed());
  // A target that cannot be lifted on arrival, such as one being dragged, stays the target and is
  // tried again on the next call.
  if (left >= kArrivalDistance || !CanMount(targetKelmo)) return true;
  // For a plate of level 3 and an item of level 5, the first visit makes two of level 4, a later
  // one makes two of level 3, and only then is one lifted.
  if (targetKelmo->Level() == finalTargetKelmoLevel) {
    Mount(targetKelmo);
    return true;
  }
  if (board::IKelmoSpawner* hub = Hub()) SplitTarget(*hub);
  return true;
}

void AutoServingKelmo::SplitTarget(board::IKelmoSpawner& hub) {
  board::Kelmo* target = targetKelmo;
  // A full board or an item that may not come apart: dropped, and most likely picked again next frame.
  if (hub.CanSpawnKelmo(true) && board::KelmoDrag::CanBeSplit(target)) {
    // Position, level and width are taken before the despawn, because both halves are placed from
    // them once the item is gone.
    const QVector3D here = target->GetLocalPosition();
    const int level = target->Level() - 1;
    const auto width = static_cast<float>(target->Rt() ? target->Rt()->width() : 0);
    hub.DespawnKelmo(target, false, false);
    const core::Vector2 offset = core::KelmoRandom::InsideUnitCircle();
    // The offset lies within the unit circle, so the second half lands at most one item width from
    // the first: width 80 and offset (0.5, -0.25) move it by 40 and -20.
    const QVector3D beside = here + QVector3D(offset.x * width, offset.y * width, 0);
    board::Kelmo* first = hub.SpawnKelmoAtLocalPos(level, board::KelmoSpawnType::AutoSplit, here, 0, 2, true, false);
    board::Kelmo* second =
        hub.SpawnKelmoAtLocalPos(level, board::KelmoSpawnType::AutoSplit, beside, 1, 2, false, false);
    for (board::Kelmo* half : {first, second}) {
      if (half) half->SetAutoMergeCooltime(kSplitHalvesAutoMergeCooltimeSec);
    }
    shell::Sound::PlayWhooshAir();
    emit split();
  }
  ForgetTarget();
}

board::IOrderPlate* AutoServingKelmo::PlateFor(const board::IKelmoSpawner& hub, int level) {
  const board::IOrderPlateRect* order = RunningOrder(hub);
  if (!order) return nullptr;
  for (board::IOrderPlate* plate : order->OrderPlateList()) {
    // Loaded plates are passed over, so when something else fills the intended plate, another one
    // of the same level can still take the load.
    if (plate && !plate->Loaded() && plate->KelmoLevel() == level) return plate;
  }
  return nullptr;
}

void AutoServingKelmo::EffectStep(board::IKelmoSpawner& hub) {
  if (!mountedKelmo) return;
  if (!mountedKelmo->Activated()) {
    mountedKelmo = nullptr;
    targetKelmo = nullptr;
    emit carryingChanged();
    return;
  }
  mountedKelmo->SetFacingRight(FacingRight());
  board::IOrderPlate* plate = PlateFor(hub, mountedKelmo->Level());
  if (plate) {
    // Roaming is held off while carrying, so that it does not pull against the walk to the plate.
    SetDisableUpdateRoam(true);
    MoveTowards(BoardPointOfScene(plate->SceneCentre()), SmoothDampSmoothTime(), SmoothDampFollowSpeed());
    // It sets the item down once it has come to rest at the plate.
    if (BeingDragged() || CurrentVelocity().lengthSquared() >= kRestSquaredSpeed) return;
    mountedKelmo->MoveToOrderPlate(plate);
    emit delivered();
  }
  // Reached after a delivery, and also when no plate wants the load any more because the order
  // ended or the plate was filled. In that case the item is put down where the carrier stands.
  UnmountAndClearReferences();
  SetDisableUpdateRoam(false);
  ResetRoamingPosition();
}

}  // namespace automation
