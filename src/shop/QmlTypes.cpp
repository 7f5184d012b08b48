#include "shop/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "shop/daily/DailyRewardButton.h"
#include "shop/daily/DailyRewardDesc.h"
#include "shop/daily/DailyRewardPopup.h"
#include "shop/daily/DailyRewardPopupButton.h"
#include "shop/events/CurrentEventButton.h"
#include "shop/events/CurrentEventPopupUtil.h"
#include "shop/events/EventBalloonAnim.h"
#include "shop/events/FirstAnniversaryUtil.h"
#include "shop/popup/ShopPopup.h"
#include "shop/popup/ShopProductEntry.h"
#include "shop/popup/ShopProductNonpurchaseButton.h"
#include "shop/popup/ShopProductTipEntry.h"

namespace shop {

// The lucky draw registers from its own folders: the machine's physical pieces, the machine scene's
// controller, and the board's way in with the lucky-draw shop.
void RegisterDrawPieceTypes();
void RegisterDrawMachineTypes();
void RegisterLuckyDrawTypes();

void RegisterQmlTypes() {
  // the shop popup, its rows and their buy buttons
  qmlRegisterType<ShopPopup>("Kelmo", 1, 0, "ShopPopup");
  qmlRegisterType<ShopProductEntry>("Kelmo", 1, 0, "ShopProductEntry");
  qmlRegisterType<ShopProductNonpurchaseButton>("Kelmo", 1, 0, "ShopProductNonpurchaseButton");
  qmlRegisterType<ShopProductTipEntry>("Kelmo", 1, 0, "ShopProductTipEntry");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/popup/ShopPopupView.qml"), "Kelmo", 1, 0, "ShopPopupView");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/popup/ShopProductEntryView.qml"), "Kelmo", 1, 0, "ShopProductEntryView");

  // daily rewards: the calendar, its stash and the main screen's button
  qmlRegisterType<DailyRewardButton>("Kelmo", 1, 0, "DailyRewardButton");
  qmlRegisterType<DailyRewardPopup>("Kelmo", 1, 0, "DailyRewardPopup");
  qmlRegisterType<DailyRewardPopupButton>("Kelmo", 1, 0, "DailyRewardPopupButton");
  qmlRegisterType<DailyRewardDesc>("Kelmo", 1, 0, "DailyRewardDesc");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/daily/DailyRewardCell.qml"), "Kelmo", 1, 0, "DailyRewardCell");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/daily/DailyRewardPopupView.qml"), "Kelmo", 1, 0, "DailyRewardPopupView");

  // current events and the notice's live multipliers
  qmlRegisterType<CurrentEventButton>("Kelmo", 1, 0, "CurrentEventButton");
  qmlRegisterType<CurrentEventPopupUtil>("Kelmo", 1, 0, "CurrentEventPopupUtil");
  qmlRegisterType<EventBalloonAnim>("Kelmo", 1, 0, "EventBalloonAnim");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/events/CurrentEventButtonView.qml"), "Kelmo", 1, 0, "CurrentEventButtonView");
  FirstAnniversaryUtil::Install();

  RegisterDrawPieceTypes();
  RegisterDrawMachineTypes();
  RegisterLuckyDrawTypes();
}

}  // namespace shop
