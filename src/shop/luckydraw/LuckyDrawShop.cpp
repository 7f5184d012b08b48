/*
 * Runs the lucky-draw shop: a list popup with a currency tab, a first row for buying everything or
 * refilling, and one cell per ball of the stock. LuckyDrawShopPopup::Build reads the stock from
 * the hub, sorts it and creates the cells. A cell pays out its prize through the hub, has the
 * popup mark its ball as drawn, and then has tab and first row read their numbers again. Coins,
 * stock and the welcome flag live in the hub; the views hold copies that need this refresh. Dialog
 * answers come later, so their callbacks fetch the hub anew and hold the views by QPointer.
 */
#include "shop/luckydraw/LuckyDrawShop.h"

#include <algorithm>
#include <numeric>

#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/text/NumberFormat.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/BackButtonHandler.h"
#include "shell/popup/GenericListPopup.h"
#include "shell/sound/Sound.h"
#include "shop/luckydraw/LuckyDrawPopupUtil.h"

namespace shop {

namespace {

// Text references, resolved by Localized each time one is shown, so the wording follows the
// language of that moment.
constexpr const char* kNoCoinsText = "\\무료 야옹뽑기 코인을 모두 다 썼습니다.";
constexpr const char* kTooFewCoinsText = "\\무료 야옹뽑기 코인이 부족합니다.";
constexpr const char* kNoResetCoinsText = "\\무료 야옹뽑기 리셋 코인을 모두 다 썼습니다.";
constexpr const char* kNoDoubleTicketText = "\\야옹뽑기 또받기 쿠폰이 없습니다.";
constexpr const char* kBuyAllText = "\\야옹뽑기 상점 상품을 모두 구입하시겠습니까?";
constexpr const char* kRefillText = "\\야옹뽑기 상점 상품을 다시 채우시겠습니까?";
constexpr const char* kInfoTitleText = "\\야옹뽑기 상점이란?";
constexpr const char* kInfoText = "\\$야옹뽑기 상점 설명 본문$";
constexpr const char* kWelcomeText = "\\야옹뽑기 상점에 처음 오신 것을 환영하는 의미로 선물을 드릴게요!";
constexpr const char* kWelcomeGiftText =
    "\\무료 야옹뽑기 코인 {0}개를 받고, 덤으로 무료 야옹뽑기 리셋 코인 {1}개도 받았습니다!";
constexpr const char* kDoubleTicketText = "\\야옹뽑기 또받기 쿠폰을 사용하여 방금 뽑았던 것을 한번 더 받으시겠습니까?";
constexpr const char* kCountText = "\\{0}개";
// Used twice by the welcome gift: 100 coins and 100 reset coins.
constexpr int kWelcomeCoins = 100;

QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QString N0(int64_t value) {
  return QString::fromStdString(core::NumberFormat::FormatInteger(value, "n0"));
}

// Can be null, so callers check it before opening or closing anything.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

void Toast(const char* reference, bool isError) {
  shell::Toast(Localized(reference), isError);
}

// Looked up on each use instead of being kept, and null when there is no board; callers check for
// that.
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// Takes a signed change, with -1 as the price of a ball. The balance is checked earlier, in
// Purchase and OnDoubleTicketClick.
void AddTickets(board::IKelmoSpawner& hub, int64_t delta) {
  hub.SetFreeLuckyDrawTicket(core::QelLong(hub.FreeLuckyDrawTicket().ToLong() + delta));
}

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
}

// The stock's amount of ball `i`; an amount beyond 128 bits (only a damaged file holds one) reads 0.
core::UInt128 Amount(const LuckyDrawMachineSaveData& stock, size_t i) {
  // The sort in Build calls this from its comparison, where an exception would break off building
  // the shop. Read as 0, a damaged amount sorts behind the larger ones of its kind.
  try {
    return (*stock.drawBallArg3)[i].ToUInt128();
  } catch (const std::exception&) {
    return {};
  }
}

// A stock the shop can show: all five arrays, not empty, of one length, and not a machine halfway.
bool IsUsable(const LuckyDrawMachineSaveData& stock) {
  // The pointers are checked first because the lengths are read through them.
  if (!stock.drawBallType || !stock.drawBallArg1 || !stock.drawBallArg2 || !stock.drawBallArg3 || !stock.drawn)
    return false;
  const size_t n = stock.drawBallType->size();
  // Equal lengths let Build use one index for all five arrays without further range checks.
  return n > 0 && stock.rollerRotating.ToInt() != 1 && stock.spawnInProgress.ToInt() != 1 &&
         stock.drawBallArg1->size() == n && stock.drawBallArg2->size() == n && stock.drawBallArg3->size() == n &&
         stock.drawn->size() == n;
}

}  // namespace

// --- the header ---

void LuckyDrawCurrencyTab::SetTexts(const QString& coins, const QString& resetCoins, const QString& doubleTickets) {
  // All three texts are set before the one signal, so a binding never sees a mix of old and new.
  text1 = coins;
  text2 = resetCoins;
  text3 = doubleTickets;
  emit textChanged();
}

// --- the first row ---

void ShopProductLuckyDrawStatEntry::SetRefillPrice(int value) {
  refillPrice = core::QelInt(value);
  emit changed();
}

void ShopProductLuckyDrawStatEntry::SetPurchaseAllPrice(int value) {
  purchaseAllPrice = core::QelInt(value);
  emit changed();
}

void ShopProductLuckyDrawStatEntry::ActivatePurchaseAll(bool active) {
  purchaseAllActive = active;
  emit changed();
}

// For a missing or unusable stock. The refill price of 0 matters: OnResetShop then passes its
// check even with no reset coins, so a first stock can be filled in for nothing.
void ShopProductLuckyDrawStatEntry::SetToInitialState() {
  refillPrice = core::QelInt(0);
  purchaseAllPrice = core::QelInt(0);
  purchaseAllActive = false;
  emit changed();
}

QString ShopProductLuckyDrawStatEntry::RefillPriceText() const {
  return N0(RefillPrice());
}

QString ShopProductLuckyDrawStatEntry::PurchaseAllPriceText() const {
  return N0(PurchaseAllPrice());
}

// Checks the coins before asking. Having none and having too few get different messages: with 12
// balls left and 10 coins it is the second.
void ShopProductLuckyDrawStatEntry::OnPurchaseAll() {
  shell::Sound::PlayButtonClick();
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  const int64_t coins = hub->FreeLuckyDrawTicket().ToLong();
  if (coins <= 0) {
    Toast(kNoCoinsText, false);
    return;
  }
  if (coins < PurchaseAllPrice()) {
    Toast(kTooFewCoinsText, false);
    return;
  }
  // The shop can be closed or rebuilt while the question is open; the pointer is then null and
  // nothing is bought.
  QPointer<ShopProductLuckyDrawStatEntry> self(this);
  dialog->OpenYesNoPopup(
      Localized(kBuyAllText),
      [self] {
        shell::Sound::PlayButtonClick();
        board::IKelmoSpawner* h = Hub();
        const auto stock = h ? h->LuckyDrawShopSaveData() : nullptr;
        if (!stock || !stock->drawn || !stock->drawBallType) {
          engine::Log::Error(QStringLiteral("BUG"));
          return;
        }
        if (self && self->popup) self->popup->PurchaseAll();
        CloseDialog();
      },
      [] {
        shell::Sound::PlayButtonClick();
        CloseDialog();
      });
}

// Replaces the stock with a new one and rebuilds the shop. The price is the one UpdateStatEntry
// set: 1 reset coin while balls are left, 0 once all are sold.
void ShopProductLuckyDrawStatEntry::OnResetShop() {
  shell::Sound::PlayButtonClick();
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  if (hub->FreeLuckyDrawRefillTicket().ToLong() < RefillPrice()) {
    Toast(kNoResetCoinsText, false);
    return;
  }
  QPointer<ShopProductLuckyDrawStatEntry> self(this);
  // Copied into a local so that the callback does not have to reach it through a row that may be
  // gone.
  QPointer<LuckyDrawPopupUtil> util = popupUtil;
  dialog->OpenYesNoPopup(
      Localized(kRefillText),
      [self, util] {
        shell::Sound::PlayButtonClick();
        board::IKelmoSpawner* h = Hub();
        if (!h || !util || !self) {
          CloseDialog();
          return;
        }
        // Made before anything is changed, because it can fail.
        auto stock = util->CreateNewLuckyDrawMachineSaveData();
        if (!stock) {
          // Without a save to fill it from, the shop keeps what it has and charges nothing.
          CloseDialog();
          return;
        }
        // Read before the rebuild below, which takes away the old shop and this row with it.
        const int price = self->RefillPrice();
        // Stock and coins are both updated before the shop is built again, since Build reads them
        // for its cells and its currency tab.
        h->SetLuckyDrawShopSaveData(std::move(stock));
        h->SetFreeLuckyDrawRefillTicket(core::QelLong(h->FreeLuckyDrawRefillTicket().ToLong() - price));
        util->CreateLuckyDrawShopPopup();
        CloseDialog();
      },
      [] {
        shell::Sound::PlayButtonClick();
        CloseDialog();
      });
}

// Shows what the shop is. Until the player has been welcomed, its button leads on to a welcome
// dialog, and that dialog's button hands out the gift; afterwards the button just closes. Build
// calls this as well, on a visit before the welcome.
void ShopProductLuckyDrawStatEntry::OnInfo() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<ShopProductLuckyDrawStatEntry> self(this);
  dialog->OpenYesImagePopup(
      Localized(kInfoTitleText), Localized(kInfoText),
      [self] {
        shell::Sound::PlayButtonClick();
        board::IKelmoSpawner* hub = Hub();
        platform::IPlatformConfirmPopup* d = Dialog();
        if (!hub || !d) return;
        // Asked when the button is pressed, so the answer reflects a gift given in the meantime.
        if (hub->CheckLuckyDrawShopWelcomed()) {
          d->Close();
          return;
        }
        d->Open(Localized(kWelcomeText), [self] {
          shell::Sound::PlayButtonClick();
          board::IKelmoSpawner* h = Hub();
          platform::IPlatformConfirmPopup* d2 = Dialog();
          if (!h || !d2) return;
          // The flag is set with the gift, so that a second look at the information only closes it.
          if (h->CheckLuckyDrawShopWelcomed()) {
            d2->Close();
            return;
          }
          AddTickets(*h, kWelcomeCoins);
          h->SetFreeLuckyDrawRefillTicket(core::QelLong(h->FreeLuckyDrawRefillTicket().ToLong() + kWelcomeCoins));
          h->SetCheckLuckyDrawShopWelcomed(true);
          shell::Sound::PlayTadaG();
          d2->Open(Localized(kWelcomeGiftText, {kWelcomeCoins, kWelcomeCoins}), [] {
            shell::Sound::PlayButtonClick();
            CloseDialog();
          });
          // The tab holds plain texts, so the new balances show only after this call. The hub has
          // the gift even if the shop is already gone.
          if (self && self->popup) self->popup->UpdateCurrencyTab();
        });
      },
      infoPopupSprite);
}

// --- a cell ---

void LuckyDrawShopEntry::SetLuckyDrawShopProductData(int inIndex, const QString& sprite, const QString& desc,
                                                     bool inInteractable, DrawBallRewardType inRewardType,
                                                     int64_t inRewardLevel, core::UInt128 inRewardAmount,
                                                     bool inSpecial, LuckyDrawShopPopup* inPopup,
                                                     bool inEnableDoubleTicketButtonAfterPurchase) {
  // The ball's position in the stock's arrays, not its place on screen; MarkDrawn needs it to find
  // the right ball.
  index = core::QelInt(inIndex);
  image = sprite;
  text = desc;
  interactable = inInteractable;
  rewardType = core::QelLong(static_cast<int64_t>(inRewardType));
  rewardLevel = core::QelLong(inRewardLevel);
  rewardAmount = core::QelUInt128(inRewardAmount);
  special = inSpecial;
  popup = inPopup;
  enableDoubleTicketButtonAfterPurchase = inEnableDoubleTicketButtonAfterPurchase;
  // A cell already sold when the shop is built gets its button here; one still for sale gets it in
  // Purchase.
  if (enableDoubleTicketButtonAfterPurchase && !interactable) InstantiateDoubleTicketButton();
  emit changed();
}

void LuckyDrawShopEntry::OnClick() {
  if (!interactable) return;
  shell::Sound::PlayButtonClick();
  Purchase();
}

// Shared by a tap and by PurchaseAll. The prize is paid out first and the ball marked after, so a
// refused purchase leaves the cell for sale and the stock unchanged.
void LuckyDrawShopEntry::Purchase() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !interactable) return;
  if (hub->FreeLuckyDrawTicket().ToLong() == 0) {
    Toast(kNoCoinsText, false);
    return;
  }
  if (!TryCommitPurchase()) return;
  // Has to come before UpdateStatEntry, which counts the balls not yet drawn: of 40 left, the row
  // then shows 39.
  if (popup) popup->MarkDrawn(Index());
  interactable = false;
  if (popup) {
    popup->UpdateCurrencyTab();
    popup->UpdateStatEntry();
  }
  if (enableDoubleTicketButtonAfterPurchase) InstantiateDoubleTicketButton();
  emit changed();
}

// Takes one coin and gives the prize, or returns false with nothing spent. It touches neither the
// cell nor the stock, which lets OnDoubleTicketClick use it to give the prize of a sold cell once
// more.
bool LuckyDrawShopEntry::TryCommitPurchase() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return false;
  switch (RewardType()) {
    case DrawBallRewardType::Kelmo: {
      // A level outside the item rows (only a damaged stock holds one) is refused before anything is
      // spent; above the top row it is the top row.
      const int level = static_cast<int>(std::min<int64_t>(RewardLevel(), MaxDrawBallKelmoLevel));
      if (level < 1) {
        engine::Log::Error(QStringLiteral("LuckyDrawShopEntry: no item of level %1").arg(RewardLevel()));
        return false;
      }
      // Asked before the coin is taken: a full board costs nothing and only shows the warning.
      if (!hub->CanSpawnKelmo(false)) {
        hub->ShowCannotSpawnKelmoByCapacityWarning(false);
        return false;
      }
      AddTickets(*hub, -1);
      hub->SpawnKelmo(level, board::KelmoSpawnType::CreateNew, 0, 1, false);
      return true;
    }
    case DrawBallRewardType::Rice:
      AddTickets(*hub, -1);
      hub->AddRiceSafe(RewardAmount());
      return true;
    case DrawBallRewardType::Gem: {
      AddTickets(*hub, -1);
      // The stock holds gems before the multiplier, so the multiplier in force at the purchase
      // counts. 30 gems at multiplier 2 add 60; a negative one counts as 0, and an overflow gives
      // the largest 128-bit value.
      const int64_t multiplier = std::max<int64_t>(hub->FreeLuckyDrawGemMultiplier().ToLong(), 0);
      core::UInt128::Native128 gems;
      if (__builtin_mul_overflow(RewardAmount().Native(), static_cast<core::UInt128::Native128>(multiplier), &gems))
        gems = core::UInt128::MaxValue().Native();
      hub->AddFreeGem(core::UInt128::FromNative(gems));
      return true;
    }
    case DrawBallRewardType::FreeLuckyDrawTicket:
      AddTickets(*hub, -1);
      // The price is already taken, so a ball of one coin leaves the balance where it was, while
      // it still counts as sold.
      AddTickets(*hub, static_cast<int64_t>(static_cast<uint64_t>(RewardAmount())));
      return true;
    case DrawBallRewardType::FreeLuckyDrawRefillTicket:
      AddTickets(*hub, -1);
      hub->SetFreeLuckyDrawRefillTicket(core::QelLong(hub->FreeLuckyDrawRefillTicket().ToLong() +
                                                      static_cast<int64_t>(static_cast<uint64_t>(RewardAmount()))));
      return true;
  }
  return true;
}

void LuckyDrawShopEntry::InstantiateDoubleTicketButton() {
  doubleTicketButton = true;
  emit changed();
}

// Gives the cell's prize again for one coin and one double ticket. The button stays afterwards, so
// it can be used again while both last.
void LuckyDrawShopEntry::OnDoubleTicketClick() {
  shell::Sound::PlayButtonClick();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<LuckyDrawShopEntry> self(this);
  dialog->OpenYesNoPopup(
      Localized(kDoubleTicketText),
      [self] {
        shell::Sound::PlayButtonClick();
        board::IKelmoSpawner* hub = Hub();
        if (hub && self) {
          // Both balances are read when the player agrees, not when the question opens.
          if (hub->FreeLuckyDrawTicket().ToLong() <= 0) {
            Toast(kNoCoinsText, true);
          } else if (hub->FreeLuckyDrawDoubleTicket().ToLong() <= 0) {
            // The double ticket is taken only once the purchase has gone through, so an item
            // refused by a full board costs neither. With 5 coins and 2 double tickets, a rice
            // ball leaves 4 and 1.
            Toast(kNoDoubleTicketText, true);
          } else if (self->TryCommitPurchase()) {
            hub->SetFreeLuckyDrawDoubleTicket(core::QelLong(hub->FreeLuckyDrawDoubleTicket().ToLong() - 1));
            if (self->popup) {
              self->popup->UpdateCurrencyTab();
              self->popup->UpdateStatEntry();
            }
          }
        }
        CloseDialog();
      },
      [] {
        shell::Sound::PlayButtonClick();
        CloseDialog();
      });
}

// --- the popup ---

void LuckyDrawShopPopup::Build(LuckyDrawPopupUtil& util, QQuickItem* item) {
  // Stored ahead of the early returns, so that OnClosePopup can still remove the item when the
  // shop could not be filled.
  popupItem = item;
  board::IKelmoSpawner* hub = Hub();
  auto* list = item ? item->findChild<shell::GenericListPopup*>() : nullptr;
  if (!hub || !list) {
    engine::Log::Error(QStringLiteral("LuckyDrawShopPopup: no board or no list to fill"));
    return;
  }
  // One big popup at a time: the others close, and this one closes when another opens.
  hub->OpenBigPopup(item);
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get()) {
    QPointer<LuckyDrawShopPopup> self(this);
    // The back button closes the shop like its own close button. The token is kept to take the
    // action off again.
    backToken = back->PushAction([self] {
      if (self) self->OnCloseButton();
    });
  }

  if (QQuickItem* tab = list->InstantiateIntoTabGroup(util.currencyTabTemplate))
    currencyTab = tab->findChild<LuckyDrawCurrencyTab*>();
  UpdateCurrencyTab();
  if (QQuickItem* row = list->InstantiateEntry(util.statEntryTemplate)) {
    statEntry = row->findChild<ShopProductLuckyDrawStatEntry*>();
    if (statEntry) {
      // Set before OnInfo and before any tap: buying everything and refreshing the tab go through
      // `popup`, refilling through `popupUtil`.
      statEntry->popup = this;
      statEntry->popupUtil = &util;
    }
  }

  std::shared_ptr<LuckyDrawMachineSaveData> stock = hub->LuckyDrawShopSaveData();
  // Comes before the checks on the stock, so the welcome also appears when there is nothing to
  // sell yet.
  if (!hub->CheckLuckyDrawShopWelcomed() && statEntry) statEntry->OnInfo();
  // No stock yet is a normal state, so it is not logged, unlike an unusable one.
  if (!stock) {
    if (statEntry) statEntry->SetToInitialState();
    return;
  }
  if (!IsUsable(*stock)) {
    if (statEntry) statEntry->SetToInitialState();
    engine::Log::Error(QStringLiteral("BUG"));
    return;
  }
  UpdateStatEntry();

  const size_t n = stock->drawBallType->size();
  // Positions are sorted instead of the stock itself, which keeps its order; each cell can then
  // mark its ball by the original index.
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorts by kind in ascending number, then by higher level, then by larger amount. Items of level
  // 3 and 7 and rice of 50 and 100 come out as 7, 3, 100, 50. The stable sort leaves equal balls
  // in stock order.
  std::ranges::stable_sort(order, [&](size_t a, size_t b) {
    const int64_t ta = (*stock->drawBallType)[a].ToLong(), tb = (*stock->drawBallType)[b].ToLong();
    if (ta != tb) return ta < tb;
    const int la = (*stock->drawBallArg1)[a].ToInt(), lb = (*stock->drawBallArg1)[b].ToInt();
    if (la != lb) return la > lb;
    return Amount(*stock, a) > Amount(*stock, b);
  });

  // Indexed by kind. After the sort, the first cell of a kind is its best prize, and that is the
  // one that gets the double ticket button once sold.
  bool firstOfKind[5] = {true, true, true, true, true};
  for (size_t i : order) {
    const int64_t type = (*stock->drawBallType)[i].ToLong();
    // Checked before the number is used as an enum value and as an index into firstOfKind.
    if (type < 0 || type > 4) {
      engine::Log::Error(QStringLiteral("LuckyDrawShopPopup: a ball of unknown kind %1 ends the shop").arg(type));
      break;
    }
    const auto kind = static_cast<DrawBallRewardType>(type);
    // A stored stock may hold a level above the top row; it sells the top row's item.
    const int level = std::min((*stock->drawBallArg1)[i].ToInt(), MaxDrawBallKelmoLevel);
    const core::UInt128 amount = Amount(*stock, i);
    QString desc, sprite;
    switch (kind) {
      case DrawBallRewardType::Kelmo:
        desc = QStringLiteral("Lv.%1").arg(level);
        // Picture numbers start at 0 and have three digits: level 1 uses kelm_00_000, level 12
        // uses kelm_00_011.
        sprite = QStringLiteral("Sprites/kelm/kelm_00_%1").arg(std::max(level - 1, 0), 3, 10, QLatin1Char('0'));
        break;
      case DrawBallRewardType::Rice:
        desc = QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
        sprite = QStringLiteral("Sprites/Icons/shop_energy_006");
        break;
      case DrawBallRewardType::Gem:
        desc = QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
        sprite = QStringLiteral("Sprites/Icons/shop_item_010");
        break;
      case DrawBallRewardType::FreeLuckyDrawTicket:
        desc = Localized(kCountText, {core::LocalizedTextUtil::Postfixed(amount)});
        sprite = QStringLiteral("Sprites/Icons/shop_item_016");
        break;
      case DrawBallRewardType::FreeLuckyDrawRefillTicket:
        desc = Localized(kCountText, {core::LocalizedTextUtil::Postfixed(amount)});
        sprite = QStringLiteral("Sprites/Icons/shop_item_017");
        break;
    }
    QQuickItem* cell = grid ? engine::Instantiate(util.shopEntryTemplate, grid) : nullptr;
    auto* entry = cell ? cell->findChild<LuckyDrawShopEntry*>() : nullptr;
    // A cell that cannot be created is left out before firstOfKind is cleared, so the next one of
    // its kind takes over the double ticket button.
    if (!entry) continue;
    // Numbered from 0 in the order shown, which differs from the stock index passed below.
    cell->setObjectName(QStringLiteral("luckyDrawShopCell%1").arg(entries.size()));
    const bool first = firstOfKind[type];
    firstOfKind[type] = false;
    entry->SetLuckyDrawShopProductData(static_cast<int>(i), sprite, desc, (*stock->drawn)[i].ToInt() == 0, kind, level,
                                       amount, (*stock->drawBallArg2)[i].ToInt() != 0, this, first);
    entries.emplace_back(entry);
  }
}

// To be called after any change of the three balances, which the tab does not follow by itself.
void LuckyDrawShopPopup::UpdateCurrencyTab() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !currencyTab) return;
  currencyTab->SetTexts(N0(hub->FreeLuckyDrawTicket().ToLong()), N0(hub->FreeLuckyDrawRefillTicket().ToLong()),
                        N0(hub->FreeLuckyDrawDoubleTicket().ToLong()));
}

// Derives the row from the balls still undrawn. With 12 left, a refill costs 1 and buying
// everything 12; with none left, or without a stock, both prices are 0 and buying everything is
// switched off.
void LuckyDrawShopPopup::UpdateStatEntry() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub || !statEntry) return;
  const auto stock = hub->LuckyDrawShopSaveData();
  int left = 0;
  if (stock && stock->drawn)
    left = static_cast<int>(std::ranges::count_if(*stock->drawn, [](core::QelInt d) { return d.ToInt() == 0; }));
  statEntry->SetRefillPrice(left > 0 ? 1 : 0);
  statEntry->SetPurchaseAllPrice(left);
  statEntry->ActivatePurchaseAll(left > 0);
}

// Each cell goes through its own Purchase with all its checks. A refused one stays for sale and
// does not stop the loop, so rice and gems are still bought when the board has no room for items.
void LuckyDrawShopPopup::PurchaseAll() {
  // Copies of the pointers: a purchase may refresh the rows.
  const std::vector<QPointer<LuckyDrawShopEntry>> cells = entries;
  for (const QPointer<LuckyDrawShopEntry>& cell : cells)
    if (cell && cell->IsInteractable()) cell->Purchase();
}

void LuckyDrawShopPopup::MarkDrawn(int index) {
  board::IKelmoSpawner* hub = Hub();
  const auto stock = hub ? hub->LuckyDrawShopSaveData() : nullptr;
  // The index comes from a cell built earlier, so it is checked against the stock as it is now.
  if (!stock || !stock->drawn || index < 0 || static_cast<size_t>(index) >= stock->drawn->size()) return;
  (*stock->drawn)[static_cast<size_t>(index)] = core::QelInt(1);
}

void LuckyDrawShopPopup::OnCloseButton() {
  shell::Sound::PlayButtonClick();
  OnClosePopup();
}

// The item is destroyed last, because the hub still needs it to close the big popup.
void LuckyDrawShopPopup::OnClosePopup() {
  if (board::IKelmoSpawner* hub = Hub(); hub && popupItem) hub->CloseBigPopup(popupItem);
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get(); back && backToken)
    back->RemoveAction(backToken);
  // 0 stands for no action, which keeps OnDestroy from removing it a second time.
  backToken = 0;
  if (popupItem) engine::Destroy(popupItem);
}

// Covers a shop that goes without OnClosePopup; otherwise its action would stay with the back
// button.
void LuckyDrawShopPopup::OnDestroy() {
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get(); back && backToken)
    back->RemoveAction(backToken);
  backToken = 0;
}

}  // namespace shop
