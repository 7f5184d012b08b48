/*
 * Fills and switches the shop's four lists and ties the popup to the board and the back key. An
 * opening runs OnOpenPopup, which refills the tab in lastTabIndex_ through OpenTabOf. Each tab
 * opener makes its list visible with ShowTab, asks ShopCatalog for the products and writes them
 * into the rows by position. The guides set or open a tab first, then search its rows.
 * lastTabIndex_ is the shared state: ShowTab reads it as the tab being left, so an opener stores
 * the new tab only after its rows are filled.
 */
#include "shop/popup/ShopPopup.h"

#include <QMetaObject>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/text/FontManager.h"
#include "core/text/InstantiateLocalized.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/input/KelmoInputSystem.h"
#include "shop/popup/ShopProductEntry.h"
#include "shop/popup/ShopProductTipEntry.h"
#include "shop/products/ShopCatalog.h"

namespace shop {
namespace {

// Can be null, so callers check the result before using it.
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

// A Flickable's fling ends where it is.
void StopScrolling(QObject* scrollView) {
  if (scrollView) QMetaObject::invokeMethod(scrollView, "cancelFlick");
}

// The fling is cancelled first, since a running one would go on moving contentY after it is set.
// The top is originY rather than 0 because a Flickable's content need not start at 0.
void ScrollToTop(QObject* scrollView) {
  if (!scrollView) return;
  StopScrolling(scrollView);
  scrollView->setProperty("contentY", scrollView->property("originY"));
}

}  // namespace

// Runs its body once, however often it is called: the openers call it too, so the rows are
// gathered even if a tab is opened before the engine wakes the component. A second run would also
// connect languageChanged twice.
void ShopPopup::Awake() {
  if (gathered_) return;
  gathered_ = true;
  for (int tab = 0; tab < kTabCount; ++tab)
    shopProductEntryList_[tab] = GatherShopProductEntryList(ParentOf(static_cast<Tab>(tab)));
  for (const QPointer<ShopProductEntry>& row : shopProductEntryList_[GemTab])
    if (row) row->ClearPriceText();
  // Rows write their texts as they are filled; a new language fills the shown tab again.
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) {
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      // A hidden popup needs no refill here, because OnOpenPopup fills the tab again anyway.
      if (IsShown()) OpenTabOf(lastTabIndex_);
    });
  }
}

std::vector<QPointer<ShopProductEntry>> ShopPopup::GatherShopProductEntryList(QQuickItem* parent) {
  std::vector<QPointer<ShopProductEntry>> rows;
  if (!parent) return rows;
  for (QQuickItem* child : parent->childItems()) {
    // The row component must be a direct child of the item. One nested deeper is not found, and an
    // item without one is skipped, so row positions count rows and not child items.
    if (auto* row = child->findChild<ShopProductEntry*>(QString(), Qt::FindDirectChildrenOnly)) rows.emplace_back(row);
  }
  return rows;
}

QQuickItem* ShopPopup::ParentOf(Tab tab) const {
  switch (tab) {
    case ItemTab:
      return itemShopProductEntryParent;
    case RiceTab:
      return riceShopProductEntryParent;
    case GemTab:
      return gemShopProductEntryParent;
    case SkinTab:
      return skinShopProductEntryParent;
  }
  return nullptr;
}

QObject* ShopPopup::ScrollViewOf(Tab tab) const {
  switch (tab) {
    case ItemTab:
      return itemShopScrollView;
    case RiceTab:
      return riceShopScrollView;
    case GemTab:
      return gemShopScrollView;
    case SkinTab:
      return skinShopScrollView;
  }
  return nullptr;
}

bool ShopPopup::IsShown() const {
  return gameObjectToggle && gameObjectToggle->Active();
}

// --- opening and closing ---

void ShopPopup::OnOpenPopup() {
  Awake();
  OpenTabOf(lastTabIndex_);
  board::IKelmoSpawner* hub = Hub();
  // Asked before OpenBigPopup below, so that this popup's own registration cannot count as another
  // open popup.
  if (!hub || !hub->IsBigPopupOpened()) emit bigPopupAppear();
  if (hub && canvasGroup) hub->OpenBigPopup(canvasGroup->Target());
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get()) {
    // Drops the action of an earlier opening that was not closed, so the popup holds at most one
    // back action.
    if (backToken_) back->RemoveAction(backToken_);
    // The handler keeps the callback, which may outlive the popup; the guarded pointer then turns
    // the back key into a no-op.
    QPointer<ShopPopup> self(this);
    backToken_ = back->PushAction([self] {
      if (self) self->Toggle();
    });
  }
}

void ShopPopup::OnClosePopup() {
  for (int tab = 0; tab < kTabCount; ++tab)
    StopScrolling(ScrollViewOf(static_cast<Tab>(tab)));
  if (board::IKelmoSpawner* hub = Hub(); hub && canvasGroup) hub->CloseBigPopup(canvasGroup->Target());
  if (shell::BackButtonHandler* back = shell::BackButtonHandler::Instance.Get(); back && backToken_)
    back->RemoveAction(backToken_);
  backToken_ = 0;
}

// Runs both handlers directly and leaves the toggle as it is: the popup gives up its registration
// and back action, takes them anew and refills the current tab.
void ShopPopup::ReopenPopup() {
  OnClosePopup();
  OnOpenPopup();
}

void ShopPopup::Toggle() {
  if (gameObjectToggle) gameObjectToggle->Toggle();
}

void ShopPopup::OpenTabOf(int index) {
  switch (index) {
    case ItemTab:
      OpenItemShopTab();
      break;
    case RiceTab:
      OpenRiceShopTab();
      break;
    case GemTab:
      OpenGemShopTab();
      break;
    // Covers SkinTab (3) and also any index outside the four tabs.
    default:
      OpenSkinShopTab();
      break;
  }
}

// --- tabs ---

void ShopPopup::ShowTab(Tab tab) {
  if (tab != lastTabIndex_) {
    if (shell::CanvasGroup* old = scrollViewCanvasGroupList.At(lastTabIndex_)) old->SetActiveCheap(false);
  }
  // The first opening shows one list whatever the scene started with.
  for (int t = 0; t < kTabCount; ++t) {
    if (shell::CanvasGroup* group = scrollViewCanvasGroupList.At(t)) {
      if (t == tab)
        group->SetActiveCheap(true);
      else if (group->Alpha() != 0)
        group->SetActiveCheap(false);
    }
  }
}

// Adds copies at the end until the pool has `count` rows; with 5 rows and 7 products it makes two.
// A failed copy or a missing parent leaves the pool short, which is why the openers bound their
// fill loops by both sizes.
void ShopPopup::GrowPool(Tab tab, size_t count) {
  auto& rows = shopProductEntryList_[tab];
  QQuickItem* parent = ParentOf(tab);
  while (rows.size() < count && parent) {
    ShopProductEntry* copy =
        core::InstantiateLocalized::InstantiateLocalize<ShopProductEntry>(shopProductEntryTemplate, parent);
    if (!copy) {
      engine::Log::Error(QStringLiteral("Shop row template could not be copied"));
      return;
    }
    rows.emplace_back(copy);
  }
}

// Hides rows from position `count` on and keeps them for later: with 7 rows and 4 products, rows 4
// to 6 are deactivated. Call it with the same count as GrowPool, after filling.
void ShopPopup::HideSurplus(Tab tab, size_t count) {
  auto& rows = shopProductEntryList_[tab];
  for (size_t i = count; i < rows.size(); ++i)
    if (rows[i] && rows[i]->RowActive()) rows[i]->Deactivate();
}

void ShopPopup::OpenItemShopTab() {
  Awake();
  ShowTab(ItemTab);
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // Shift is read when the tab is built, so holding it later changes nothing until the next
  // rebuild.
  const bool developerView = core::KelmoApplication::IsEditor() && platform::KelmoInputSystem::IsLeftShiftPressed();
  const ItemShopTab list = ShopCatalog::BuildItemShopTab(*hub, developerView);
  if (shopProductTipEntry) {
    if (!list.firstUnmetSpawnKelmoLevel) {
      shopProductTipEntry->Deactivate();
    } else if (auto tip = ShopCatalog::GetSpawnKelmoLevelTip(*hub, list)) {
      shopProductTipEntry->SetTextAndActivate(
          QString::fromStdString(core::LocalizedTextUtil::Localized(
              "\\다음 생성 켈모 레벨 업그레이드는 레벨 {0} 켈모을 얻은 후 가능합니다.", {tip->neededLevel})),
          tip->hideKey);
    }
  }
  GrowPool(ItemTab, list.products.size());
  const auto& rows = shopProductEntryList_[ItemTab];
  for (size_t i = 0; i < list.products.size() && i < rows.size(); ++i)
    if (rows[i]) rows[i]->SetNonpurchaseProductData(list.products[i], this);
  HideSurplus(ItemTab, list.products.size());
  lastTabIndex_ = ItemTab;
  emit tabChanged();
}

void ShopPopup::OpenRiceShopTab() {
  Awake();
  ShowTab(RiceTab);
  if (shopProductTipEntry) shopProductTipEntry->Deactivate();
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  const std::vector<core::ShopProductData> list = ShopCatalog::BuildRiceShopTab(*hub);
  GrowPool(RiceTab, list.size());
  const auto& rows = shopProductEntryList_[RiceTab];
  for (size_t i = 0; i < list.size() && i < rows.size(); ++i)
    if (rows[i]) rows[i]->SetRiceShopProductData(list[i], this);
  HideSurplus(RiceTab, list.size());
  lastTabIndex_ = RiceTab;
  emit tabChanged();
}

void ShopPopup::OpenGemShopTab() {
  Awake();
  ShowTab(GemTab);
  if (shopProductTipEntry) shopProductTipEntry->Deactivate();
  const std::vector<core::ShopProductData> list = ShopCatalog::BuildGemShopTab();
  const auto& rows = shopProductEntryList_[GemTab];
  // The rows are matched to products by position alone, so with unequal counts none is filled.
  // Past this check one index is valid for both lists.
  if (rows.size() != list.size()) {
    engine::Log::Error(QStringLiteral("Gem Shop Product Entry Count Not Match Datasheet!"));
    emit tabChanged();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i)
    if (rows[i]) rows[i]->SetGemShopProductData(list[i], this);
  lastTabIndex_ = GemTab;
  emit tabChanged();
}

void ShopPopup::OpenSkinShopTab() {
  Awake();
  ShowTab(SkinTab);
  if (shopProductTipEntry) shopProductTipEntry->Deactivate();
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  const std::vector<core::ShopProductData> list = ShopCatalog::BuildSkinShopTab(*hub);
  GrowPool(SkinTab, list.size());
  const auto& rows = shopProductEntryList_[SkinTab];
  for (size_t i = 0; i < list.size() && i < rows.size(); ++i)
    if (rows[i]) rows[i]->SetSkinProductData(list[i], this);
  HideSurplus(SkinTab, list.size());
  lastTabIndex_ = SkinTab;
  emit tabChanged();
}

// --- guides ---

void ShopPopup::Reveal(Tab tab, bool maxSpawnCountOnly) {
  if (IsShown()) {
    OpenTabOf(tab);
  } else {
    ShowTab(tab);
    lastTabIndex_ = tab;
    emit tabChanged();
    if (gameObjectToggle) gameObjectToggle->Open();
  }
  for (const QPointer<ShopProductEntry>& row : shopProductEntryList_[tab]) {
    // Surplus pool rows stay in the list while hidden, and a destroyed row leaves a null pointer.
    if (!row || !row->RowActive()) continue;
    if (maxSpawnCountOnly && row->ProductType() != core::ShopProductType::maxSpawnCount) continue;
    ScrollToTop(ScrollViewOf(tab));
    row->FlashGuideBorder();
    return;
  }
}

void ShopPopup::RevealMaxSpawnCountProduct() {
  Reveal(ItemTab, true);
}
void ShopPopup::RevealRiceProduct() {
  Reveal(RiceTab, false);
}
void ShopPopup::RevealGemProduct() {
  Reveal(GemTab, false);
}

void ShopPopup::EnableLogging() {
  const double now = engine::Time::realtimeSinceStartup;
  // The first call finds lastTouchTime_ far in the past and sets the count to 0, so the 21st call
  // in an unbroken run brings it to 20. A gap of one second or more starts again at 0.
  c_ = now - lastTouchTime_ < kLoggingSwitchWindowSec ? c_ + 1 : 0;
  lastTouchTime_ = now;
  // Tests for equality, so further quick calls in the same run do not switch the log on again.
  if (c_ == kLoggingSwitchCalls) engine::Log::SetInfoEnabled(true);
}

}  // namespace shop
