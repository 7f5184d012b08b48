/*
 * A countdown in seconds, lowered by each frame's time while the fever is in its tapping phase,
 * paces the automatic taps sent to the fever manager.
 */
#include "automation/legends/AutoFeverTouchKelmo.h"

#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"

namespace automation {

float AutoFeverTouchKelmo::AutoTouchIntervalTime() {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? static_cast<float>(hub->AutoFeverTouchMsec().ToInt()) / 1000.0f : 0.1f;
}

void AutoFeverTouchKelmo::EffectStep(board::IKelmoSpawner&) {
  board::IFeverManager* fever = board::IFeverManager::Current();
  if (!fever || fever->Phase() != board::FeverPhase::InFever) {
    autoTouchIntervalRemainTime = 0;
    return;
  }
  autoTouchIntervalRemainTime -= FrameSeconds();
  if (autoTouchIntervalRemainTime > 0) return;
  // The deficit carries over, one tap a frame at most.
  fever->GatherRiceWithAnimAllOnFever(true);
  // Adding instead of assigning keeps the average rate: from -0.02 with an interval of 0.1, the
  // next tap is due in 0.08 seconds.
  autoTouchIntervalRemainTime += AutoTouchIntervalTime();
  emit tapped();
}

void AutoFeverTouchKelmo::SetPresenceFlag(board::IKelmoSpawner& hub, bool value) {
  hub.SetAutoFeverTouchKelmoSpawned(value);
}

}  // namespace automation
