#include "automation/legends/AutoSpawningKelmo.h"

#include <algorithm>

#include "board/features/IFeverManager.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"

namespace automation {

float AutoSpawningKelmo::NextSpawnTime() {
  const board::IKelmoSpawner* hub = Hub();
  return hub ? static_cast<float>(hub->AutoSpawnCooltimeTotalMsec().ToInt()) / 1000.0f : 5.0f;
}

void AutoSpawningKelmo::EffectStep(board::IKelmoSpawner& hub) {
  const board::IFeverManager* fever = board::IFeverManager::Current();
  if (!fever || !fever->IsNoFeverOrPending() || hub.IsAnyPopupOpen()) return;
  const float interval = NextSpawnTime();
  if (nextSpawnRemainTime > 0) {
    // A shortened interval takes effect at once.
    nextSpawnRemainTime = std::min(nextSpawnRemainTime, interval) - FrameSeconds();
    return;
  }
  if (hub.SpawnCount() >= kBoardLimit) return;
  board::GatherButtonGroup* lines = hub.GatherButtonGroup();
  // Silent: an empty line or a full board would otherwise toast and buzz every frame, as the tap is
  // tried again each frame until something comes.
  if (!lines || !lines->SpawnNewKelmoSilent()) return;
  nextSpawnRemainTime = std::max(nextSpawnRemainTime + interval, 0.0f);
  emit drummed();
}

}  // namespace automation
