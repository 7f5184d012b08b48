// The purchases paid in gems: a line's spawn level (with the half-price ticket), a legendary item's
// recipe with the research it pays back, and rice bought with gems.
#include <algorithm>

#include "board/hub/IKelmoSpawner.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shell/dialog/GenericPopupRequest.h"
#include "shell/sound/Sound.h"
#include "shop/products/IShopRow.h"
#include "shop/products/IShopTabs.h"
#include "shop/products/ShopProductRules.h"
#include "shop/products/ShopPurchaseParts.h"
#include "shop/products/ShopPurchaseSupport.h"

namespace shop::ShopPurchaseParts {

namespace {

using LogType = online::KelmoLogEntry::Type;
using namespace ShopPurchaseSupport;

// Runs the gem-paid purchases, most of which ask the player first and act in the dialog's
// callback. The row may be gone when the answer comes, so callbacks hold it through Keep and
// Resolve, or copy the product instead. Prices are fixed when the question is asked, while the
// balance is checked again when the player answers. Each purchase takes the gems, writes the log
// entry and then hands over the goods. Bought rice is first recorded as pending and then claimed
// in a second dialog.
core::UInt128 Amount(int64_t value) {
  return core::UInt128(static_cast<uint64_t>(std::max<int64_t>(value, 0)));
}

// The sign test is needed because Amount turns a negative price into 0, which any balance could
// pay. A price of 0 passes.
bool CanPayGems(board::IKelmoSpawner& hub, int64_t gemPrice) {
  return gemPrice >= 0 && hub.Gem() >= Amount(gemPrice);
}

// Unpacks the request into a long positional call. Many neighbouring arguments share a type, such
// as the button texts, so a swapped pair would still compile. Without a dialog nothing opens and
// none of the callbacks run.
void OpenGenericPopup(const shell::GenericPopupRequest& r) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenGenericPopup(
      r.msg, r.onBtn1, r.onBtn2, r.onBtn3, r.titleText, r.header, r.btn1Text, r.btn2Text, r.btn3Text, r.inputFieldText,
      r.inputFieldPlaceholder, r.showInputField, r.popupSprite, r.topImageSprite, r.widthType, r.popupImageTopOffset,
      r.showPosition, r.onCloseBtn, r.allowTouchEventsOutsidePopup, r.autoCloseSec, r.titleMessageFont,
      r.claimImageSprite, r.claimBackgroundImageSprite, r.showGatherButtonConfigGroup, r.showCoreIndexSelection,
      r.coreIndexSelectionMode, r.coreIndexSelectionCallback, r.onBtn4, r.onBtn5, r.btn4Text, r.btn5Text);
}

// Looks the dialog up on every call, so callbacks can use it without holding a pointer.
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}

}  // namespace

// --- spawn level ---

void BuySpawnKelmoLevelProductWithTicketCheck(IShopRow& row, bool refresh, int coreIndex) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  const int64_t price = ShopProductRules::GemPrice(row.Product());
  // Without a ticket there is no choice to offer, so the purchase runs at once at the full price.
  if (hub->SpawnKelmoLevelHalfPriceTicket().ToLong() <= 0) {
    BuySpawnKelmoLevelProduct(row, refresh, coreIndex, price, false);
    return;
  }
  // Integer division rounds in the player's favour: a price of 75 becomes 37.
  const int64_t halfPrice = price / 2;
  const QPointer<QObject> kept = Keep(row);
  // Makes the handler for either button. Everything is captured by value because it runs after
  // this function has returned.
  const auto buy = [kept, refresh, coreIndex](int64_t gemPrice, bool useTicket) {
    return [kept, refresh, coreIndex, gemPrice, useTicket] {
      if (IShopRow* live = Resolve(kept)) {
        BuySpawnKelmoLevelProductWithSpawnKelmoLevelCheck(*live, refresh, coreIndex, gemPrice, useTicket);
      } else {
        // When the row is gone nothing is bought, but the dialog still has to be closed.
        CloseDialog();
      }
    };
  };
  shell::GenericPopupRequest request;
  request.msg = Text(
      "\\50% 할인 쿠폰을 사용하시겠습니까?\\n\\n쿠폰 사용 시 와사비 보석 {0:n0}개에 구입할 수 있습니다.\\n\\n그냥 구입 "
      "시 원래 가격인 와사비 보석 {1:n0}개에 구입합니다.",
      {PostfixedText(Amount(halfPrice)).toStdString(), PostfixedText(Amount(price)).toStdString()});
  request.titleText = Text("\\확인");
  request.btn1Text = Text("\\쿠폰 사용");
  request.btn2Text = Text("\\그냥 구입");
  // Only this button passes true, so only the half price uses up a ticket.
  request.onBtn1 = buy(halfPrice, true);
  request.onBtn2 = buy(price, false);
  request.onCloseBtn = [] { CloseDialog(); };
  OpenGenericPopup(request);
}

void BuySpawnKelmoLevelProductWithSpawnKelmoLevelCheck(IShopRow& row, bool refresh, int coreIndex, int64_t gemPrice,
                                                       bool consumeHalfPriceTicket) {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog || hub->GetGatherButtonSpawnKelmoLevel(0) > 1) {
    BuySpawnKelmoLevelProduct(row, refresh, coreIndex, gemPrice, consumeHalfPriceTicket);
    CloseDialog();
    return;
  }
  const QPointer<QObject> kept = Keep(row);
  dialog->OpenYesNoPopup(
      Text("\\생성 켈모을 업그레이드 하는 경우, 상점의 밥풀뭉치 탭이 사라집니다.\\n그래도 진행하시겠습니까?"),
      [kept, refresh, coreIndex, gemPrice, consumeHalfPriceTicket] {
        // A row that has disappeared buys nothing; the dialog closes either way.
        if (IShopRow* live = Resolve(kept))
          BuySpawnKelmoLevelProduct(*live, refresh, coreIndex, gemPrice, consumeHalfPriceTicket);
        CloseDialog();
      },
      [] { CloseDialog(); });
}

void BuySpawnKelmoLevelProduct(IShopRow& row, bool refresh, int coreIndex, int64_t gemPrice,
                               bool consumeHalfPriceTicket) {
  board::IKelmoSpawner* hub = Hub();
  // The index picks one of the per-line log codes below, so it must lie within 0 to 9.
  if (!hub || coreIndex < 0 || coreIndex >= 10) return;
  // Read again here because the ticket dialog may have been open for a while since the first look.
  const int64_t tickets = hub->SpawnKelmoLevelHalfPriceTicket().ToLong();
  // Both conditions are tested before anything is taken, so a refusal leaves gems and tickets as
  // they were.
  if ((consumeHalfPriceTicket && tickets <= 0) || !CanPayGems(*hub, gemPrice)) {
    Toast(Text("\\와사비 보석이 부족합니다."));
    return;
  }
  const core::ShopProductData& product = row.Product();
  // Copied out before the tab is rebuilt further down; the product reference is not used after
  // that.
  const int64_t newLevel = product.newValue.ToLong();
  hub->SubtractGem(Amount(gemPrice));
  if (consumeHalfPriceTicket) hub->SetSpawnKelmoLevelHalfPriceTicket(tickets - 1);
  online::KelmoLogManager::Add(
      online::KelmoLogEntry::GemSubtractSpawnKelmoLevelUpgradeGroup[static_cast<size_t>(coreIndex)],
      static_cast<int>(newLevel), gemPrice);
  hub->SetGatherButtonSpawnKelmoLevel(coreIndex, static_cast<int>(newLevel));
  if (!refresh) return;
  shell::Sound::PlayTadaG();
  if (IShopTabs* tabs = row.Popup()) {
    tabs->OpenItemShopTab();
    // Replays the popup's opening, so the new level is greeted.
    tabs->OnClosePopup();
    tabs->OnOpenPopup();
  }
}

// --- legendary recipes ---

void BuyLegendKelmoWithConfirm(IShopRow& row, bool refresh) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // With no dialog there is no confirmation, and so no purchase.
  if (!dialog) return;
  // The price is the one shown when the player was asked.
  const int64_t price = ShopProductRules::GemPrice(row.Product());
  const QPointer<QObject> kept = Keep(row);
  dialog->OpenYesNoPopup(
      Text("\\전설의 켈모 레시피를 구입하는 경우, 그동안 레시피 연구에 쓰인 켈모은 반환됩니다.\\n\\n구입을 "
           "진행하시겠습니까?"),
      [kept, refresh, price] {
        if (IShopRow* live = Resolve(kept)) BuyLegendKelmo(*live, refresh, price);
        CloseDialog();
      },
      [] { CloseDialog(); });
}

// Adds up the items used by the finished research steps of this level, measured in level-1 items.
// Steps that used items of levels 3, 3 and 2 give 4 + 4 + 2 = 10.
core::UInt128 LegendKelmoRefundValue(board::IKelmoSpawner& hub, int legendLevel) {
  const board::QelIntDict& progressByLevel = hub.LabProgressDict();
  const auto at = progressByLevel.find(core::QelInt(legendLevel));
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  // No recorded progress or no lab table means a refund of 0, so the recipe can still be bought.
  if (at == progressByLevel.end() || !data || !data->LabData) return {};
  const int progress = at->second.ToInt();
  core::UInt128 value;
  for (const core::LabData& step : *data->LabData) {
    // Counts the steps up to and including the current progress. Steps for another level, or
    // without a list of items, add nothing.
    if (step.targetKelmoLevel.ToInt() != legendLevel || step.progress.ToInt() > progress || !step.level) continue;
    for (const core::QelInt level : *step.level) {
      // An item of level L is worth 2^(L - 1) items of level 1; levels past 128 bits cannot be held.
      const int l = level.ToInt();
      if (l > 0 && l <= 128) value = board::SaturatingAdd(value, core::UInt128(1) << (l - 1));
    }
  }
  return value;
}

void BuyLegendKelmo(IShopRow& row, bool refresh, int64_t gemPrice) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // Repeats the balance check at the moment of payment, since gems may have been spent while the
  // question was open.
  if (!CanPayGems(*hub, gemPrice)) {
    Toast(Text("\\와사비 보석이 부족합니다."));
    return;
  }
  // The table stores a legendary level as a negative newValue, so -3 means level 3.
  const int legendLevel = static_cast<int>(-row.Product().newValue.ToLong());
  hub->SubtractGem(Amount(gemPrice));
  online::KelmoLogManager::Add(LogType::GemSubtractLegendKelmo, legendLevel, gemPrice);
  hub->SpawnPlatedKelmo(legendLevel);
  online::KelmoLogManager::Add(LogType::KelmoPlateLegendKelmo, 0, legendLevel);

  // The research paid back as the fewest items worth as much: one item of level k + 1 per set bit k.
  core::UInt128 refund = LegendKelmoRefundValue(*hub, legendLevel);
  // Walks the bits from the lowest up and ends when no value is left, so a refund of 0 gives
  // nothing. A refund of 10 is binary 1010: bits 1 and 3 are set, which gives one item of level 2
  // and one of level 4, worth 2 + 8.
  for (int bit = 0; refund != core::UInt128(); ++bit, refund = refund >> 1) {
    if ((refund % 2) == 0) continue;
    hub->SpawnPlatedKelmo(bit + 1);
    online::KelmoLogManager::Add(LogType::KelmoPlateRefundKelmo, 0, bit + 1);
  }
  if (!refresh) return;
  shell::Sound::PlayTadaG();
  if (IShopTabs* tabs = row.Popup()) tabs->OpenItemShopTab();
}

// --- rice for gems ---

void BuyGemToRiceProduct(IShopRow& row, bool refresh) {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  // Copied, not referenced, because the callback below keeps it after the row may have been
  // destroyed.
  const core::ShopProductData product = row.Product();
  const int64_t price = ShopProductRules::GemPrice(product);
  if (!CanPayGems(*hub, price)) {
    Toast(Text("\\와사비 보석이 부족합니다."));
    return;
  }
  // Worked out now, so the player receives exactly the amount named in the question.
  const core::UInt128 rice = ShopProductRules::RewardRice(product);
  dialog->OpenYesNoImagePopup(
      Text("\\확인"),
      Text("\\와사비 보석 {0}개를 내고 에너지 {1}개를 구입하시겠습니까?",
           {PostfixedText(Amount(price)).toStdString(), PostfixedText(rice).toStdString()}),
      [product, price, rice, refresh] {
        // Must come before the claim opens: both use the same dialog service, and closing later
        // would act on the claim instead.
        CloseDialog();
        // Looked up again because the callback runs later, when the hub found above may no longer
        // be there.
        board::IKelmoSpawner* hub = Hub();
        if (!hub) return;
        // The gems may have gone while the player was deciding.
        if (!CanPayGems(*hub, price)) {
          Toast(Text("\\와사비 보석이 부족합니다."));
          return;
        }
        hub->SubtractGem(Amount(price));
        online::KelmoLogManager::Add(LogType::GemSubtractGemToRice, product.id.ToInt(), price);
        // Pending first, so that a quit before the claim still pays it at the next start.
        hub->AddPendingRice(rice);
        // Without a dialog the rice is not lost: it is already recorded as pending.
        if (platform::IPlatformConfirmPopup* claim = Dialog())
          claim->OpenRiceClaimPopup(
              Text("\\아래 버튼을 눌러 구입한 에너지를 받으세요!"), QStringLiteral("+") + PostfixedText(rice),
              [rice] { ClaimRice(rice, LogType::RiceAddGemToRice); }, Text("\\확인"), platform::Header::Normal, -1);
        // Only the sound depends on refresh. The callback holds no row, so it rebuilds no tab.
        if (refresh) shell::Sound::PlayTadaF();
      },
      QString::fromStdString(product.sprite.ToString()));
}

}  // namespace shop::ShopPurchaseParts
