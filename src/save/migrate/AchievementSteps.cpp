/*
 * Carries the achievement counters through the generations of their record and zeroes single
 * counters on the way. Each upgrade creates a fresh pair, gathered with the leaderboard flag on
 * and redeemed with it off, and fills it from the pair before. The source records stay in the save
 * data. Order matters, because an upgrade reads what the previous one built, and a clearing step
 * works on the generation current at its version.
 */
#include "save/migrate/AchievementSteps.h"

#include <memory>

#include "board/achievements/AchievementRecord5.h"
#include "save/apply/SaveApply.h"
#include "save/record/AchievementRecord2.h"
#include "save/record/AchievementRecord3.h"
#include "save/record/AchievementRecord4.h"

namespace save {

namespace {

// For steps that cannot go on without the record. The fourth-generation upgrade creates it, so it
// can be missing only in a file that was already past that upgrade when read.
template <class Record>
Record& Present(const std::shared_ptr<Record>& record) {
  if (!record) throw SaveRecordError("The save cannot be used: its gathered achievement counters are missing.");
  return *record;
}

}  // namespace

// Either record may be missing in a file this old; it is then skipped rather than treated as an
// error.
void ClearLootBox2OpenCount(KelmoSaveData2& data) {
  if (data.achievementGathered) data.achievementGathered->SetLootBox2OpenCount(0);
  if (data.achievementRedeemed) data.achievementRedeemed->SetLootBox2OpenCount(0);
}

void UpgradeAchievementsToThirdGeneration(KelmoSaveData2& data) {
  data.achievementGathered3 = std::make_shared<AchievementRecord3>(/*leaderboard=*/true);
  data.achievementGathered3->LoadFrom(data.achievementGathered.get());
  data.achievementRedeemed3 = std::make_shared<AchievementRecord3>(/*leaderboard=*/false);
  data.achievementRedeemed3->LoadFrom(data.achievementRedeemed.get());
}

void UpgradeAchievementsToFourthGeneration(KelmoSaveData2& data) {
  data.achievementGathered4 = std::make_shared<AchievementRecord4>(/*leaderboard=*/true);
  // With no older record to read, the new one still exists and keeps its constructor's values, so
  // later steps can rely on it.
  if (data.achievementGathered3) data.achievementGathered4->LoadFrom(data.achievementGathered3.get());
  data.achievementRedeemed4 = std::make_shared<AchievementRecord4>(/*leaderboard=*/false);
  if (data.achievementRedeemed3) data.achievementRedeemed4->LoadFrom(data.achievementRedeemed3.get());
}

// Only the gathered side is cleared; the redeemed record keeps its count.
void ClearGatheredQuizPerfectPlayCount(KelmoSaveData2& data) {
  Present(data.achievementGathered4).SetKelmoQuizPerfectPlayCount(core::BigInteger(0));
}

void ClearGatheredWhacACatPerfectPlayCount(KelmoSaveData2& data) {
  Present(data.achievementGathered4).SetWhacACatMinigamePerfectPlayCount(core::BigInteger(0));
}

// Same pattern as the fourth generation, but the copying is done by a free function, since this
// record belongs to the board and not to the save code.
void UpgradeAchievementsToFifthGeneration(KelmoSaveData2& data) {
  data.achievementGathered5 = std::make_shared<board::AchievementRecord5>(/*leaderboard=*/true);
  if (data.achievementGathered4)
    LoadAchievementRecord5From(*data.achievementGathered5, data.achievementGathered4.get());
  data.achievementRedeemed5 = std::make_shared<board::AchievementRecord5>(/*leaderboard=*/false);
  if (data.achievementRedeemed4)
    LoadAchievementRecord5From(*data.achievementRedeemed5, data.achievementRedeemed4.get());
}

}  // namespace save
