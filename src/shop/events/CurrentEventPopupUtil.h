#pragma once

#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "automation/fever/FeverManager.h"
#include "engine/Component.h"
#include "platform/time/NetworkTime.h"
#include "shop/events/CurrentEvents.h"

namespace shop {

// The events button's dialog: every live event that runs, with its multiplier and its window in the
// device's local time, or a word that none runs; without internet, a dialog that says so instead.
class CurrentEventPopupUtil : public engine::Component {
  Q_OBJECT
  // Pictures of the dialog: while an event runs, while none does, and without internet.
  Q_PROPERTY(QString eventOnSprite MEMBER eventOnSprite)
  Q_PROPERTY(QString eventOffSprite MEMBER eventOffSprite)
  Q_PROPERTY(QString waitSprite MEMBER waitSprite)
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)
  Q_PROPERTY(automation::FeverManager* feverManager MEMBER feverManager)

 public:
  using engine::Component::Component;

  // The button's tap.
  Q_INVOKABLE void Open();
  void OpenEnterConfirmPopup();

  // The four live events as they stand now, in the dialog's order.
  std::vector<LiveEvent> LiveEvents() const;
  // The dialog's message for the events that run.
  static QString EventsMessage(const std::vector<LiveEvent>& running);

 private:
  void OpenNoInternetPopup();

  QString eventOnSprite;
  QString eventOffSprite;
  QString waitSprite;
  QPointer<platform::NetworkTime> networkTime;
  QPointer<automation::FeverManager> feverManager;
};

}  // namespace shop
