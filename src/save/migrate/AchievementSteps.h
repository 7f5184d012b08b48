#pragma once

#include "save/record/KelmoSaveData2.h"

namespace save {

// The version steps that carry the achievement counters from one generation of their record to the
// next, and the ones that clear a counter that an older release counted wrongly.
void ClearLootBox2OpenCount(KelmoSaveData2& data);                 // from version 3
void UpgradeAchievementsToThirdGeneration(KelmoSaveData2& data);   // from version 8
void UpgradeAchievementsToFourthGeneration(KelmoSaveData2& data);  // from version 41
void ClearGatheredQuizPerfectPlayCount(KelmoSaveData2& data);      // from version 42
void ClearGatheredWhacACatPerfectPlayCount(KelmoSaveData2& data);  // from version 44
void UpgradeAchievementsToFifthGeneration(KelmoSaveData2& data);   // from version 47

}  // namespace save
