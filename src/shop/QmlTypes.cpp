#include "shop/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "shop/events/CurrentEventButton.h"
#include "shop/events/CurrentEventPopupUtil.h"
#include "shop/events/EventBalloonAnim.h"
#include "shop/events/FirstAnniversaryUtil.h"

namespace shop {

void RegisterQmlTypes() {
  // the shop popup, its rows and their buy buttons

  // daily rewards: the calendar, its stash and the main screen's button

  // current events and the notice's live multipliers
  qmlRegisterType<CurrentEventButton>("Kelmo", 1, 0, "CurrentEventButton");
  qmlRegisterType<CurrentEventPopupUtil>("Kelmo", 1, 0, "CurrentEventPopupUtil");
  qmlRegisterType<EventBalloonAnim>("Kelmo", 1, 0, "EventBalloonAnim");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/events/CurrentEventButtonView.qml"), "Kelmo", 1, 0, "CurrentEventButtonView");
  FirstAnniversaryUtil::Install();
}

}  // namespace shop
