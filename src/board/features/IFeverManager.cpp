/*
 * Answers fever questions from the published fever status and the hub, falling back to no fever,
 * locked or zero rice when the one it needs is absent.
 */
#include "board/features/IFeverManager.h"

#include "board/hub/KelmoSpawner.h"
#include "board/wallet/Saturating.h"

namespace board {

IFeverManager* IFeverManager::Current() {
  // The slot is typed as the shell's narrower interface; an object that is not an IFeverManager
  // also yields null here.
  return dynamic_cast<IFeverManager*>(shell::FeverStatus::Instance.Get());
}

FeverPhase IFeverManager::CurrentPhase() {
  const IFeverManager* fever = Current();
  return fever ? fever->Phase() : FeverPhase::NoFever;
}

bool IFeverManager::IsFeverUnlocked() {
  const IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub && hub->LastKelmoLevel() > 9;
}

core::UInt128 IFeverManager::GatherPerTouch() {
  const IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub) return {};
  return SaturatingMultiply(hub->RiceGatheringAmountPerSec(), static_cast<uint64_t>(hub->GatherRiceIntervalSec()));
}

}  // namespace board
