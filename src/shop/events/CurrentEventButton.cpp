/*
 * Each frame this polls the hub, the fever manager and the notice for their income ratios and
 * publishes them to QML. A missing source counts as 1, which means no raise. The same three
 * numbers then decide the badge, so values and badge agree within a frame.
 */
#include "shop/events/CurrentEventButton.h"

#include <QtQuick/QQuickItem>

#include "automation/fever/FeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "online/notice/NoticeData.h"
#include "shop/events/CurrentEvents.h"

namespace shop {

void CurrentEventButton::Awake() {
  if (auto* item = qobject_cast<QQuickItem*>(Owner())) item->setVisible(true);
  SetNewIcon(true);
}

void CurrentEventButton::SetNewIcon(bool flag) {
  if (newIconVisible == flag) return;
  newIconVisible = flag;
  emit newIconVisibleChanged();
}

void CurrentEventButton::Update() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const std::shared_ptr<online::NoticeData> notice = hub ? hub->NoticeData() : nullptr;
  const int rice = hub ? hub->EventRiceRateRatio() : 1;
  const int fever = feverManager ? feverManager->EventFeverRiceRateRatio() : 1;
  const int draw = notice ? notice->GetEventDrawRiceRateRatio(networkTime.data()) : 1;
  // The signal goes out only on a change, so bindings are not re-evaluated each frame.
  if (rice != eventRiceValue || fever != eventFeverValue || draw != eventDrawValue) {
    eventRiceValue = rice;
    eventFeverValue = fever;
    eventDrawValue = draw;
    emit valuesChanged();
  }
  SetNewIcon(EventBadgeOn(rice, fever, draw));
}

}  // namespace shop
