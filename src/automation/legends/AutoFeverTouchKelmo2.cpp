/*
 * Tapping is inherited unchanged; only the hub flag that is set differs.
 */
#include "automation/legends/AutoFeverTouchKelmo2.h"

#include "board/hub/IKelmoSpawner.h"

namespace automation {

void AutoFeverTouchKelmo2::SetPresenceFlag(board::IKelmoSpawner& hub, bool value) {
  hub.SetAutoFeverTouchKelmo2Spawned(value);
}

}  // namespace automation
