#include "board/achievements/AchievementRecord5.h"

#include "board/hub/KelmoSpawner.h"

namespace board {

core::UInt128 AchievementRecord5::GatheredRiceRate() const {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  return hub ? hub->RiceGatheringAmountPerSec() : core::UInt128{};
}

}  // namespace board
