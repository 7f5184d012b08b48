/*
 * Stores the achievement counters whose change others must hear about. A setter writes the field
 * first, then has the popup refresh the counter's group, and last reports to a leaderboard where
 * there is one. In that order the popup can already read the new value, and a failing leaderboard
 * has nothing left to hold up. GatheredRiceRate stands apart: it asks the hub for the live income
 * and reads no stored counter.
 */
#include "board/achievements/AchievementRecord5.h"

#include <exception>

#include "board/features/IAchievementPopup.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Log.h"

namespace board {

namespace {

using Report = void (IKelmoLeaderboard::*)(int64_t);

void RefreshGroup(const char* groupKey) {
  // Without a popup the refresh is skipped and the counter stays stored all the same.
  if (IAchievementPopup* popup = IAchievementPopup::Instance.Get())
    popup->UpdateAchievementTab(QString::fromLatin1(groupKey));
}

// A leaderboard that fails must not cost the player the counter, which is stored already.
void ReportToLeaderboard(bool leaderboard, Report report, core::UInt128 value) {
  if (!leaderboard) return;
  // The local shared pointer keeps the leaderboard object alive until the call returns, even if
  // Instance is replaced meanwhile.
  const std::shared_ptr<IKelmoLeaderboard> boards = KelmoLeaderboard::Instance;
  if (!boards) return;
  try {
    ((*boards).*report)(core::BigIntegerUtil::ToClampedLong(value));
  } catch (const std::exception& e) {
    // The failure ends here as a warning, so the setter returns to its caller as usual.
    engine::Log::Warning(QString::fromUtf8(e.what()));
  }
}

}  // namespace

void AchievementRecord5::SetMaxKelmoLevel(core::UInt128 v) {
  maxKelmoLevel = v;
  RefreshGroup("maxKelmoLevel");
  // A value of 2^63 or more is reported as 2^63 - 1, while the counter keeps the full amount.
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_MaxLevel, v);
}

void AchievementRecord5::SetKelmoMergeCount(core::UInt128 v) {
  kelmoMergeCount = v;
  RefreshGroup("kelmoMergeCount");
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_MergeCount, v);
}

void AchievementRecord5::SetKelmoGatherCount(core::UInt128 v) {
  kelmoGatherCount = v;
  RefreshGroup("kelmoGatherCount");
  // The gather count feeds the leaderboard named for spawns; the group key keeps the counter's own
  // name.
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_SpawnCount, v);
}

void AchievementRecord5::SetLootBoxOpenCount(core::UInt128 v) {
  lootBoxOpenCount = v;
  RefreshGroup("lootBoxOpenCount");
}

void AchievementRecord5::SetLootBox2OpenCount(core::UInt128 v) {
  lootBox2OpenCount = v;
  RefreshGroup("lootBox2OpenCount");
}

void AchievementRecord5::SetWhacACatMinigamePlayCount(core::UInt128 v) {
  whacACatMinigamePlayCount = v;
  RefreshGroup("whacACatMinigamePlayCount");
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_WhacACatMinigamePlayCount, v);
}

void AchievementRecord5::SetWhacACatMinigameHighscore(core::UInt128 v) {
  whacACatMinigameHighscore = v;
  RefreshGroup("whacACatMinigameHighscore");
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_WhacACatMinigameHighscore, v);
}

void AchievementRecord5::SetOrderFulfillCount(core::UInt128 v) {
  orderFulfillCount = v;
  RefreshGroup("orderFulfillCount");
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_OrderFulfillCount, v);
}

void AchievementRecord5::SetStainCleanFinishCount(core::UInt128 v) {
  stainCleanFinishCount = v;
  RefreshGroup("stainCleanFinishCount");
  ReportToLeaderboard(leaderboard, &IKelmoLeaderboard::UpdateLeaderboard_StainCleanFinishCount, v);
}

void AchievementRecord5::SetRedeemedRiceRate(core::UInt128 v) {
  // Does not affect GatheredRiceRate, which never reads this field.
  riceRate = v;
  RefreshGroup("riceRate");
}

core::UInt128 AchievementRecord5::GatheredRiceRate() const {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  // Gives the same answer on either record, as nothing of this object is used.
  return hub ? hub->RiceGatheringAmountPerSec() : core::UInt128{};
}

}  // namespace board
