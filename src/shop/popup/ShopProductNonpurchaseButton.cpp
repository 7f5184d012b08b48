/*
 * Times a press on a row's button and repeats the purchase while it lasts. OnPointerDown restarts
 * the timer and stops the list, Update adds frame time and calls the row's OpenInternal when a
 * tier is due, and OnPointerUp lets the list scroll again.
 */
#include "shop/popup/ShopProductNonpurchaseButton.h"

#include <QQuickItem>

#include "engine/Time.h"
#include "shell/behaviours/KelmoScrollRect.h"
#include "shop/popup/ShopProductEntry.h"

namespace shop {

QObject* ShopProductNonpurchaseButton::EntryObject() const {
  return shopProductEntry.data();
}
void ShopProductNonpurchaseButton::SetEntryObject(QObject* entry) {
  shopProductEntry = qobject_cast<ShopProductEntry*>(entry);
}

bool ShopProductNonpurchaseButton::IsRepeatedBuyAllowed(core::ShopProductType type) {
  const int t = static_cast<int>(type);
  // The range compares the enum's numeric values, so renumbering kinds changes which of them
  // repeat.
  return (t >= 20 && t <= 81) || type == core::ShopProductType::gemToRice;
}

bool ShopProductNonpurchaseButton::GetRepeatCondition(double step, double speed) const {
  return downDuration_ > repeatBuyThreshold * step &&
         engine::Time::time - lastRepeatBuyTime_ > repeatBuyInterval / speed;
}

void ShopProductNonpurchaseButton::OnPointerDown() {
  down_ = true;
  downDuration_ = 0;
  repeatProductType_ = shopProductEntry ? shopProductEntry->ProductType() : core::ShopProductType{};
  SetScrollEnabled(false);
  emit downChanged();
}

void ShopProductNonpurchaseButton::OnPointerUp() {
  const bool wasDown = down_;
  down_ = false;
  // downDuration_ is left alone on purpose: the row's Open reads it after the release.
  lastRepeatBuyTime_ = 0;
  SetScrollEnabled(true);
  if (wasDown) emit downChanged();
}

void ShopProductNonpurchaseButton::OnDisable() {
  // Disabling in mid-press must end the press too, or the list would stay unscrollable.
  OnPointerUp();
}

void ShopProductNonpurchaseButton::Update() {
  if (!down_ || !shopProductEntry) return;
  const core::ShopProductType type = shopProductEntry->ProductType();
  if (!IsRepeatedBuyAllowed(type)) return;
  // Counted only for repeatable kinds, so a long press on another product stays at 0 and its tap
  // still buys.
  downDuration_ += engine::Time::deltaTime;
  // The row was handed another product while held: no more repeats until the next press.
  if (type != repeatProductType_) return;
  // At most one purchase a frame. At 2.5 s held, the second tier applies (past 2.25 s) and buys
  // after 0.25 s.
  for (const Tier& tier : kTiers) {
    if (GetRepeatCondition(tier.step, tier.speed)) {
      lastRepeatBuyTime_ = engine::Time::time;
      shopProductEntry->OpenInternal();
      return;
    }
  }
}

shell::KelmoScrollRect* ShopProductNonpurchaseButton::EnclosingScrollRect() const {
  for (auto* item = qobject_cast<QQuickItem*>(Owner()); item; item = item->parentItem()) {
    if (auto* rect = item->findChild<shell::KelmoScrollRect*>(QString(), Qt::FindDirectChildrenOnly)) return rect;
  }
  return nullptr;
}

void ShopProductNonpurchaseButton::SetScrollEnabled(bool enabled) {
  shell::KelmoScrollRect* rect = EnclosingScrollRect();
  if (!rect || !rect->scrollView) return;
  // Back on, the list scrolls again only where its groups let it.
  rect->scrollView->setProperty("interactive", enabled && rect->IsScrolling());
}

}  // namespace shop
