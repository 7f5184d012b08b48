#include "automation/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "automation/orders/OrderInfo.h"
#include "automation/orders/OrderPlate.h"
#include "automation/orders/OrderPlateRect.h"
#include "automation/plated/KelmoPlatedRect.h"
#include "automation/plated/PlatedReward.h"

namespace automation {

void RegisterQmlTypes() {
  // the special-features bar, its merge machines and loot boxes
  // legendary items and automatic serving
  // orders on plates and plated rewards
  qmlRegisterType<OrderPlateRect>("Kelmo", 1, 0, "OrderPlateRect");
  qmlRegisterType<OrderPlate>("Kelmo", 1, 0, "OrderPlate");
  qmlRegisterType<OrderInfo>("Kelmo", 1, 0, "OrderInfo");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/orders/OrderArea.qml"), "Kelmo", 1, 0, "OrderArea");
  qmlRegisterType<PlatedReward>("Kelmo", 1, 0, "PlatedReward");
  qmlRegisterType<KelmoPlatedRect>("Kelmo", 1, 0, "KelmoPlatedRect");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/TintedImage.qml"), "Kelmo", 1, 0, "TintedImage");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/PlatedRewardPlate.qml"), "Kelmo", 1, 0, "PlatedRewardPlate");
  qmlRegisterType(QUrl("qrc:/kelmo/automation/plated/PlatedRewardArea.qml"), "Kelmo", 1, 0, "PlatedRewardArea");
  // fever
  // time away
}

}  // namespace automation
