#pragma once

#include <array>
#include <vector>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>

#include "core/tables/ShopProductData.h"
#include "engine/Component.h"
#include "shell/behaviours/CanvasGroup.h"
#include "shell/behaviours/GameObjectToggle.h"
#include "shell/behaviours/WeakList.h"
#include "shell/popup/BackButtonHandler.h"
#include "shop/popup/ShopProductTipEntry.h"
#include "shop/products/IShopTabs.h"

namespace shop {

class ShopProductEntry;

// The shop: the big popup of the board in which the player spends rice and gems, with four tabs of
// rows (items, rice, gems, skins). Every opening and every purchase rebuilds the shown tab from the
// game state, so a row always offers the next step. The item, rice and skin tabs keep a pool of rows
// that only grows: a tab that needs more rows than ever before copies its first row; rows it does not
// need are hidden. The gem tab has one fixed row per product. The popup's toggle shows and hides it
// and sends the open and close handlers; it then registers as the board's big popup and takes the
// back key.
class ShopPopup : public engine::Component, public IShopTabs {
  Q_OBJECT
  // Per tab, in tab order: the scroll view (a Flickable) and the item under which its rows lie.
  Q_PROPERTY(QObject* itemShopScrollView MEMBER itemShopScrollView)
  Q_PROPERTY(QQuickItem* itemShopProductEntryParent MEMBER itemShopProductEntryParent)
  Q_PROPERTY(QObject* riceShopScrollView MEMBER riceShopScrollView)
  Q_PROPERTY(QQuickItem* riceShopProductEntryParent MEMBER riceShopProductEntryParent)
  Q_PROPERTY(QObject* gemShopScrollView MEMBER gemShopScrollView)
  Q_PROPERTY(QQuickItem* gemShopProductEntryParent MEMBER gemShopProductEntryParent)
  Q_PROPERTY(QObject* skinShopScrollView MEMBER skinShopScrollView)
  Q_PROPERTY(QQuickItem* skinShopProductEntryParent MEMBER skinShopProductEntryParent)
  // The row that the pools copy.
  Q_PROPERTY(QQmlComponent* shopProductEntryTemplate MEMBER shopProductEntryTemplate)
  // One canvas group per tab's scroll view, in tab order.
  Q_PROPERTY(QQmlListProperty<shell::CanvasGroup> scrollViewCanvasGroupList READ ScrollViewGroups)
  Q_PROPERTY(shell::CanvasGroup* canvasGroup MEMBER canvasGroup)
  Q_PROPERTY(shell::GameObjectToggle* gameObjectToggle MEMBER gameObjectToggle)
  Q_PROPERTY(shop::ShopProductTipEntry* shopProductTipEntry MEMBER shopProductTipEntry)
  // The tab shown last: 0 items, 1 rice, 2 gems, 3 skins.
  Q_PROPERTY(int lastTabIndex READ LastTabIndex NOTIFY tabChanged)

 public:
  enum Tab { ItemTab = 0, RiceTab = 1, GemTab = 2, SkinTab = 3 };
  static constexpr int kTabCount = 4;
  // Calls to the hidden logging switch that switch the log on, each within this of the one before.
  static constexpr int kLoggingSwitchCalls = 20;
  static constexpr double kLoggingSwitchWindowSec = 1.0;

  using engine::Component::Component;

  QPointer<QObject> itemShopScrollView;
  QPointer<QQuickItem> itemShopProductEntryParent;
  QPointer<QObject> riceShopScrollView;
  QPointer<QQuickItem> riceShopProductEntryParent;
  QPointer<QObject> gemShopScrollView;
  QPointer<QQuickItem> gemShopProductEntryParent;
  QPointer<QObject> skinShopScrollView;
  QPointer<QQuickItem> skinShopProductEntryParent;
  QPointer<QQmlComponent> shopProductEntryTemplate;
  shell::WeakList<shell::CanvasGroup> scrollViewCanvasGroupList;
  QPointer<shell::CanvasGroup> canvasGroup;
  QPointer<shell::GameObjectToggle> gameObjectToggle;
  QPointer<ShopProductTipEntry> shopProductTipEntry;

  int LastTabIndex() const { return lastTabIndex_; }
  // The popup is shown (its toggle is on).
  bool IsShown() const;
  const std::vector<QPointer<ShopProductEntry>>& Rows(Tab tab) const { return shopProductEntryList_[tab]; }

  // The rows under a parent: its children that carry a row component, in child order.
  static std::vector<QPointer<ShopProductEntry>> GatherShopProductEntryList(QQuickItem* parent);

  // Sent by the toggle.
  Q_INVOKABLE void OnOpenPopup() override;
  Q_INVOKABLE void OnClosePopup() override;
  Q_INVOKABLE void ReopenPopup();
  // The close button and the back key.
  Q_INVOKABLE void Toggle();

  // The tab buttons; rows call them after a purchase.
  Q_INVOKABLE void OpenItemShopTab() override;
  Q_INVOKABLE void OpenRiceShopTab() override;
  Q_INVOKABLE void OpenGemShopTab() override;
  Q_INVOKABLE void OpenSkinShopTab() override;

  // Guides: open the shop on a tab, scroll it to the top and flash the row to look at. The capacity
  // badge, the rice counter and the gem counter lead here.
  Q_INVOKABLE void RevealMaxSpawnCountProduct();
  Q_INVOKABLE void RevealRiceProduct();
  Q_INVOKABLE void RevealGemProduct();

  // The hidden logging switch: twenty-one quick taps switch the information log on again.
  Q_INVOKABLE void EnableLogging();

 signals:
  void tabChanged();
  // The popup opened while no other big popup was: spring it in.
  void bigPopupAppear();

 protected:
  void Awake() override;

 private:
  QQmlListProperty<shell::CanvasGroup> ScrollViewGroups() { return scrollViewCanvasGroupList.Property(this); }
  QQuickItem* ParentOf(Tab tab) const;
  QObject* ScrollViewOf(Tab tab) const;
  void ShowTab(Tab tab);
  // Enough rows for `count`, copying the tab's first row; the rows past `count` are hidden.
  void GrowPool(Tab tab, size_t count);
  void HideSurplus(Tab tab, size_t count);
  void OpenTabOf(int index);
  void Reveal(Tab tab, bool maxSpawnCountOnly);

  std::array<std::vector<QPointer<ShopProductEntry>>, kTabCount> shopProductEntryList_;
  bool gathered_ = false;
  int c_ = 0;
  int lastTabIndex_ = ItemTab;
  double lastTouchTime_ = -1e9;
  shell::BackButtonHandler::Token backToken_ = 0;
};

}  // namespace shop
