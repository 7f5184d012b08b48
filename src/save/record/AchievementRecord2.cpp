/*
 * Stores achievement counters, either one at a time with a popup refresh or in bulk from a
 * first-schema record, which touches no popup.
 */
#include "save/record/AchievementRecord2.h"

#include "board/features/IAchievementPopup.h"
#include "save/legacy/AchievementRecord.h"

namespace save {

void AchievementRecord2::SetLootBox2OpenCount(int32_t v) {
  lootBox2OpenCount = v;
  // The count is already stored here, so a refresh that reads it sees the new value.
  if (board::IAchievementPopup* popup = board::IAchievementPopup::Instance.Get())
    popup->UpdateAchievementTab(QString());
}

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
