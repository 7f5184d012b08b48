/*
 * Relays the legend's coming to or leaving the board to the hub's flag.
 */
#include "automation/legends/FeverFastStartKelmo.h"

#include "board/hub/IKelmoSpawner.h"

namespace automation {

void FeverFastStartKelmo::SetPresenceFlag(board::IKelmoSpawner& hub, bool value) {
  hub.SetFeverFastStartKelmoSpawned(value);
}

}  // namespace automation
