/*
 * Converts second-generation counters to big integers, reading them through the old record's
 * getters, which return plain 32-bit values. The leaderboard flag is left alone on both paths.
 */
#include "save/record/AchievementRecord3.h"

#include "engine/Log.h"
#include "save/record/AchievementRecord2.h"

namespace save {

void AchievementRecord3::LoadFrom(const AchievementRecord2* old) {
  if (!old) {
    for (core::BigInteger* counter :
         {&lootBox2OpenCount, &lootBoxOpenCount, &maxKelmoLevel, &orderFulfillCount, &riceRate, &stainCleanFinishCount,
          &kelmoGatherCount, &kelmoMergeCount, &whacACatMinigameHighscore, &whacACatMinigamePlayCount})
      *counter = 0;
    engine::Log::Error("AchievementRecord3.LoadFrom with null arguments");
    return;
  }
  maxKelmoLevel = old->MaxKelmoLevel();
  kelmoMergeCount = old->KelmoMergeCount();
  kelmoGatherCount = old->KelmoGatherCount();
  lootBoxOpenCount = old->LootBoxOpenCount();
  lootBox2OpenCount = old->LootBox2OpenCount();
  whacACatMinigamePlayCount = old->WhacACatMinigamePlayCount();
  whacACatMinigameHighscore = old->WhacACatMinigameHighscore();
  orderFulfillCount = old->OrderFulfillCount();
  stainCleanFinishCount = old->StainCleanFinishCount();
  // The older record has no rate to copy. Without this line a target that already held one would
  // keep it.
  riceRate = 0;
}

}  // namespace save
