#pragma once

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "shop/daily/DailyRewardEntryState.h"

namespace shop {

class DailyRewardPopup;

// The daily-reward popup's remaining-time line: "available now", a countdown to the next reward that
// ticks every second, or "all taken". When the countdown has run out it asks the clock again, whose
// answer turns the next reward available.
class DailyRewardDesc : public engine::Component {
  Q_OBJECT
  Q_MOC_INCLUDE("shop/daily/DailyRewardPopup.h")
  Q_PROPERTY(shop::DailyRewardPopup* popup MEMBER popup)
  Q_PROPERTY(QString dailyDescText READ DailyDescText NOTIFY dailyDescTextChanged)

 public:
  using engine::Component::Component;

  QString DailyDescText() const { return dailyDescText; }
  EntryState State() const { return entryState; }

  void UpdateDescState(EntryState entryState, core::TimeSpan remainTimeSpan);
  // "Next gift in hh:mm:ss"; days are not shown.
  void UpdateTimeString(core::TimeSpan timeSpan);
  void SetDescText(const QString& text);

  QPointer<DailyRewardPopup> popup;

 signals:
  void dailyDescTextChanged();

 protected:
  void OnEnable() override;

 private:
  engine::Routine Tick();

  QString dailyDescText;
  EntryState entryState = EntryState::AlreadyRedeemed;
  core::TimeSpan remainTimeSpan;
  double lastUpdateRealtime = 0;
};

}  // namespace shop
