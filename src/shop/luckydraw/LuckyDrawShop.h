#pragma once

#include <memory>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QString>

#include "core/masked/Masked.h"
#include "engine/Component.h"
#include "shop/luckydraw/LuckyDrawMachineSaveData.h"
#include "shop/luckydraw/LuckyDrawRules.h"

namespace shop {

class LuckyDrawPopupUtil;
class LuckyDrawShopPopup;

// The shop's header: the three coin counts, written by the shop.
class LuckyDrawCurrencyTab : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString text1 READ Text1 NOTIFY textChanged)
  Q_PROPERTY(QString text2 READ Text2 NOTIFY textChanged)
  Q_PROPERTY(QString text3 READ Text3 NOTIFY textChanged)

 public:
  using engine::Component::Component;
  QString Text1() const { return text1; }
  QString Text2() const { return text2; }
  QString Text3() const { return text3; }
  void SetTexts(const QString& coins, const QString& resetCoins, const QString& doubleTickets);

 signals:
  void textChanged();

 private:
  QString text1, text2, text3;
};

// The shop's first row: the price of a refill and of buying everything, the two buttons and the
// shop's information dialog with its one-time welcome gift.
class ShopProductLuckyDrawStatEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int refillPrice READ RefillPrice NOTIFY changed)
  Q_PROPERTY(int purchaseAllPrice READ PurchaseAllPrice NOTIFY changed)
  Q_PROPERTY(bool purchaseAllActive READ PurchaseAllActive NOTIFY changed)
  Q_PROPERTY(QString refillPriceText READ RefillPriceText NOTIFY changed)
  Q_PROPERTY(QString purchaseAllPriceText READ PurchaseAllPriceText NOTIFY changed)
  Q_PROPERTY(QString infoPopupSprite MEMBER infoPopupSprite)

 public:
  using engine::Component::Component;

  QString infoPopupSprite = QStringLiteral("Sprites/Icons/button_luckyDraw");
  QPointer<LuckyDrawPopupUtil> popupUtil;
  QPointer<LuckyDrawShopPopup> popup;

  int RefillPrice() const { return refillPrice.ToInt(); }
  void SetRefillPrice(int value);
  int PurchaseAllPrice() const { return purchaseAllPrice.ToInt(); }
  void SetPurchaseAllPrice(int value);
  bool PurchaseAllActive() const { return purchaseAllActive; }
  void ActivatePurchaseAll(bool active);
  void SetToInitialState();
  QString RefillPriceText() const;
  QString PurchaseAllPriceText() const;

  Q_INVOKABLE void OnPurchaseAll();
  Q_INVOKABLE void OnResetShop();
  Q_INVOKABLE void OnInfo();

 signals:
  void changed();

 private:
  core::QelInt refillPrice = 0;
  core::QelInt purchaseAllPrice = 0;
  bool purchaseAllActive = false;
};

// One cell of the shop: a ball for sale, bought for one coin. The first cell of each kind offers the
// double ticket once bought.
class LuckyDrawShopEntry : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString image READ Image NOTIFY changed)
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  Q_PROPERTY(bool interactable READ IsInteractable NOTIFY changed)
  Q_PROPERTY(bool special READ Special NOTIFY changed)
  Q_PROPERTY(bool doubleTicketButton READ DoubleTicketButton NOTIFY changed)

 public:
  using engine::Component::Component;

  void SetLuckyDrawShopProductData(int index, const QString& sprite, const QString& desc, bool interactable,
                                   DrawBallRewardType rewardType, int64_t rewardLevel, core::UInt128 rewardAmount,
                                   bool special, LuckyDrawShopPopup* popup, bool enableDoubleTicketButtonAfterPurchase);

  QString Image() const { return image; }
  QString Text() const { return text; }
  bool IsInteractable() const { return interactable; }
  bool Special() const { return special; }
  bool DoubleTicketButton() const { return doubleTicketButton; }
  int Index() const { return index.ToInt(); }
  DrawBallRewardType RewardType() const { return static_cast<DrawBallRewardType>(rewardType.ToLong()); }
  core::UInt128 RewardAmount() const { return rewardAmount.ToUInt128(); }
  int64_t RewardLevel() const { return rewardLevel.ToLong(); }

  Q_INVOKABLE void OnClick();
  Q_INVOKABLE void OnDoubleTicketClick();
  void Purchase();
  bool TryCommitPurchase();
  void InstantiateDoubleTicketButton();

 signals:
  void changed();

 private:
  QString image;
  QString text;
  bool interactable = true;
  bool special = false;
  bool doubleTicketButton = false;
  bool enableDoubleTicketButtonAfterPurchase = false;
  core::QelInt index = 0;
  core::QelLong rewardType = 0;
  core::QelLong rewardLevel = 0;
  core::QelUInt128 rewardAmount = core::QelUInt128(core::UInt128());
  QPointer<LuckyDrawShopPopup> popup;
};

// The shop's list popup, made for each opening: it holds the header, the first row and the cells,
// counts as a big popup of the board and is destroyed when closed.
class LuckyDrawShopPopup : public engine::Component {
  Q_OBJECT
  // The grid the cells are made in.
  Q_PROPERTY(QQuickItem* grid MEMBER grid)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> grid;

  // Fills the popup from the hub's shop stock, as the util built it.
  void Build(LuckyDrawPopupUtil& util, QQuickItem* popupItem);
  void UpdateCurrencyTab();
  void UpdateStatEntry();
  void PurchaseAll();
  ShopProductLuckyDrawStatEntry* StatEntry() const { return statEntry; }
  const std::vector<QPointer<LuckyDrawShopEntry>>& Entries() const { return entries; }
  // Marks ball `index` of the hub's stock as bought.
  void MarkDrawn(int index);

  Q_INVOKABLE void OnCloseButton();
  // Heard when another big popup opens.
  Q_INVOKABLE void OnClosePopup();

 protected:
  void OnDestroy() override;

 private:
  QPointer<QQuickItem> popupItem;
  QPointer<LuckyDrawCurrencyTab> currencyTab;
  QPointer<ShopProductLuckyDrawStatEntry> statEntry;
  std::vector<QPointer<LuckyDrawShopEntry>> entries;
  quint64 backToken = 0;
};

}  // namespace shop
