// The dispatch of a purchase by product kind, and the upgrades paid in rice.
#include "shop/products/ShopPurchase.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <map>
#include <optional>

#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesUpgrades.h"
#include "board/hub/IKelmoSpawner.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "shell/sound/Sound.h"
#include "shop/products/IShopRow.h"
#include "shop/products/IShopTabs.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchaseParts.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop {

namespace {

using core::ShopProductType;
using LogType = online::KelmoLogEntry::Type;
using namespace ShopPurchaseSupport;

// Turns one press on a shop row into a purchase by looking up the kind of its product. Rice-priced
// upgrades are data: each entry pairs a play-log code and a sound with a function that changes the
// hub or its special-features bar. BuyRiceUpgrade runs these entries through one fixed order of
// refusals, payment, log entry, change and tab rebuild. Per-line upgrades share one entry per
// group of ten kinds and get their line from the offset in the enum. Kinds not paid in rice go to
// ShopPurchaseParts, and a kind that nothing handles is logged as an error and costs nothing.
enum class Tada { A, F, G };

// Has no default case, so a new Tada value stays silent until it gets its own case here.
void Play(Tada tada) {
  switch (tada) {
    case Tada::A:
      shell::Sound::PlayTadaA();
      break;
    case Tada::F:
      shell::Sound::PlayTadaF();
      break;
    case Tada::G:
      shell::Sound::PlayTadaG();
      break;
  }
}

// What buying one step of a rice-priced upgrade changes: the hub, the bar (present when the upgrade
// needs it) and the line of a per-line upgrade.
struct Target {
  // A reference, because BuyRiceUpgrade returns before building a Target when there is no hub.
  board::IKelmoSpawner& hub;
  // Null when the hub's group is missing or does not implement the upgrades interface.
  board::ISpecialFeaturesUpgrades* bar;
  // Zero-based line. Upgrades that belong to no line are given 0 and do not read it.
  int coreIndex;
};

// One rice-priced upgrade: its play-log code, sound and effect, whether it changes the bar, and the
// toast that refuses it before the price is looked at.
struct RiceUpgrade {
  // The code for an upgrade that belongs to no line. Per-line upgrades are logged with the line's
  // own code from LineLogs instead.
  LogType log;
  Tada tada;
  // Receives the product's newValue, which is the value to set and not an amount to add. The
  // autoMergerCount entry ignores it and adds one machine.
  std::function<void(Target&, int64_t newValue)> apply;
  // Must be true whenever apply or refuse uses t.bar, since both dereference it unchecked.
  bool needsBar = false;
  // Returns nullopt to let the purchase go on, or the source text of the refusal, which the caller
  // passes through Text. Left empty when the upgrade has no condition of its own.
  std::function<std::optional<const char*>(Target&)> refuse = {};
};

// Limits a 64-bit table value to the int range before the cast, so 3,000,000,000 becomes
// 2,147,483,647 instead of wrapping to a negative number.
int Clamp32(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The upgrades of a per-line kind range, found by kind minus the range's first kind.
const RiceUpgrade& LineUpgrade(ShopProductType base) {
  // The entries are function-local statics, so they are built once and the returned reference
  // stays valid after the call.
  static const RiceUpgrade refill{LogType::RiceSubtractGatherRefillUsec, Tada::A, [](Target& t, int64_t v) {
                                    t.hub.SetGatherButtonGatherRefillUsec(t.coreIndex, v);
                                    // A shorter period also cuts the wait already running.
                                    if (t.hub.GetGatherButtonGatherRefillRemainUsec(t.coreIndex) > v)
                                      t.hub.SetGatherButtonGatherRefillRemainUsec(t.coreIndex, v);
                                  }};
  static const RiceUpgrade stored{LogType::RiceSubtractMaxGatherStored, Tada::A, [](Target& t, int64_t v) {
                                    // A positive capacity for a line that is not open yet opens
                                    // the line instead of only setting a number. Line index 2
                                    // needs a core count of at least 3; below that, a value of 5
                                    // goes to ProcessFirstTimeCoreIndex(5, 2). A value of 0 or
                                    // less never opens a line.
                                    if (t.hub.IsGatherButtonAtLeastCoreCount(t.coreIndex + 1) || v <= 0) {
                                      t.hub.SetGatherButtonMaxGatherStored(t.coreIndex, v);
                                    } else {
                                      t.hub.ProcessFirstTimeCoreIndex(v, t.coreIndex);
                                    }
                                  }};
  static const RiceUpgrade atOnce{LogType::RiceSubtractSpawnAtOnceCount, Tada::F,
                                  [](Target& t, int64_t v) { t.hub.SetGatherButtonSpawnAtOnceCount(t.coreIndex, v); }};
  if (base == ShopProductType::gatherRefillUsec) return refill;
  if (base == ShopProductType::maxGatherStored) return stored;
  // Every base other than the two above ends here, so a fourth per-line range needs its own test
  // before this line.
  return atOnce;
}

// The ten codes of a range, indexed by line. The size matches kLines in OpenOneTime, which keeps
// the index within 0 to 9.
const std::array<LogType, 10>& LineLogs(ShopProductType base) {
  if (base == ShopProductType::gatherRefillUsec) return online::KelmoLogEntry::RiceSubtractGatherRefillUsecGroup;
  if (base == ShopProductType::maxGatherStored) return online::KelmoLogEntry::RiceSubtractMaxGatherStoredGroup;
  return online::KelmoLogEntry::RiceSubtractSpawnAtOnceCountGroup;
}

// The rice-priced upgrades that are no line's.
const RiceUpgrade* SingleUpgrade(ShopProductType kind) {
  using K = ShopProductType;
  // Builds a refusal for upgrades that make no sense before the first box exists. The inner lambda
  // copies `second`, so it stays usable in the static map after needsBox is gone. It reads t.bar
  // directly, so an entry using it must also set needsBar.
  const auto needsBox = [](bool second) {
    return [second](Target& t) -> std::optional<const char*> {
      const int boxes = second ? t.bar->GetLootBox2Count() : t.bar->GetLootBoxCount();
      if (boxes > 0) return std::nullopt;
      return second ? "\\도깨비 상자 Du2 기능 해제를 먼저 해 주세요." : "\\도깨비 상자 기능 해제를 먼저 해 주세요.";
    };
  };
  // Built on the first call and kept for the life of the program, so the pointer handed out below
  // stays valid. A kind listed here is bought with rice and does not reach the switch in
  // OpenOneTime.
  static const std::map<K, RiceUpgrade> kUpgrades = {
      {K::maxSpawnCount,
       {LogType::RiceSubtractMaxSpawnCount, Tada::A, [](Target& t, int64_t v) { t.hub.SetMaxSpawnCount(v); }}},
      {K::autoMergerCooltimeTotalMsec,
       {LogType::RiceSubtractAutoMergerCooltimeTotalMsec, Tada::A,
        [](Target& t, int64_t v) { t.bar->CreateOrUpdateAutoMerger(v, t.bar->GetAutoMergerGatherCount()); }, true}},
      {K::autoMergerCount,
       {LogType::RiceSubtractAutoMergerCount, Tada::A,
        [](Target& t, int64_t) {
          // One more machine at the current period and capacity, waiting out a full period.
          const int64_t period = t.bar->GetAutoMergerCooltimeTotalMsec();
          t.bar->CreateAutoMergerList({core::QelLong(period)}, {true}, period, t.bar->GetAutoMergerGatherCount(),
                                      {core::QelInt(0)});
        },
        true}},
      {K::autoMergerGatherCount,
       {LogType::RiceSubtractAutoMergerGatherCount, Tada::A,
        [](Target& t, int64_t v) {
          // The bar takes period and capacity together, so the one that was not bought is read
          // back and passed unchanged. The period upgrade above does the same the other way round.
          t.bar->CreateOrUpdateAutoMerger(t.bar->GetAutoMergerCooltimeTotalMsec(), Clamp32(v));
        },
        true}},
      {K::lootBoxCooltimeTotalMsec,
       {LogType::RiceSubtractLootBoxCooltimeTotalMsec, Tada::A,
        [](Target& t, int64_t v) { t.bar->CreateOrUpdateLootBox(v); }, true}},
      {K::lootBox2CooltimeTotalMsec,
       {LogType::RiceSubtractLootBox2CooltimeTotalMsec, Tada::A,
        [](Target& t, int64_t v) { t.bar->CreateOrUpdateLootBox2(v); }, true}},
      {K::lootBoxRewardAmount,
       {LogType::RiceSubtractLootBoxRewardAmount, Tada::G, [](Target& t, int64_t v) { t.bar->UpdateLootBoxReward(v); },
        true, needsBox(false)}},
      {K::lootBox2RewardAmount,
       {LogType::RiceSubtractLootBox2RewardAmount, Tada::G,
        [](Target& t, int64_t v) { t.bar->UpdateLootBox2Reward(v); }, true, needsBox(true)}},
      {K::stainCleanRewardAmount,
       {LogType::RiceSubtractStainCleanRewardAmount, Tada::A,
        [](Target& t, int64_t v) { t.hub.SetStainCleanRewardGem(v); }}},
      {K::stainCleanFinishRewardAmount,
       {LogType::RiceSubtractStainCleanFinishRewardAmount, Tada::G,
        [](Target& t, int64_t v) { t.hub.SetStainCleanFinishRewardGem(v); }}},
      {K::videoAdRewardAmount,
       {LogType::RiceSubtractVideoAdRewardAmount, Tada::A, [](Target& t, int64_t v) { t.hub.SetVideoAdRewardGem(v); }}},
      {K::freeGemRewardAmount,
       {LogType::RiceSubtractFreeGemRewardAmount, Tada::A, [](Target& t, int64_t v) { t.hub.SetFreeGemRewardGem(v); }}},
      {K::fastAutoMergerGatherCount,
       {LogType::RiceSubtractFastAutoMergerGatherCount, Tada::F,
        [](Target& t, int64_t v) { t.bar->SetFastAutoMergerGatherCount(Clamp32(v)); }, true}},
      {K::autoMergerStackCount,
       {LogType::RiceSubtractAutoMergerStackCount, Tada::G,
        [](Target& t, int64_t v) { t.bar->SetAutoMergerStackCount(Clamp32(v)); }, true}},
      {K::autoCleaningMaxSpeed,
       {LogType::RiceSubtractAutoCleaningMaxSpeed, Tada::G,
        [](Target& t, int64_t v) {
          // The working value and its limit are written together from the same clamped number. The
          // other paired upgrades below follow the same pattern, and changing just one of the two
          // calls would let them drift apart.
          t.hub.SetAutoCleaningMaxSpeed(Clamp32(v));
          t.hub.SetAutoCleaningMaxSpeedMax(Clamp32(v));
        }}},
      {K::autoSpawnCooltimeTotalMsec,
       {LogType::RiceSubtractAutoSpawnCooltimeTotalMsec, Tada::G,
        [](Target& t, int64_t v) {
          // A shorter time is the improvement here, so the limit that goes with the value is a
          // minimum, where the speeds have a maximum.
          t.hub.SetAutoSpawnCooltimeTotalMsec(Clamp32(v));
          t.hub.SetAutoSpawnCooltimeTotalMsecMin(Clamp32(v));
        }}},
      {K::autoServingMaxSpeed,
       {LogType::RiceSubtractAutoServingMaxSpeed, Tada::F,
        [](Target& t, int64_t v) {
          t.hub.SetAutoServingMaxSpeed(Clamp32(v));
          t.hub.SetAutoServingMaxSpeedMax(Clamp32(v));
        }}},
      {K::autoServingNextTargetMsec,
       {LogType::RiceSubtractAutoServingNextTargetMsec, Tada::F,
        [](Target& t, int64_t v) {
          t.hub.SetAutoServingNextTargetMsec(Clamp32(v));
          t.hub.SetAutoServingNextTargetMsecMin(Clamp32(v));
        }}},
      {K::autoLootBox2OpeningMaxSpeed,
       {LogType::RiceSubtractAutoLootBox2OpeningMaxSpeed, Tada::A,
        [](Target& t, int64_t v) {
          t.hub.SetAutoLootBox2OpeningMaxSpeed(Clamp32(v));
          t.hub.SetAutoLootBox2OpeningMaxSpeedMax(Clamp32(v));
        }}},
      {K::autoFeverTouchMsec,
       {LogType::RiceSubtractAutoFeverTouchMsec, Tada::A,
        [](Target& t, int64_t v) {
          t.hub.SetAutoFeverTouchMsec(Clamp32(v));
          t.hub.SetAutoFeverTouchMsecMin(Clamp32(v));
        }}},
      {K::kelmoMergeCooltimeTotalMsec,
       {LogType::RiceSubtractKelmoMergeCooltimeTotalMsec, Tada::A,
        [](Target& t, int64_t v) { t.hub.SetKelmoMergeCooltimeTotalMsec(Clamp32(v)); }}},
      {K::autoMergerMoveSpeed,
       {LogType::RiceSubtractAutoMergerMoveSpeed, Tada::A,
        [](Target& t, int64_t v) { t.hub.SetAutoMergerMoveSpeed(Clamp32(v)); }}},
  };
  // A null result is not an error: it tells OpenOneTime to try the kinds that are not paid in
  // rice.
  const auto at = kUpgrades.find(kind);
  return at == kUpgrades.end() ? nullptr : &at->second;
}

// Checks the rice, takes the price, writes the play-log entry and applies the step.
void BuyRiceUpgrade(IShopRow& row, bool refresh, const RiceUpgrade& upgrade, LogType log, int coreIndex) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  const core::ShopProductData& product = row.Product();
  auto* group = hub->SpecialFeatureGroup();
  // The cast gives null both for a missing group and for one without the upgrades interface, so
  // the single test below covers both.
  Target target{*hub, dynamic_cast<board::ISpecialFeaturesUpgrades*>(group), coreIndex};
  // Has to come before the refusal, which reads the bar. Nothing has been paid at this point.
  if (upgrade.needsBar && !target.bar) {
    engine::Log::Error(QStringLiteral("This board has no special-features bar to upgrade: %1")
                           .arg(ShopProductRules::ProductId(product)));
    return;
  }
  // Asked before the price, so a player who lacks the box is told that and not that rice is short.
  if (upgrade.refuse) {
    if (std::optional<const char*> refusal = upgrade.refuse(target)) {
      Toast(Text(*refusal));
      return;
    }
  }
  // Read once, so the amount checked, the amount taken and the amount logged are the same.
  const core::UInt128 price = ShopProductRules::RicePrice(product);
  // Rice exactly equal to the price is enough. A price of 0 passes too.
  if (hub->Rice() < price) {
    Toast(Text("\\에너지가 부족합니다."));
    return;
  }
  // From here on nothing refuses the purchase, so every check belongs above this line.
  hub->SubtractRice(price);
  online::KelmoLogManager::Add(log, product.id.ToInt(), ShopProductRules::LogRicePrice(price));
  // Each target clamps a value it cannot hold.
  upgrade.apply(target, product.newValue.ToLong());
  // The upgrade is already paid for and applied; only the sound and the tab are left out.
  if (!refresh) return;
  Play(upgrade.tada);
  // Stays last because the tab is rebuilt here: nothing after it uses the row or the product
  // reference taken from it.
  if (IShopTabs* tabs = row.Popup()) tabs->OpenItemShopTab();
}

// Tests the half-open range from `first` on: with a count of 10, offsets 0 to 9 belong to it and
// 10 does not. Relies on the kinds of a range having consecutive enum values.
bool InRange(ShopProductType kind, ShopProductType first, int count) {
  const int offset = static_cast<int>(kind) - static_cast<int>(first);
  return offset >= 0 && offset < count;
}

}  // namespace

namespace ShopPurchase {

// Tries the per-line ranges first, then the kinds that belong to no line, then the switch. Each
// branch returns, so one call runs at most one purchase.
void OpenOneTime(IShopRow& row, bool refresh) {
  const core::ShopProductData& product = row.Product();
  const std::optional<ShopProductType> kind = ShopProductRules::Kind(product);
  // Ids that name no kind stop here, before anything is paid.
  if (!kind) {
    engine::Log::Error(QStringLiteral("Unknown ShopProductType: %1").arg(ShopProductRules::ProductId(product)));
    return;
  }
  using K = ShopProductType;
  // The width of every per-line range, and so also the bound for the index into the ten log codes.
  constexpr int kLines = 10;
  for (const K base : {K::gatherRefillUsec, K::maxGatherStored, K::spawnAtOnceCount}) {
    if (!InRange(*kind, base, kLines)) continue;
    // The offset is the line itself: the fourth kind of a range gives n = 3, which picks log code
    // 3 and line index 3.
    const int n = static_cast<int>(*kind) - static_cast<int>(base);
    BuyRiceUpgrade(row, refresh, LineUpgrade(base), LineLogs(base)[static_cast<size_t>(n)], n);
    return;
  }
  // Shares the ten-line layout but is paid in gems, so it takes the ticket path instead of a
  // RiceUpgrade entry.
  if (InRange(*kind, K::spawnKelmoLevel, kLines)) {
    ShopPurchaseParts::BuySpawnKelmoLevelProductWithTicketCheck(
        row, refresh, static_cast<int>(*kind) - static_cast<int>(K::spawnKelmoLevel));
    return;
  }
  if (const RiceUpgrade* upgrade = SingleUpgrade(*kind)) {
    BuyRiceUpgrade(row, refresh, *upgrade, upgrade->log, 0);
    return;
  }
  switch (*kind) {
    // These purchases finish through an advert or a claim dialog and take no refresh flag.
    case K::rewardVideo:
      ShopPurchaseParts::BuyRewardVideoProduct(row);
      return;
    case K::free:
      ShopPurchaseParts::BuyFreeProduct(row);
      return;
    case K::gemToRice:
      ShopPurchaseParts::BuyGemToRiceProduct(row, refresh);
      return;
    case K::floor:
    case K::background:
    case K::music:
      ShopPurchaseParts::BuySkinProduct(row);
      return;
    case K::legendKelmo:
      ShopPurchaseParts::BuyLegendKelmoWithConfirm(row, refresh);
      return;
    case K::luckyDrawShopKelmo:
    case K::luckyDrawShopGem:
      Toast(Text("\\개발 중~"), false);
      return;
    // Reached by kinds that exist in the enum but have no purchase of their own here.
    default:
      engine::Log::Error(QStringLiteral("Unknown ShopProductType: %1").arg(ShopProductRules::ProductId(product)));
      return;
  }
}

}  // namespace ShopPurchase

}  // namespace shop
