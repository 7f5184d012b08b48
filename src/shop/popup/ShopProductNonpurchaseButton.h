#pragma once

#include <QPointer>

#include "core/tables/ShopProductType.h"
#include "engine/Component.h"

namespace shell {
class KelmoScrollRect;
}

namespace shop {

class ShopProductEntry;

// The buy button of a shop row that buys again and again while it is held, faster and faster: once
// the hold passes 1.5 s it buys every 0.5 s, then every 0.25 s, every 0.125 s, and every frame from
// 3.75 s. Only upgrades and gem-to-rice exchanges repeat. While it is held the list it lies in does
// not scroll, so a resting finger does not drag the rows away.
class ShopProductNonpurchaseButton : public engine::Component {
  Q_OBJECT
  // The row (a ShopProductEntry).
  Q_PROPERTY(QObject* shopProductEntry READ EntryObject WRITE SetEntryObject)
  Q_PROPERTY(double repeatBuyThreshold MEMBER repeatBuyThreshold)
  Q_PROPERTY(double repeatBuyInterval MEMBER repeatBuyInterval)
  Q_PROPERTY(bool down READ Down NOTIFY downChanged)

 public:
  // Each tier: held longer than threshold × step, and longer than interval / speed since the last buy.
  struct Tier {
    double step;
    double speed;
  };
  static constexpr Tier kTiers[] = {{1.0, 1.0}, {1.5, 2.0}, {2.0, 4.0}, {2.5, 999.0}};

  using engine::Component::Component;

  QPointer<ShopProductEntry> shopProductEntry;
  double repeatBuyThreshold = 1.5;
  double repeatBuyInterval = 0.5;

  QObject* EntryObject() const;
  void SetEntryObject(QObject* entry);
  bool Down() const { return down_; }
  double DownDuration() const { return downDuration_; }
  // The hold has passed the threshold, so the tap that ends it buys nothing more.
  bool RepeatedThresholdSatisfied() const { return downDuration_ > repeatBuyThreshold; }
  static bool IsRepeatedBuyAllowed(core::ShopProductType type);
  bool GetRepeatCondition(double step, double speed) const;

  // The pointer went down on the button, and came up (or left it for good).
  Q_INVOKABLE void OnPointerDown();
  Q_INVOKABLE void OnPointerUp();

 signals:
  void downChanged();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  shell::KelmoScrollRect* EnclosingScrollRect() const;
  void SetScrollEnabled(bool enabled);

  double downDuration_ = 0;
  bool down_ = false;
  core::ShopProductType repeatProductType_ = {};
  double lastRepeatBuyTime_ = 0;
};

}  // namespace shop
