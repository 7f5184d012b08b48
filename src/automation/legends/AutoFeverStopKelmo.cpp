/*
 * Each effect step weighs the hub's presence flags against the fever's phase and, when a fever has
 * to go, shows a toast and aborts it.
 */
#include "automation/legends/AutoFeverStopKelmo.h"

#include "automation/legends/LegendToast.h"
#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"

namespace automation {

namespace {
constexpr const char* kFeverCancelledText = "\\침착한 고양이 양갱맛 켈모이 피버 타임을 취소했습니다.";
}

bool AutoFeverStopKelmo::ShouldAbortFever() {
  const board::IKelmoSpawner* hub = Hub();
  const board::IFeverManager* fever = board::IFeverManager::Current();
  return hub && fever && hub->AutoFeverStopKelmoSpawned() && !hub->AutoFeverTouchKelmoSpawned() &&
         !hub->AutoFeverTouchKelmo2Spawned() && fever->Phase() != board::FeverPhase::NoFever;
}

void AutoFeverStopKelmo::EffectStep(board::IKelmoSpawner&) {
  if (!ShouldAbortFever()) return;
  LegendToast::Show(kFeverCancelledText);
  // ShouldAbortFever has just found the manager, so it is not null here. The abort leaves no phase
  // running, which keeps the toast from repeating in the next step.
  board::IFeverManager::Current()->AbortFever();
}

void AutoFeverStopKelmo::SetPresenceFlag(board::IKelmoSpawner& hub, bool value) {
  hub.SetAutoFeverStopKelmoSpawned(value);
}

}  // namespace automation
