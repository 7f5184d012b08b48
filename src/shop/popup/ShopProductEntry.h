#pragma once

#include <cstdint>

#include <QPointer>
#include <QString>

#include "board/features/IShopProductEntry.h"
#include "core/tables/ShopProductData.h"
#include "core/tables/ShopProductType.h"
#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/GuideBorder.h"
#include "shell/behaviours/WeakList.h"
#include "shop/popup/ShopProductNonpurchaseButton.h"
#include "shop/products/IShopRow.h"

namespace shop {

class ShopPopup;

// One row of a shop list: a picture, a description, a price with its currency, one button, and the
// badges and cooldown text around them. The popup fills it with one product through the filler of its
// tab; the row writes the description in the format of the product's kind, shows the price, keeps the
// cooldown text and the 'new' badge current, and when tapped buys the product. The template binds its
// pictures and texts to the properties here; the row's item is shown exactly while the row is in use.
class ShopProductEntry : public engine::Component, public IShopRow, public board::IShopProductEntry {
  Q_OBJECT
  Q_PROPERTY(shop::ShopProductNonpurchaseButton* shopProductNonpurchaseButton MEMBER shopProductNonpurchaseButton)
  Q_PROPERTY(shell::GuideBorder* guideBorder MEMBER guideBorder)
  // What the template shows.
  Q_PROPERTY(bool rowActive READ RowActive NOTIFY shown)
  Q_PROPERTY(QString productSprite READ ProductSprite NOTIFY shown)
  Q_PROPERTY(QString productName READ ProductName NOTIFY shown)
  Q_PROPERTY(QString productDesc READ ProductDesc NOTIFY shown)
  Q_PROPERTY(QString productPrice READ ProductPrice NOTIFY shown)
  Q_PROPERTY(bool productPriceVisible READ ProductPriceVisible NOTIFY shown)
  Q_PROPERTY(shop::ShopProductEntry::PriceCurrency priceCurrency READ Currency NOTIFY shown)
  Q_PROPERTY(bool priceImageVisible READ PriceImageVisible NOTIFY shown)
  Q_PROPERTY(QString nonpurchaseButtonText READ ButtonText NOTIFY shown)
  Q_PROPERTY(bool buttonGroupVisible READ ButtonGroupVisible NOTIFY shown)
  Q_PROPERTY(bool lightRaysVisible READ LightRaysVisible NOTIFY shown)
  Q_PROPERTY(bool nonpurchaseToggleVisible READ ToggleVisible NOTIFY shown)
  Q_PROPERTY(bool nonpurchaseToggleOn READ ToggleOn NOTIFY shown)
  Q_PROPERTY(bool newImageVisible READ NewImageVisible NOTIFY shown)
  Q_PROPERTY(bool ribbonVisible READ RibbonVisible NOTIFY shown)
  Q_PROPERTY(QString ribbonText READ RibbonText NOTIFY shown)
  Q_PROPERTY(bool onCooltime READ OnCooltime NOTIFY shown)

 public:
  enum class PriceCurrency { Rice, Gem };
  Q_ENUM(PriceCurrency)
  using ShopProductType = core::ShopProductType;

  using engine::Component::Component;

  QPointer<ShopProductNonpurchaseButton> shopProductNonpurchaseButton;
  QPointer<shell::GuideBorder> guideBorder;

  // --- fillers: each shows the row and its button, stores the product, binds its cooldown ---
  void SetNonpurchaseProductData(const core::ShopProductData& data, ShopPopup* inShopPopup);
  void SetRiceShopProductData(const core::ShopProductData& data, ShopPopup* inShopPopup);
  // The gem tab's rows belong to the popup from the start; `owner` names it.
  void SetGemShopProductData(const core::ShopProductData& data, ShopPopup* owner = nullptr);
  void SetSkinProductData(const core::ShopProductData& data, ShopPopup* inShopPopup);
  void ClearPriceText();
  // Hides the row; its pool keeps it for the next rebuild.
  void Deactivate();

  // --- the row ---
  bool RowActive() const { return rowActive_; }
  ShopProductType ProductType() const;
  Q_INVOKABLE void FlashGuideBorder();
  // Every canvas group on the row and its ancestors is at least a little visible.
  bool IsParentCanvasListOpen() const;

  // The button's tap: buys once, unless it ends a hold that already bought repeatedly.
  Q_INVOKABLE void Open();
  // One purchase attempt; the hold-to-repeat button calls it every time it buys.
  void OpenInternal();

  // IShopRow
  const core::ShopProductData& Product() const override { return shopProductData_; }
  IShopTabs* Popup() const override;
  void SetCooltime(int64_t sec) override;
  // board::IShopProductEntry
  void RefreshCooltime() override;

  QString ProductSprite() const { return sprite_; }
  QString ProductName() const { return name_; }
  QString ProductDesc() const { return desc_; }
  QString ProductPrice() const { return price_; }
  bool ProductPriceVisible() const { return priceVisible_; }
  PriceCurrency Currency() const { return currency_; }
  bool PriceImageVisible() const { return priceImageVisible_; }
  QString ButtonText() const { return buttonText_; }
  bool ButtonGroupVisible() const { return buttonGroupVisible_; }
  bool LightRaysVisible() const { return lightRaysVisible_; }
  bool ToggleVisible() const { return toggleVisible_; }
  bool ToggleOn() const { return toggleOn_; }
  bool NewImageVisible() const { return newImageVisible_; }
  bool RibbonVisible() const { return ribbonVisible_; }
  QString RibbonText() const { return ribbonText_; }
  bool OnCooltime() const { return onCooltime_; }

 signals:
  void shown();

 protected:
  void Awake() override;

 private:
  // Shows the row and its button group, takes the product and its picture and name.
  void Fill(const core::ShopProductData& data, ShopPopup* inShopPopup);
  // Binds the cooldown to this row and refreshes; every filler ends with it.
  void BindCooltime();
  void ShowUpgradePrice();
  void RunDeveloperMultiBuy();
  void CollectParentCanvasGroups();
  void SetRowActive(bool active);

  core::ShopProductData shopProductData_;
  QPointer<ShopPopup> shopPopup_;
  shell::WeakList<shell::CanvasGroup> parentCanvasGroupList_;
  bool collectedParents_ = false;
  bool cooltimeAtLeastOnce_ = false;
  bool onCooltime_ = false;
  bool rowActive_ = false;

  QString sprite_;
  QString name_;
  QString desc_;
  QString price_;
  bool priceVisible_ = true;
  PriceCurrency currency_ = PriceCurrency::Rice;
  bool priceImageVisible_ = false;
  QString buttonText_;
  bool buttonGroupVisible_ = false;
  bool lightRaysVisible_ = false;
  bool toggleVisible_ = false;
  bool toggleOn_ = false;
  bool newImageVisible_ = false;
  bool ribbonVisible_ = false;
  QString ribbonText_;
};

}  // namespace shop
