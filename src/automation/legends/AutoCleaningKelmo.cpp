/*
 * TargetStep picks a stain once the first wait is over and keeps it until FollowStep lets it go.
 * FollowStep moves there and, once close enough, wipes through Clean at intervals. The two share
 * targetStain, a QPointer, so a destroyed stain reads as none and a new search follows.
 */
#include "automation/legends/AutoCleaningKelmo.h"

#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/placement/WorldSpace.h"
#include "board/stain/Stain.h"
#include "board/stain/StainSpawner.h"

namespace automation {

bool AutoCleaningKelmo::CanBeFollowTarget(const board::Stain* stain) {
  const QQuickItem* item = stain ? stain->Item() : nullptr;
  return item && item->isVisible() && stain->IsEnabled();
}

bool AutoCleaningKelmo::CanClean(const board::Stain* stain) {
  return stain && stain->RemainStain() > 0 && CanBeFollowTarget(stain);
}

void AutoCleaningKelmo::Clean(board::Stain* stain) {
  stain->CleanStain();
  emit wiped();
  ResetRoamingPosition();
}

bool AutoCleaningKelmo::Paused() const {
  // Only the tapping phase pauses the sponge; in any other phase it goes on working.
  return board::IFeverManager::CurrentPhase() == board::FeverPhase::InFever;
}

void AutoCleaningKelmo::TargetStep(board::IKelmoSpawner&) {
  if (targetStain) return;
  // The countdown is not restarted: after the first wait the sponge looks every frame it has none.
  if (nextTargetRemainTime > 0) {
    nextTargetRemainTime -= FrameSeconds();
    return;
  }
  if (const board::StainSpawner* stains = board::StainSpawner::Instance.Get()) {
    targetStain = stains->GetNearestStain(board::WorldSpace::CentreOf(Rt()));
  }
}

bool AutoCleaningKelmo::FollowStep() {
  if (!targetStain || BeingDragged()) return false;
  const QQuickItem* item = targetStain->Item();
  QVector3D goal = board::WorldSpace::WorldToBoard(board::WorldSpace::CentreOf(item), Holder());
  goal.setZ(0);
  const auto maxSpeed = static_cast<float>(Hub() ? Hub()->AutoCleaningMaxSpeed().ToInt() : 100);
  if (MoveTowards(goal, smoothDampSmoothTime, maxSpeed) >= kArrivalDistance) return true;
  // A stain that is used up, hidden or disabled is noticed only on arrival, and dropping it lets
  // TargetStep search again.
  if (!CanClean(targetStain)) {
    targetStain = nullptr;
    return true;
  }
  // The wipe countdown runs on from stain to stain.
  if (cleaningRemainTime <= 0) {
    // With a cleaningTime of 1 and frames of 0.25 seconds, four frames bring the countdown to 0
    // and the fifth wipes again.
    Clean(targetStain);
    cleaningRemainTime = cleaningTime;
  } else {
    cleaningRemainTime -= FrameSeconds();
  }
  return true;
}

}  // namespace automation
