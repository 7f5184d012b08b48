/*
 * Holds the rules for taking calendar rows, keeping rewards in the stash and applying them. The
 * functions keep no state of their own: progress, multipliers and stash slots live in the hub,
 * passed in or fetched through Hub(). GetEntryState judges a row by the redeemed index and time,
 * and UpdateLastDailyRewardRedeemedIndexAndTicks advances both, which makes the following row the
 * next candidate. GetPopupDesc describes a reward without changing the hub, while
 * ExecuteRedeemReward applies it; for refill rewards both work on the line in the context's
 * coreIndex. A stash slot is a string, empty when free and JSON when used.
 */
#include "shop/daily/DailyRewardRules.h"

#include <algorithm>
#include <stdexcept>

#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/popups/KelmoBookEntryName.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/backend/PlatformInterface.h"
#include "shop/daily/DailyRewardJson.h"
#include "shop/daily/DailyUtil.h"
#include "shop/products/IShopTabs.h"
#include "shop/products/ShopCatalog.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopTexts.h"

namespace shop::DailyRewardRules {

namespace {

using core::LocalizedTextUtil::Localized;
using core::LocalizedTextUtil::Postfixed;
using Log = online::KelmoLogEntry::Type;

// Text references for Localized. {0} takes the first argument of the call, so placeholders and
// argument lists must change together.
constexpr const char* kCondArg1BuffToast = "\\생성 켈모 레벨업 아이템 공개 조건 +{0}레벨 효과를 받았습니다!";
constexpr const char* kHalfPriceTicketToast = "\\생성 켈모 레벨업 아이템 50% 할인 쿠폰을 받았습니다!";
constexpr const char* kPortionMultiplierToast = "\\도감 보너스 배율이 두 배로 증가되어 현재 {0}배가 되었습니다!";
constexpr const char* kFastforwardToast = "\\야옹뽑기 진행이 두 배 빨라졌습니다!";
constexpr const char* kShakeToast = "\\야옹뽑기 기계를 흔들 수 있게 되었습니다!";
constexpr const char* kOrderGemMultiplierToast =
    "\\켈모 주문 와사비 보석 배율이 두 배로 증가되어 현재 {0}배가 되었습니다!";
constexpr const char* kLuckyDrawGemMultiplierToast =
    "\\야옹뽑기 와사비 보석 배율이 두 배로 증가되어 현재 {0}배가 되었습니다!";
constexpr const char* kStashSlotToast = "\\깜짝 감사선물 보관함 슬롯이 {0}개 증가했습니다.";
constexpr const char* kNoKelmoYetToast = "\\제발 켈모을 만드세요...";
constexpr const char* kBonusUpgradedToast = "\\도감 보너스 업그레이드 완료: {0}";
constexpr const char* kAllBonusUpgradedToast = "\\이미 모든 도감 보너스 업그레이드가 완료되었습니다.";
constexpr const char* kRicePriceLine = "\\에너지 {0:N0}개 상당";
// Shown in place of a sum when the refill steps run out before the reward's amount is used up.
constexpr const char* kUnknownRicePrice = "???,???,???";

board::IKelmoSpawner& Hub() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  // Turns a missing board into an exception, so the callers can use the reference without a check.
  if (!hub) throw std::logic_error("daily rewards: no board");
  return *hub;
}

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

void Toast(const std::string& text, bool isError) {
  platform::PlatformInterface::Toast(Q(text), isError);
}

core::UInt128 PlainAmount(const core::IKelmoReward& reward) {
  const int32_t amount = reward.Amount().ToInt();
  // Negative amounts become 0; cast directly to an unsigned type, -1 would turn into a huge count.
  return core::UInt128(static_cast<uint64_t>(std::max(amount, 0)));
}

std::optional<core::ShopProductData> NextRefillStep(int coreIndex, int64_t refillUsec) {
  // The catalogue is searched by line and current refill time. An empty result means there is no
  // further step from that value.
  return ShopCatalog::GatherItemShopProduct(QString::fromLatin1(kGatherRefillUsecProductId), coreIndex, refillUsec);
}

// The amount is filled into the reward's own notification text in its postfixed form.
QString DefaultDesc(const core::IKelmoReward& reward) {
  return Q(Localized(reward.NotificationDesc(), {reward.AmountPostfixed()}));
}

// Doubles one of the hub's multipliers.
core::QelLong Doubled(core::QelLong value) {
  return core::QelLong(value.ToLong() * 2);
}

void ApplyRefillSteps(board::IKelmoSpawner& hub, int coreIndex, int amount, IShopTabs* shopPopup) {
  for (int i = 0; i < amount; ++i) {
    const int64_t v = hub.GetGatherButtonGatherRefillUsec(coreIndex);
    // Each pass starts from the value the previous one stored, so an amount of 2 climbs two steps.
    // When no step is left, the refill time stays as it is.
    if (const auto step = NextRefillStep(coreIndex, v)) hub.SetGatherButtonGatherRefillUsec(coreIndex, step->newValue);
    const int64_t period = hub.GetGatherButtonGatherRefillUsec(coreIndex);
    // The time left may not exceed the new, possibly shorter period: 900 left with a period cut to
    // 800 becomes 800, while 300 left stays 300.
    hub.SetGatherButtonGatherRefillRemainUsec(coreIndex,
                                              std::min(hub.GetGatherButtonGatherRefillRemainUsec(coreIndex), period));
    if (shopPopup) shopPopup->OpenItemShopTab();
  }
}

QString GetGatherRefillUsecDesc(const core::IKelmoReward& reward, GatherRefillUsecContext& context) {
  board::IKelmoSpawner& hub = Hub();
  const int amount = reward.Amount().ToInt();
  // The steps are walked on this local copy, so the description can add up prices while the hub
  // stays unchanged.
  int64_t v = hub.GetGatherButtonGatherRefillUsec(context.coreIndex);
  // The result fields are reset first, so a context used for an earlier description carries
  // nothing over. coreIndex is input and is left alone.
  context.upgradeState = GatherRefillUsecUpgradeState::DontCare;
  context.possibleUpgrade = amount;
  context.estimateRicePrice = 0;
  int n = 0;
  for (int i = 0;; ++i) {
    // Tested before the catalogue is asked, so no step beyond the amount is looked up. An amount
    // of 0 ends here with a price of 0.
    if (i >= amount) {
      n = amount;
      break;
    }
    const auto step = NextRefillStep(context.coreIndex, v);
    if (!step) {
      // i steps have succeeded so far. With an amount of 3 and two steps left, the third lookup
      // fails and possibleUpgrade becomes 2.
      context.possibleUpgrade = i;
      n = i;
      break;
    }
    v = step->newValue.ToLong();
    context.estimateRicePrice = context.estimateRicePrice + ShopProductRules::RicePrice(*step);
  }
  // Every requested step exists, so the summed price is complete and can be shown.
  if (n == amount) {
    context.upgradeState = GatherRefillUsecUpgradeState::BeforeEnd;
    return DefaultDesc(reward) + RicePriceLine(Q(Postfixed(context.estimateRicePrice)));
  }
  // Some steps but fewer than the amount, such as 2 of 3, give InEnd; none at all, 0 of 3, gives
  // AfterEnd.
  context.upgradeState = context.possibleUpgrade > 0 && context.possibleUpgrade < amount
                             ? GatherRefillUsecUpgradeState::InEnd
                             : GatherRefillUsecUpgradeState::AfterEnd;
  return DefaultDesc(reward) + RicePriceLine(QString::fromLatin1(kUnknownRicePrice));
}

}  // namespace

QString RicePriceLine(const QString& price) {
  // Brings its own blank line and colour tags, so callers append it directly to a description.
  return QStringLiteral("\n\n(<color=brown>") + Q(Localized(kRicePriceLine, {price})) + QStringLiteral("</color>)");
}

bool IsRevealed(const core::DailyRewardData& data, const board::IKelmoSpawner& hub) {
  // A hidden row opens up once its own day has been taken: day 5 stays hidden at index 4 and is
  // revealed at 5.
  return !data.hidden || hub.LastDailyRewardRedeemedIndex().ToLong() >= data.day.ToInt();
}

// --- the calendar ---

EntryState GetEntryState(int k, board::IKelmoSpawner& hub, core::DateTime networkUtcNow,
                         core::TimeSpan& remainTimeSpan) {
  // Reset first, so the early returns below hand back a zero wait and not a value left from
  // another row.
  remainTimeSpan = {};
  const int64_t n = hub.LastDailyRewardRedeemedIndex().ToLong();
  // k counts from 1. With 4 taken, rows 1 to 4 are redeemed, row 5 is the next one and row 6 lies
  // in the future.
  if (k <= n) return EntryState::AlreadyRedeemed;
  if (k > n + 1) return EntryState::FutureRedeem;
  // For the next row alone the clock decides. The helper compares the last redeemed time with
  // networkUtcNow and also receives remainTimeSpan, which the popup uses as the wait.
  return DailyUtil::GetDailyRemainTimeSpan(hub.LastDailyRewardRedeemedTicks().ToLong(), networkUtcNow, remainTimeSpan)
             ? EntryState::CanRedeem
             : EntryState::WaitRedeem;
}

void UpdateLastDailyRewardRedeemedIndexAndTicks(board::IKelmoSpawner& hub, core::DateTime networkUtcNow) {
  // Index and time belong together: the index selects the next row, and the stored time is what
  // GetEntryState measures that row's wait from. Call it once per taken reward, as each call moves
  // on one row.
  hub.SetLastDailyRewardRedeemedIndex(hub.LastDailyRewardRedeemedIndex() + core::QelLong(1));
  hub.SetLastDailyRewardRedeemedTicks(core::QelLong(networkUtcNow.ticks));
}

int PageOffsetOfNextRow(int64_t redeemedIndex, int pageSize, int rowCount) {
  // Guards the division below against a page size of 0.
  if (pageSize <= 0) return 0;
  const auto n = static_cast<int32_t>(redeemedIndex);
  // Integer division rounds down to a page start: 9 taken with seven cells gives 9 / 7 * 7 = 7.
  int offset = n / pageSize * pageSize;
  // When the whole table is taken the offset would point past its end: 28 of 28 rows gives 28,
  // pulled back to 21.
  if (offset > rowCount - pageSize) offset = rowCount - pageSize;
  // Must follow the upper limit, which goes negative for a table shorter than a page: 5 rows and
  // seven cells give -2, raised to 0.
  if (offset < 0) offset = 0;
  return offset;
}

// --- the stash ---

int StashSlotCount(board::IKelmoSpawner& hub) {
  const auto& list = hub.StashedRewardJsonList();
  // Counts free and used slots alike; a list that does not exist yet counts as 0.
  return list ? static_cast<int>(list->size()) : 0;
}

int FindEmptyStashSlot(board::IKelmoSpawner& hub) {
  const auto& list = hub.StashedRewardJsonList();
  if (!list) return -1;
  for (size_t i = 0; i < list->size(); ++i) {
    // Free means empty text. A slot with unreadable text is not free, so it is not offered for
    // overwriting.
    if ((*list)[i].ToString().empty()) return static_cast<int>(i);
  }
  // The same answer for a full stash and for one without slots; check for it before using the
  // result as a slot number.
  return -1;
}

std::optional<core::DailyRewardData> ReadStashSlot(board::IKelmoSpawner& hub, int slot) {
  const auto& list = hub.StashedRewardJsonList();
  // The sign is tested before the cast, since a negative slot would become a very large size_t.
  if (!list || slot < 0 || static_cast<size_t>(slot) >= list->size()) return std::nullopt;
  const std::string text = (*list)[static_cast<size_t>(slot)].ToString();
  if (text.empty()) return std::nullopt;
  auto data = DailyRewardJson::FromJsonText(QString::fromStdString(text));
  // Damaged text is logged, while a free slot or a slot number out of range returns nothing
  // quietly.
  if (!data) engine::Log::Error(QStringLiteral("Stash slot %1 holds no readable reward.").arg(slot));
  return data;
}

void WriteStashSlot(board::IKelmoSpawner& hub, int slot, const core::DailyRewardData& data) {
  auto& list = hub.StashedRewardJsonList();
  // Writing outside the list throws instead of returning quietly as reading does, because the
  // reward would otherwise be lost unnoticed. Whether the slot is free is not checked; its old
  // content is replaced.
  if (!list || slot < 0 || static_cast<size_t>(slot) >= list->size()) throw std::out_of_range("stash slot");
  (*list)[static_cast<size_t>(slot)] = core::QelString(DailyRewardJson::ToJsonText(data).toStdString());
}

void AppendEmptyStashSlots(board::IKelmoSpawner& hub, int count) {
  auto& list = hub.StashedRewardJsonList();
  // The first slots a player receives create the list. Later ones go to the end, so existing slots
  // keep their numbers.
  if (!list) list.emplace();
  for (int i = 0; i < count; ++i)
    list->push_back(core::QelString(""));
}

int ClearRedeemedStashedRewards(board::IKelmoSpawner& hub) {
  auto& list = hub.StashedRewardJsonList();
  if (!list) return 0;
  // Collects the rewards to keep in their old order. With slots used, empty, A, it ends up holding
  // just A.
  std::vector<core::QelString> kept;
  int used = 0;
  for (size_t i = 0; i < list->size(); ++i) {
    const std::string text = (*list)[i].ToString();
    // Gaps are dropped here and come back as free slots at the end through the resize.
    if (text.empty()) continue;
    const auto data = DailyRewardJson::FromJsonText(QString::fromStdString(text));
    if (data && data->stashedRedeemed) {
      ++used;
      continue;
    }
    // An unreadable slot is no used copy: it stays, so that nothing the player kept is thrown away.
    kept.push_back((*list)[i]);
  }
  // Leaves before the list is replaced, so with nothing to clear the slots and the gaps between
  // them stay where they are.
  if (used == 0) return 0;
  const size_t slotCount = list->size();
  // Pads back to the old length, because the number of slots belongs to the player: used, empty, A
  // becomes A, empty, empty. Slot numbers read before this call may now point at other content.
  kept.resize(slotCount, core::QelString(""));
  *list = std::move(kept);
  return used;
}

// --- the rewards ---

int LastLevelMinus1(const board::IKelmoSpawner& hub) {
  // The result is at least 1: a last level of 5 gives 4, while 1 and 0 both give 1.
  return std::max(hub.LastKelmoLevel() - 1, 1);
}

bool ExecuteRedeemReward(const core::IKelmoReward& reward, IShopTabs* shopPopup,
                         const GatherRefillUsecContext* context) {
  board::IKelmoSpawner& hub = Hub();
  const int32_t amount = reward.Amount().ToInt();
  const core::UInt128 plain = PlainAmount(reward);
  using K = core::RewardType;
  // Each case changes the hub before it logs or shows a toast, so the values reported are those
  // already applied. True tells the caller that the reward was handled.
  switch (reward.RewardType()) {
    case K::Rice:
      hub.SpawnPlatedRice(plain);
      online::KelmoLogManager::Add(Log::DailyRewardRewardRice, 0, amount);
      return true;
    case K::Gem:
      hub.SpawnPlatedGem(plain);
      online::KelmoLogManager::Add(Log::DailyRewardRewardGem, 0, amount);
      return true;
    case K::FreeLuckyDrawTicket:
      hub.SpawnPlatedFreeLuckyDrawTicket(plain);
      online::KelmoLogManager::Add(Log::DailyRewardRewardFreeLuckyDrawTicket, 0, amount);
      return true;
    case K::FreeLuckyDrawRefillTicket:
      hub.SpawnPlatedFreeLuckyDrawRefillTicket(plain);
      online::KelmoLogManager::Add(Log::DailyRewardRewardFreeLuckyDrawRefillTicket, 0, amount);
      return true;
    case K::FreeLuckyDrawDoubleTicket:
      hub.SpawnPlatedFreeLuckyDrawDoubleTicket(plain);
      online::KelmoLogManager::Add(Log::DailyRewardRewardFreeLuckyDrawDoubleTicket, 0, amount);
      return true;
    case K::GatherRefillUsec: {
      const int line = context ? context->coreIndex : 0;
      ApplyRefillSteps(hub, line, amount, shopPopup);
      online::KelmoLogManager::Add(Log::DailyRewardRewardGatherRefillUsec, line,
                                   hub.GetGatherButtonGatherRefillUsec(line));
      return true;
    }
    case K::LastLevelKelmo: {
      // A player without any level yet still receives level 1.
      const int level = std::max(1, hub.LastKelmoLevel());
      hub.SpawnPlatedKelmo(level);
      online::KelmoLogManager::Add(Log::DailyRewardRewardLastLevelKelmo, 0, level);
      return true;
    }
    case K::LastLevelMinus1Kelmo: {
      const int level = LastLevelMinus1(hub);
      hub.SpawnPlatedKelmo(level);
      online::KelmoLogManager::Add(Log::DailyRewardRewardLastLevelMinus1Kelmo, 0, level);
      return true;
    }
    case K::SpawnKelmoLevelCondArg1Buff:
      // The buff grows by a fixed step on top of what is already there; the reward's amount plays
      // no part.
      hub.SetSpawnKelmoLevelCondArg1Buff(hub.SpawnKelmoLevelCondArg1Buff() +
                                         core::QelLong(kSpawnKelmoLevelCondArg1BuffStep));
      online::KelmoLogManager::Add(Log::DailyRewardRewardSpawnKelmoLevelCondArg1Buff, 0,
                                   kSpawnKelmoLevelCondArg1BuffStep);
      Toast(Localized(kCondArg1BuffToast, {kSpawnKelmoLevelCondArg1BuffStep}), false);
      return true;
    case K::SpawnKelmoLevelHalfPriceTicket:
      // Adds one ticket per reward whatever the amount says, matching the 1 in the log entry.
      hub.SetSpawnKelmoLevelHalfPriceTicket(hub.SpawnKelmoLevelHalfPriceTicket() + core::QelLong(1));
      online::KelmoLogManager::Add(Log::DailyRewardRewardSpawnKelmoLevelHalfPriceTicket, 0, 1);
      Toast(Localized(kHalfPriceTicketToast), false);
      return true;
    case K::DoubleKelmoGatherRiceUpgradePortionMultiplier: {
      // Computed once and reused, so the stored value, the log entry and the toast agree. A
      // multiplier of 2 becomes 4, and the next such reward makes it 8.
      const core::QelLong now = Doubled(hub.KelmoGatherRiceUpgradePortionMultiplier());
      hub.SetKelmoGatherRiceUpgradePortionMultiplier(now);
      online::KelmoLogManager::Add(Log::DailyRewardRewardDoubleKelmoGatherRiceUpgradePortionMultiplier, 0, now);
      Toast(Localized(kPortionMultiplierToast, {now}), false);
      return true;
    }
    case K::FreeLuckyDrawFastforward:
      // Sets a fixed scale and does not double the current one, so a second reward of this type
      // leaves it at 2.
      hub.SetFreeLuckyDrawTimeScale(2.0f);
      online::KelmoLogManager::Add(Log::DailyRewardRewardFreeLuckyDrawFastforward, 0, 0);
      Toast(Localized(kFastforwardToast), false);
      return true;
    case K::FreeLuckyDrawShake:
      hub.SetFreeLuckyDrawEnableShake(true);
      online::KelmoLogManager::Add(Log::DailyRewardRewardFreeLuckyDrawShake, 0, 0);
      Toast(Localized(kShakeToast), false);
      return true;
    case K::DoubleKelmoOrderRewardGemMultiplier: {
      const core::QelLong now = Doubled(hub.KelmoOrderRewardGemMultiplier());
      hub.SetKelmoOrderRewardGemMultiplier(now);
      online::KelmoLogManager::Add(Log::DailyRewardRewardDoubleKelmoOrderRewardGemMultiplier, 0, now);
      Toast(Localized(kOrderGemMultiplierToast, {now}), false);
      return true;
    }
    case K::DoubleFreeLuckyDrawGemMultiplier: {
      const core::QelLong now = Doubled(hub.FreeLuckyDrawGemMultiplier());
      hub.SetFreeLuckyDrawGemMultiplier(now);
      online::KelmoLogManager::Add(Log::FreeLuckyDrawGemMultiplier, 0, now);
      Toast(Localized(kLuckyDrawGemMultiplierToast, {now}), false);
      return true;
    }
    case K::FreeDailyRewardStash:
      // Here the amount is a number of slots; zero or less appends none.
      AppendEmptyStashSlots(hub, amount);
      Toast(Localized(kStashSlotToast, {amount}), false);
      return true;
    case K::KelmoBonusFullUpgrade:
      // The one case that can return false: there is no level yet, or no level has an upgrade
      // left.
      return ExecuteKelmoBonusFullUpgrade(false);
    case K::Kelmo:
    case K::ShopRiceAdrenaline:
    case K::KelmoOrderAdrenaline:
    case K::LuckyDrawAdrenaline:
    case K::FeverTimeAdrenaline:
    case K::KelmoDelayAdrenaline:
    case K::KelmoMovementAdrenaline:
    case K::GatherAdrenaline:
      return true;
  }
  // Reached by a value that matches no case. Leaving out a default label lets compilers that check
  // enum switches point out a new type not handled here.
  throw std::out_of_range("rewardType " + std::to_string(static_cast<int>(reward.RewardType())));
}

bool ExecuteKelmoBonusFullUpgrade(bool dryRun) {
  board::IKelmoSpawner& hub = Hub();
  const int last = hub.LastKelmoLevel();
  if (last <= 0) {
    Toast(Localized(kNoKelmoYetToast), true);
    return false;
  }
  // Serves the lowest level with upgrades left and stops there. With 0, 2 and 4 remaining on
  // levels 1 to 3, level 2 is upgraded twice and level 3 waits for another call.
  for (int level = 1; level <= last; ++level) {
    const int remain = hub.GetKelmoUpgradeRemainCount(level);
    if (remain <= 0) continue;
    // A dry run skips just the upgrade calls and returns the same result, so a caller can ask
    // beforehand whether anything is left to upgrade.
    if (!dryRun) {
      for (int i = 0; i < remain; ++i)
        hub.UpgradeKelmo(level);
    }
    Toast(Localized(kBonusUpgradedToast, {board::GetKelmoBookEntryName(level)}), false);
    return true;
  }
  // Reached when no level had a remaining count above 0.
  Toast(Localized(kAllBonusUpgradedToast), true);
  return false;
}

QString GetPopupDesc(const core::IKelmoReward& reward, QString& appendedDesc, GatherRefillUsecContext& context) {
  board::IKelmoSpawner& hub = Hub();
  using K = core::RewardType;
  switch (reward.RewardType()) {
    case K::GatherRefillUsec:
      // Besides the text, this fills the context with the upgrade state, the possible steps and
      // the price estimate.
      return GetGatherRefillUsecDesc(reward, context);
    case K::SpawnKelmoLevelCondArg1Buff:
      // The current buff is mentioned once there is one. Otherwise appendedDesc keeps what the
      // caller passed in and is still added below, so pass it in empty.
      if (hub.SpawnKelmoLevelCondArg1Buff().ToLong() > 0)
        appendedDesc = QStringLiteral("\n\n") + ShopTexts::SpawnKelmoLevelCondArg1BuffLocalizedText();
      return DefaultDesc(reward) + appendedDesc;
    case K::SpawnKelmoLevelHalfPriceTicket:
      // The note goes out twice, alone in appendedDesc and as the end of the returned text, so a
      // caller that shows the result must not append it again.
      appendedDesc = QStringLiteral("\n\n") + ShopTexts::SpawnKelmoLevelHalfPriceTicketLocalizedText();
      return DefaultDesc(reward) + appendedDesc;
    case K::DoubleKelmoGatherRiceUpgradePortionMultiplier:
      appendedDesc = QStringLiteral("\n\n") + ShopTexts::KelmoGatherRiceUpgradePortionMultiplierLocalizedText();
      return DefaultDesc(reward) + appendedDesc;
    case K::DoubleKelmoOrderRewardGemMultiplier:
      appendedDesc = QStringLiteral("\n\n") + ShopTexts::KelmoOrderRewardGemMultiplierLocalizedText();
      return DefaultDesc(reward) + appendedDesc;
    case K::DoubleFreeLuckyDrawGemMultiplier:
      appendedDesc = QStringLiteral("\n\n") + ShopTexts::DoubleFreeLuckyDrawGemMultiplierLocalizedText();
      return DefaultDesc(reward) + appendedDesc;
    default:
      // Neither appendedDesc nor the context is touched for the remaining types.
      return DefaultDesc(reward);
  }
}

}  // namespace shop::DailyRewardRules
