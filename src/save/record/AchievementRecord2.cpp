#include "save/record/AchievementRecord2.h"

#include "save/legacy/AchievementRecord.h"

namespace save {

void AchievementRecord2::LoadFrom(const legacy::AchievementRecord& old) {
  maxKelmoLevel = old.maxKelmoLevel;
  kelmoMergeCount = old.kelmoMergeCount;
  kelmoGatherCount = old.kelmoGatherCount;
  lootBoxOpenCount = old.lootBoxOpenCount;
  whacACatMinigamePlayCount = old.whacACatMinigamePlayCount;
  whacACatMinigameHighscore = old.whacACatMinigameHighscore;
  orderFulfillCount = old.orderFulfillCount;
  stainCleanFinishCount = old.stainCleanFinishCount;
}

}  // namespace save
