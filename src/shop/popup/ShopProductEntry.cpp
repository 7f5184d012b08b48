/*
 * Turns a product record into the texts and flags that the row's template binds to, and turns taps
 * into purchases. The four fillers start with Fill, write their own description, price and button,
 * and end with BindCooltime, which ties the product id to the row in the hub. That order matters,
 * because RefreshCooltime may replace the price just written with a countdown. Taps run from Open
 * through OpenInternal to ShopPurchase, which receives the row itself and can reach the product
 * through it.
 */
#include "shop/popup/ShopProductEntry.h"

#include <algorithm>

#include <QQuickItem>

#include "board/features/IFeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "core/tables/EnumNames.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "platform/input/KelmoInputSystem.h"
#include "shell/message/ShortMessage.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopProductNonpurchaseButton.h"
#include "shop/popup/ShopRowText.h"
#include "shop/products/ShopCatalog.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchase.h"

namespace shop {
namespace {

QString L(const char* text) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text));
}
QString L(const char* text, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text, args));
}
QString L(const core::QelString& text, std::initializer_list<core::FormatArg> args) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(text, args));
}
// Two overloads, because rice amounts are 128-bit and gem amounts are 64-bit.
QString Big(core::UInt128 amount) {
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
}
QString Big(int64_t amount) {
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
}
QString Text(const core::QelString& s) {
  return QString::fromStdString(s.ToString());
}

// May be null, so callers test it on each use and fall back to no cooldown, zero gems or level 0.
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// The resolved name of an item level, or the level itself when the tables have no such level.
QString KelmoName(int64_t level) {
  // The table set itself can be null; the level then appears as a plain number, just as for an
  // unknown level.
  const auto& dataSet = core::Data::DataSet;
  const core::KelmoData* kelmo = dataSet ? dataSet->GetKelmoData(static_cast<int32_t>(level)) : nullptr;
  return kelmo ? QString::fromStdString(core::LocalizedTextUtil::Localized(kelmo->name)) : QString::number(level);
}

}  // namespace

void ShopProductEntry::Awake() {
  CollectParentCanvasGroups();
}

// Walks the ancestors once and keeps the result, so the row must already lie in its visual tree at
// the first call, whether that comes from Awake or from Fill.
void ShopProductEntry::CollectParentCanvasGroups() {
  if (collectedParents_) return;
  collectedParents_ = true;
  for (QObject* o = Owner(); o; o = o->parent()) {
    // Direct children only: a deeper search from an ancestor would also pick up groups of
    // neighbouring rows, and one hidden neighbour would make this row count as closed.
    for (shell::CanvasGroup* group : o->findChildren<shell::CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly))
      parentCanvasGroupList_.Append(group);
    auto* item = qobject_cast<QQuickItem*>(o);
    if (item && item->parentItem()) {
      // Visual ancestors first: a row's item lies in its list's column, not in its QML parent.
      for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
        for (shell::CanvasGroup* group : up->findChildren<shell::CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly))
          parentCanvasGroupList_.Append(group);
      }
      // The visual chain replaces the rest of the QObject walk, which could add the same groups a
      // second time.
      return;
    }
  }
}

// One group at alpha 0 is enough to close the row; a row without groups counts as open.
bool ShopProductEntry::IsParentCanvasListOpen() const {
  return !parentCanvasGroupList_.Any([](shell::CanvasGroup* g) { return g->Alpha() <= 0; });
}

// The reset runs only on the change from hidden to shown, so refilling a visible row keeps its
// ribbon and badge state. Nothing is signalled here; the callers emit shown once their other
// fields are set.
void ShopProductEntry::SetRowActive(bool active) {
  if (active && !rowActive_) {
    // Enabling: the ribbon and the badge start hidden and no cooldown text has been shown.
    ribbonVisible_ = false;
    newImageVisible_ = false;
    cooltimeAtLeastOnce_ = false;
  }
  rowActive_ = active;
  if (auto* item = qobject_cast<QQuickItem*>(Owner())) item->setVisible(active);
}

// Only visibility changes: the product and its texts stay in the row until the next Fill.
void ShopProductEntry::Deactivate() {
  SetRowActive(false);
  emit shown();
}

// A product without a recognised kind yields the enum's zero value.
core::ShopProductType ShopProductEntry::ProductType() const {
  return ShopProductRules::Kind(shopProductData_).value_or(core::ShopProductType{});
}

IShopTabs* ShopProductEntry::Popup() const {
  return shopPopup_.data();
}

// Leaves description, price, currency and button text from the previous product in place, so a
// filler has to set what its tab shows. The product must be stored here before BindCooltime, which
// takes the id from it.
void ShopProductEntry::Fill(const core::ShopProductData& data, ShopPopup* inShopPopup) {
  CollectParentCanvasGroups();
  SetRowActive(true);
  buttonGroupVisible_ = true;
  shopProductData_ = data;
  shopPopup_ = inShopPopup;
  sprite_ = Text(data.sprite);
  name_ = QString::fromStdString(core::LocalizedTextUtil::Localized(data.name));
  priceVisible_ = true;
  toggleVisible_ = false;
}

// The extra signal is needed because RefreshCooltime returns without one while a parent group is
// invisible, and the template would keep showing the previous product.
void ShopProductEntry::BindCooltime() {
  if (board::IKelmoSpawner* hub = Hub()) hub->NotifyShopProduct(shopProductData_.id, this);
  RefreshCooltime();
  emit shown();
}

void ShopProductEntry::SetNonpurchaseProductData(const core::ShopProductData& data, ShopPopup* inShopPopup) {
  Fill(data, inShopPopup);
  const QString productId = Text(data.productId);
  const int coreIndex = ShopProductRules::CoreIndex(data);
  // The index is zero-based and the shown number one-based: index 0 gets no prefix, index 1 is
  // shown as 2.
  const QString prefix = coreIndex > 0 ? L("\\coreIndexPrefix", {coreIndex + 1}) : QString();
  const QString baseId = ShopRowText::WithoutCoreSuffix(productId, coreIndex);
  const int64_t oldValue = data.oldValue;
  const int64_t newValue = data.newValue;
  const ShopRowText::ValueFormat format = ShopRowText::FormatOf(baseId, newValue);
  QString desc;
  // Spawn-level upgrades put item names in the description instead of numbers, and add a line with
  // the number of half-price coupons while the player holds at least one.
  if (format == ShopRowText::ValueFormat::KelmoNames) {
    desc = L(data.desc, {KelmoName(oldValue).toStdString(), KelmoName(newValue).toStdString()});
    const board::IKelmoSpawner* hub = Hub();
    if (hub && hub->SpawnKelmoLevelHalfPriceTicket().ToLong() > 0)
      desc += '\n' + L("\\생성 켈모 레벨업 아이템 50% 할인 쿠폰 {0}개 보유중", {hub->SpawnKelmoLevelHalfPriceTicket()});
    lightRaysVisible_ = true;
  } else {
    desc = L(data.desc, {ShopRowText::FormatValue(format, oldValue).toStdString(),
                         ShopRowText::FormatValue(format, newValue).toStdString()});
    lightRaysVisible_ = false;
  }
  desc_ = prefix + desc;
  ShowUpgradePrice();
  priceImageVisible_ = true;
  buttonText_ = L("\\구입");
  BindCooltime();
}

void ShopProductEntry::ShowUpgradePrice() {
  const core::UInt128 ricePrice = ShopProductRules::RicePrice(shopProductData_);
  const int64_t gemPrice = ShopProductRules::GemPrice(shopProductData_);
  // The test is != 0, so a negative gem price beside a rice price is logged too. Filling goes on,
  // and the rice price wins below.
  if (ricePrice > core::UInt128(0) && gemPrice != 0) {
    engine::Log::Error(QStringLiteral("Nonpurchase product with both rice and gem price values! productId=%1 "
                                      "ricePrice=%2 gemPrice=%3")
                           .arg(Text(shopProductData_.productId), QString::fromStdString(ricePrice.ToString()))
                           .arg(gemPrice));
  }
  if (ricePrice > core::UInt128(0)) {
    price_ = Big(ricePrice);
    currency_ = PriceCurrency::Rice;
  } else if (gemPrice > 0) {
    price_ = Big(gemPrice);
    currency_ = PriceCurrency::Gem;
  }
}

void ShopProductEntry::SetRiceShopProductData(const core::ShopProductData& data, ShopPopup* inShopPopup) {
  Fill(data, inShopPopup);
  lightRaysVisible_ = false;
  const int64_t gemPrice = ShopProductRules::GemPrice(data);
  // The description takes the gem cost first and the rice received second; the cost appears again
  // as the price.
  desc_ = L(data.desc, {Big(gemPrice).toStdString(), Big(ShopProductRules::RewardRice(data)).toStdString()});
  price_ = Big(gemPrice);
  currency_ = PriceCurrency::Gem;
  priceImageVisible_ = true;
  buttonText_ = L("\\구입");
  BindCooltime();
}

void ShopProductEntry::SetGemShopProductData(const core::ShopProductData& data, ShopPopup* owner) {
  // Without an owner the row keeps the popup it already has.
  Fill(data, owner ? owner : shopPopup_.data());
  lightRaysVisible_ = false;
  // Fill clears the ribbon only on a hidden row, so a visible row that showed a multiplier must
  // drop it here.
  ribbonVisible_ = false;
  price_.clear();
  priceImageVisible_ = false;
  buttonText_ = L("\\받기");
  const board::IKelmoSpawner* hub = Hub();
  const QString productId = Text(data.productId);
  if (productId == QLatin1String("free")) {
    const core::QelLong gems = hub ? hub->FreeGemRewardGem() : core::QelLong(0);
    desc_ = L(data.desc, {0, Big(static_cast<int64_t>(gems)).toStdString()});
  } else if (productId == QLatin1String("rewardVideo")) {
    // Held at 1 or more, so the bonus text never shows a multiplier of 0; without a hub the rule
    // is asked for level 0.
    const int64_t multiplier =
        std::max<int64_t>(1, ShopProductRules::RewardVideoRewardGemMultiplier(data, hub ? hub->LastKelmoLevel() : 0));
    const int64_t baseGems = hub ? static_cast<int64_t>(hub->VideoAdRewardGem()) : 0;
    // Shows the base reward; a multiplier appears only in the bonus line and the ribbon.
    desc_ = L(data.desc, {0, Big(baseGems).toStdString()});
    // The first matching rule supplies the single bonus line. Fever and lucky draw bonuses whose
    // feature is still locked are announced only as an inactive bonus.
    if (ShopProductRules::IsFeverTimeRewardVideo(data)) {
      desc_ += '\n' + (board::IFeverManager::IsFeverUnlocked() ? L("\\(시청 후 피버 타임 100% 발동)")
                                                               : L("\\비활성 보너스 1개"));
    } else if (ShopProductRules::IsBigGemRewardVideo(data)) {
      desc_ += '\n' + L("\\({0}배 보너스)", {multiplier});
      ribbonVisible_ = true;
      ribbonText_ = L("\\{0}배", {multiplier});
    } else if (ShopProductRules::IsFreeLuckyDrawDoubleTicketRewardVideo(data)) {
      desc_ += '\n' + (hub && hub->IsLuckyDrawUnlocked() ? L("\\(보너스: 야옹뽑기 또받기 쿠폰 1장)")
                                                         : L("\\비활성 보너스 1개"));
    }
  } else {
    desc_ = L(data.desc, {0, 0});
  }
  BindCooltime();
}

void ShopProductEntry::SetSkinProductData(const core::ShopProductData& data, ShopPopup* inShopPopup) {
  Fill(data, inShopPopup);
  lightRaysVisible_ = false;
  const QLocale locale;
  desc_ = L(data.desc, {locale.toString(static_cast<qlonglong>(data.oldValue)).toStdString(),
                        locale.toString(static_cast<qlonglong>(data.newValue)).toStdString()});
  const core::UInt128 ricePrice = ShopProductRules::RicePrice(data);
  const int64_t gemPrice = ShopProductRules::GemPrice(data);
  if (ricePrice > core::UInt128(0) && gemPrice != 0) {
    engine::Log::Error(QStringLiteral("Nonpurchase product with both rice and gem price values! productId=%1 "
                                      "ricePrice=%2 gemPrice=%3")
                           .arg(Text(data.productId), QString::fromStdString(ricePrice.ToString()))
                           .arg(gemPrice));
  }
  const ShopPurchase::SkinShopProductState state = ShopPurchase::GetSkinShopProductState(data);
  // An owned skin has no price: the text is either the in-use mark or empty, and the button offers
  // use instead of purchase.
  if (state.own) {
    price_ = state.active ? L("\\현재 사용중") : QString();
    priceImageVisible_ = false;
    buttonText_ = L("\\사용");
  } else {
    price_ = Big(ricePrice);
    currency_ = PriceCurrency::Rice;
    priceImageVisible_ = true;
    buttonText_ = L("\\구입");
  }
  toggleVisible_ = state.own;
  toggleOn_ = state.own && state.active;
  priceVisible_ = true;
  BindCooltime();
}

// Clears the text only; while a cooldown runs, the next refresh writes the countdown back.
void ShopProductEntry::ClearPriceText() {
  price_.clear();
  emit shown();
}

void ShopProductEntry::FlashGuideBorder() {
  if (guideBorder) guideBorder->Flash();
}

// The time is stored in the hub under the product id and read back by the refresh, so the row
// keeps no clock of its own.
void ShopProductEntry::SetCooltime(int64_t sec) {
  if (board::IKelmoSpawner* hub = Hub())
    hub->RegisterShopProductCooltime(shopProductData_.id, core::QelInt(static_cast<int32_t>(sec)), this);
  RefreshCooltime();
}

void ShopProductEntry::RefreshCooltime() {
  // While a parent group is invisible, the texts, the badge and onCooltime_ keep their last
  // values.
  if (!IsParentCanvasListOpen()) return;
  board::IKelmoSpawner* hub = Hub();
  std::optional<core::QelInt> remaining = hub ? hub->TryGetShopProductCooltime(shopProductData_.id) : std::nullopt;
  // A missing entry and a remaining time of 0 or less both mean that the product is ready.
  onCooltime_ = remaining && remaining->ToInt() > 0;
  if (onCooltime_) {
    price_ = L("\\준비중 {0}", {ShopRowText::Countdown(remaining->ToInt()).toStdString()});
    cooltimeAtLeastOnce_ = true;
  } else if (cooltimeAtLeastOnce_) {
    price_.clear();
    cooltimeAtLeastOnce_ = false;
  }
  const QString productId = Text(shopProductData_.productId);
  if (productId == QLatin1String("free")) {
    newImageVisible_ = !onCooltime_;
  } else if (productId == QLatin1String("rewardVideo")) {
    // The hub test comes first because the flag is read through it; the badge also needs a
    // finished cooldown and a ticket limit not yet exceeded.
    newImageVisible_ = hub && hub->RewardVideoNewImage() && !onCooltime_ &&
                       !ShopPurchase::CheckMaxFreeLuckyDrawDoubleTicketExceeded(shopProductData_);
  } else {
    newImageVisible_ = false;
  }
  emit shown();
}

// Runs after the release and relies on the button keeping its hold time until the next press. A
// row without a button object always tries to buy.
void ShopProductEntry::Open() {
  if (!shopProductNonpurchaseButton || !shopProductNonpurchaseButton->RepeatedThresholdSatisfied()) OpenInternal();
}

void ShopProductEntry::OpenInternal() {
  board::IKelmoSpawner* hub = Hub();
  // Asks the hub rather than onCooltime_, which can be out of date because refreshes are skipped
  // while the row is invisible.
  std::optional<core::QelInt> remaining = hub ? hub->TryGetShopProductCooltime(shopProductData_.id) : std::nullopt;
  if (remaining && remaining->ToInt() > 0) {
    shell::Toast(L("\\다시 사용하기 위해 잠시 기다려야 합니다."), true);
    return;
  }
  if (core::KelmoApplication::IsEditor() && platform::KelmoInputSystem::IsLeftShiftPressed()) {
    RunDeveloperMultiBuy();
    return;
  }
  ShopPurchase::OpenOneTime(*this, true);
}

// Buys up to the end of the upgrade's ladder in one tap, for trying late steps in the editor.
void ShopProductEntry::RunDeveloperMultiBuy() {
  int count = ShopCatalog::RemainingStepsInOrder(shopProductData_);
  // A negative count means a single purchase; 0 means nothing is left to buy and ends below.
  if (count < 0) {
    count = 1;
  } else {
    const bool alt = platform::KelmoInputSystem::IsLeftAltPressed();
    const bool ctrl = platform::KelmoInputSystem::IsLeftCtrlPressed();
    // The modifiers set a cap, not a target: with 120 steps left, Ctrl gives min(120, 500) = 120,
    // and no modifier gives 50.
    count = std::min(count, alt && ctrl ? 2000 : ctrl ? 500 : alt ? 200 : 50);
    if (count <= 0) return;
  }
  board::IKelmoSpawner* hub = Hub();
  for (int k = 1; k <= count; ++k) {
    const bool spawnLevel = Text(shopProductData_.productId).startsWith(QLatin1String("spawnKelmoLevel"));
    // Checked in each round, since the product advances: a step that requires a level above the
    // hub's last one ends the run and opens the item tab instead.
    if (spawnLevel && hub && shopProductData_.condArg1.ToLong() > hub->LastKelmoLevel()) {
      if (shopPopup_) shopPopup_->OpenItemShopTab();
      return;
    }
    // The flag is true only for the last purchase of the run, as it is for a single tap.
    ShopPurchase::OpenOneTime(*this, k == count);
    // Leaves before advancing, so the row stays on the step it last tried to buy.
    if (k == count) break;
    std::optional<core::ShopProductData> next = ShopCatalog::NextStepInOrder(shopProductData_);
    // The count came from the remaining steps, so running out early means that the two catalog
    // lookups disagree.
    if (!next) {
      engine::Log::Error(QStringLiteral("CRITICAL LOGIC ERROR"));
      return;
    }
    // Product() hands out this record, so replacing it makes the next round buy the following
    // step.
    shopProductData_ = std::move(*next);
  }
}

}  // namespace shop
