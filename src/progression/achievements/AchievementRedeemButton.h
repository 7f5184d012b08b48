#pragma once

#include <QPointer>
#include <QString>

#include "engine/Component.h"

namespace shell {
class KelmoScrollRect;
}

namespace progression {

class AchievementEntry;

// The redeem button of an achievement row, held: past 1.5 s it redeems again every 0.5 s, then every
// 0.25 s, every 0.125 s and from 3.75 s every frame, as long as the row stays on the group it showed
// when pressed. While held the list does not scroll under the finger.
class AchievementRedeemButton : public engine::Component {
  Q_OBJECT
  // The row (an AchievementEntry).
  Q_PROPERTY(QObject* achievementEntry READ EntryObject WRITE SetEntryObject)
  Q_PROPERTY(double repeatRedeemThreshold MEMBER repeatRedeemThreshold)
  Q_PROPERTY(double repeatRedeemInterval MEMBER repeatRedeemInterval)
  Q_PROPERTY(bool down READ Down NOTIFY downChanged)

 public:
  using engine::Component::Component;

  QPointer<AchievementEntry> achievementEntry;
  double repeatRedeemThreshold = 1.5;
  double repeatRedeemInterval = 0.5;

  QObject* EntryObject() const;
  void SetEntryObject(QObject* entry);
  bool Down() const { return down_; }
  double DownDuration() const { return downDuration_; }
  // The hold passed the threshold, so the click that ends it redeems nothing more.
  bool RepeatedThresholdSatisfied() const { return downDuration_ > repeatRedeemThreshold; }

  Q_INVOKABLE void OnPointerDown();
  Q_INVOKABLE void OnPointerUp();

 signals:
  void downChanged();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetScrollEnabled(bool enabled);

  double downDuration_ = 0;
  bool down_ = false;
  QString repeatAchievementCondition_;
  double lastRepeatRedeemTime_ = 0;
};

}  // namespace progression
