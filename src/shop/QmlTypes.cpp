#include "shop/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "shop/daily/DailyRewardButton.h"
#include "shop/daily/DailyRewardDesc.h"
#include "shop/daily/DailyRewardPopup.h"
#include "shop/daily/DailyRewardPopupButton.h"

namespace shop {

void RegisterQmlTypes() {
  // the shop popup, its rows and their buy buttons

  // daily rewards: the calendar, its stash and the main screen's button
  qmlRegisterType<DailyRewardButton>("Kelmo", 1, 0, "DailyRewardButton");
  qmlRegisterType<DailyRewardPopup>("Kelmo", 1, 0, "DailyRewardPopup");
  qmlRegisterType<DailyRewardPopupButton>("Kelmo", 1, 0, "DailyRewardPopupButton");
  qmlRegisterType<DailyRewardDesc>("Kelmo", 1, 0, "DailyRewardDesc");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/daily/DailyRewardCell.qml"), "Kelmo", 1, 0, "DailyRewardCell");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/daily/DailyRewardPopupView.qml"), "Kelmo", 1, 0, "DailyRewardPopupView");

  // current events and the notice's live multipliers
}

}  // namespace shop
