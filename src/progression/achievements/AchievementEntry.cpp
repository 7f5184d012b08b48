/*
 * Turns one achievement tier into the texts and flags a list row shows, and pays out its gems when
 * it is redeemed. Fill copies the tier and builds the strings once, then a single changed signal
 * refreshes the bound properties; a click passes through Redeem to RedeemInternal, which acts on
 * the copy from the last Fill.
 */
#include "progression/achievements/AchievementEntry.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "board/wallet/ClaimFlight.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "progression/achievements/AchievementRedeemButton.h"
#include "progression/achievements/AchievementRules.h"
#include "shell/sound/Sound.h"

namespace progression {

namespace {

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

bool AchievementEntry::RowActive() const {
  QQuickItem* row = Row();
  return row && row->isVisible();
}

QString AchievementEntry::Condition() const {
  return hasTier_ ? Q(achievementData_.condition.ToString()) : QString();
}

void AchievementEntry::Fill(int index, const core::AchievementData& tier, core::UInt128 gathered, bool redeemable) {
  using core::LocalizedTextUtil::Localized;
  using core::LocalizedTextUtil::Postfixed;
  achievementData_ = tier;
  hasTier_ = true;
  rowIndex_ = index;
  sprite_ = Q(tier.sprite.ToString());
  // Only the maxKelmoLevel condition hides its picture, and only until the tier can be redeemed.
  silhouette_ = !redeemable && tier.condition.ToString() == "maxKelmoLevel";
  const std::string oldArg = Postfixed(tier.conditionOldArg);
  const std::string newArg = Postfixed(tier.conditionNewArg);
  achievementName_ = Q(Localized(tier.name, {oldArg, newArg}));
  achievementDesc_ = Q(Localized(tier.desc, {oldArg, newArg, Postfixed(gathered)}));
  rewardGemText_ = Q(tier.RewardGemString());
  redeemable_ = redeemable;
  buttonText_ = Q(Localized(redeemable ? "\\받기" : "\\$업적 진행 중$"));
  if (QQuickItem* row = Row()) row->setVisible(true);
  emit changed();
}

void AchievementEntry::Hide() {
  // The tier and its flags stay after hiding, so Tier and Condition still answer for the last
  // fill; RowActive tells whether the row is showing.
  if (QQuickItem* row = Row()) row->setVisible(false);
}

void AchievementEntry::Redeem() {
  if (achievementRedeemButton && achievementRedeemButton->RepeatedThresholdSatisfied()) return;
  RedeemInternal();
}

void AchievementEntry::RedeemInternal() {
  if (!redeemable_ || !hasTier_) return;
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  // The tier may be replaced by the refresh below: keep what this redeem pays and records.
  const core::AchievementData tier = achievementData_;
  const int64_t rewardGem = tier.rewardGem.ToLong();
  QQuickItem* flight = board::LaunchClaimIcon(*hub, rewardGemImage, QStringLiteral("Sprites/Icons/gem_claim"));
  // The clamp comes before the cast because a negative reward would wrap to a huge unsigned
  // number: -1 would become 18446744073709551615 pending gems.
  hub->AddPendingFreeGem(core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, rewardGem))));
  hub->IncreaseGemAnimated(rewardGem, flight, online::KelmoLogEntry::Type::GemAddAchievement, tier.id.ToInt());
  shell::Sound::PlaySoftTada();
  const std::shared_ptr<board::AchievementRecord5> redeemed = hub->AchievementRedeemed();
  const std::string condition = tier.condition.ToString();
  // The record takes the tier's own threshold, not the player's value: a player at 25 who redeems
  // a tier of 10 has 10 recorded.
  const int64_t threshold = tier.conditionNewArg.ToLong();
  if (!redeemed ||
      !SetRedeemed(*redeemed, condition, core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, threshold)))))
    engine::Log::Error(QStringLiteral("Unknown achievement condition: %1").arg(Q(condition)));
}

}  // namespace progression
