/*
 * Implements the parts of the main board's hub that do more than read or write one field. The
 * setters store the new value first and then refresh what shows or derives from it: buttons,
 * badges, the capacity counter, the bonus income or a leaderboard. Capacity changes meet in
 * UpdateSpawnCountText, which also decides the guides. Income queries combine cached parts of the
 * wallet and saturate or clamp instead of wrapping.
 */
#include "board/hub/KelmoSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IAutoMerger.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/features/MergeCandidate.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "board/item/Kelmo.h"
#include "board/wallet/Saturating.h"
#include "core/text/CompositeFormat.h"
#include "engine/Log.h"
#include "online/notice/NoticeData.h"

namespace board {

namespace {
// The capacity a new game starts with; the capacity arrow points at its first upgrade.
constexpr int64_t kStartingMaxSpawnCount = 3;
}  // namespace

KelmoSpawner::KelmoSpawner(QObject* parent) : engine::Component(parent), HubSavedState(HubSavedFields::MainBoard()) {}

void KelmoSpawner::PublishFirstPresent(KelmoSpawner* kelmoSpawner, KelmoSpawnerBase* contestKelmoSpawner,
                                       KelmoSpawnerBase* mahjongKelmoSpawner) {
  if (kelmoSpawner) {
    Instance = kelmoSpawner;
  } else if (contestKelmoSpawner) {
    Instance = contestKelmoSpawner;
  } else if (mahjongKelmoSpawner) {
    Instance = mahjongKelmoSpawner;
  } else {
    // Clearing matters on a scene without a hub: callers test Instance for absence.
    Instance = nullptr;
  }
}

// --- daily reward ---

core::QelLong KelmoSpawner::LastDailyRewardRedeemedIndex() const {
  return saved.dailyRewardAndQuiz.lastDailyRewardRedeemedIndex;
}

void KelmoSpawner::SetLastDailyRewardRedeemedIndex(core::QelLong value) {
  // Stored before reporting, so a missing leaderboard or a failed report still leaves the new
  // index in the state to be saved.
  saved.dailyRewardAndQuiz.lastDailyRewardRedeemedIndex = value;
  if (!KelmoLeaderboard::Instance) return;
  try {
    KelmoLeaderboard::Instance->UpdateLeaderboard_DailyRewardProgression(value.ToLong());
  } catch (const std::exception& e) {
    engine::Log::Warning(QString::fromUtf8(e.what()));
  }
}

namespace {
constexpr const char* kNoRedeemTimes = "LastDailyRewardRedeemedTicks: the list of redeem times is empty";

// The entry with the smallest plain value.
template <class List>
auto SmallestRedeemedTicks(List& list) {
  // Returns an iterator, so the getter can read the entry and the setter can overwrite it in
  // place. Among equal entries the first wins: setting 90 on [50, 20, 20] gives [50, 90, 20], and
  // the getter still answers 20.
  return std::min_element(list->begin(), list->end());
}
}  // namespace

core::QelLong KelmoSpawner::LastDailyRewardRedeemedTicks() const {
  const auto& list = saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicksList;
  if (!list || list->empty()) throw std::logic_error(kNoRedeemTimes);
  return *SmallestRedeemedTicks(list);
}

void KelmoSpawner::SetLastDailyRewardRedeemedTicks(core::QelLong value) {
  auto& list = saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicksList;
  // std::out_of_range derives from std::logic_error, so a handler for the getter's exception
  // catches this one too.
  if (!list || list->empty()) throw std::out_of_range(kNoRedeemTimes);
  *SmallestRedeemedTicks(list) = value;
}

// --- progress and capacity ---

void KelmoSpawner::SetLastKelmoLevel(int level) {
  items.lastKelmoLevel = level;
  UpdateLuckyDrawButton();
  UpdateMahjongButton();
}

void KelmoSpawner::SetSpawnCount(int value) {
  if (spawnCapacityScaler) spawnCapacityScaler->SetScale(items.spawnCapacityScaleValue);
  items.spawnCount = value;
  UpdateSpawnCountText();
}

void KelmoSpawner::SetMaxSpawnCount(int64_t value) {
  if (spawnCapacityScaler) spawnCapacityScaler->SetScale(items.spawnCapacityScaleValue * 2);
  items.maxSpawnCount = value;
  UpdateSpawnCountText();
  // The blink waits for the loaded flag, so capacity set before then only updates the counter and
  // its scale.
  if (SaveFileLoaded() && maxSpawnCountBlinker) maxSpawnCountBlinker->StartBlink();
}

// The text signal fires only on a change, but the guides are decided on every call, because
// whether a pair can merge may change while the counts stay equal. The pair search runs only at
// 3/3, since the cheaper tests come first.
void KelmoSpawner::UpdateSpawnCountText() {
  std::string text = core::CompositeFormat("{0:n0}/{1:n0}", {SpawnCount(), MaxSpawnCount()});
  if (text != items.spawnCountText) {
    items.spawnCountText = std::move(text);
    emit spawnCountTextChanged();
  }
  // At the starting capacity a full board without a pair to merge needs the capacity upgrade.
  const bool stuck = MaxSpawnCount() == kStartingMaxSpawnCount && SpawnCount() == MaxSpawnCount() &&
                     !IAutoMerger::GetMergeCandidateKelmoGroup(2, true, true, nullptr);
  // Passing false also takes down a merge guide that is showing.
  SetGuides(stuck, false);
}

QList<QQuickItem*> KelmoSpawner::MergeGuidePair() const {
  MergeCandidate pair;
  if (!IAutoMerger::GetMergeCandidateKelmoGroup(2, true, true, &pair)) return {};
  const Kelmo* first = pair.mergeKelmoArray[0];
  const Kelmo* second = pair.mergeKelmoArray[1];
  if (!first || !second) return {};
  return {first->Rt(), second->Rt()};
}

void KelmoSpawner::SetGuides(bool maxSpawnCountGuideArrow, bool kelmoMergeGuide) {
  if (items.maxSpawnCountGuideArrowEnabled == maxSpawnCountGuideArrow &&
      items.kelmoMergeGuideEnabled == kelmoMergeGuide) {
    return;
  }
  items.maxSpawnCountGuideArrowEnabled = maxSpawnCountGuideArrow;
  items.kelmoMergeGuideEnabled = kelmoMergeGuide;
  emit guidesChanged();
}

// Points beginners at the gather button. Five items, level 3 and four gathers still pass; a sixth
// item, level 4 or a fifth gather ends it. A missing achievement record doesn't block it, but the
// board needs room and the first line something stored.
bool KelmoSpawner::GatherButtonGuideArrowEnabled() {
  if (SpawnCount() > 5 || LastKelmoLevel() > 3) return false;
  const auto gathered = AchievementGathered();
  if (gathered && gathered->KelmoGatherCount() >= 5) return false;
  return CanSpawnKelmo(true) && GetGatherButtonGatherStored(0) > 0;
}

// --- options that refresh the screens ---

void KelmoSpawner::SetShowNoMerge(bool value) {
  popups.showNoMerge = value;
  if (INewKelmoPopup* popup = NewKelmoPopup()) popup->UpdateToggleMergeGroup();
}

void KelmoSpawner::SetRewardVideoNewImage(bool value) {
  popups.rewardVideoNewImage = value;
  UpdateGemShopTabNewImage();
}

void KelmoSpawner::SetHideScreenshotButton(bool value) {
  popups.hideScreenshotButton = value;
  UpdateScreenshotButton();
}

void KelmoSpawner::SetLuckyDrawSlow(bool value) {
  popups.luckyDrawSlow = value;
  UpdateLuckyDrawFast();
}

// --- wallet and income ---

core::UInt128 KelmoSpawner::Gem() const {
  return SaturatingAdd(FreeGem(), PaidGem());
}

core::UInt128 KelmoSpawner::RiceGatheringAmountPerSec() const {
  return SaturatingAdd(wallet.kelmoRiceGatheringAmountPerSec, wallet.bonusRiceGatheringAmountPerSec);
}

int64_t KelmoSpawner::RiceGatheringAmountPerSecInMillionsClampedLong() const {
  // Dividing before clamping keeps large incomes distinct far beyond the 64-bit range. The
  // remainder is dropped: 2,999,999 gives 2, and anything under a million gives 0.
  return core::BigIntegerUtil::ToClampedLong(RiceGatheringAmountPerSec() / 1'000'000);
}

void KelmoSpawner::SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong value) {
  wallet.kelmoGatherRiceUpgradePortionMultiplier = value;
  // The bonus is a cached part of the income sum, so it would stay at the old multiplier without
  // this.
  UpdateBonusRiceGatheringAmountPerSec();
}

int KelmoSpawner::EventRiceRateRatio() const {
  return online::NoticeData::EffectiveRatio(networkTime.Get(), wallet.eventRiceRateRatio, EventRiceRateRatioBegin(),
                                            EventRiceRateRatioEnd());
}

// Counts levels rather than an unbroken run: remaining upgrades of 0, 0, 1, 0 give 3. Before the
// first level is reached the result is 0.
int KelmoSpawner::FullyUpgradedKelmoCount() {
  int count = 0;
  for (int level = 1; level <= LastKelmoLevel(); ++level) {
    if (GetKelmoUpgradeRemainCount(level) == 0) ++count;
  }
  return count;
}

}  // namespace board
