/*
 * Makes the lucky draw's C++ components and QML views known to the QML engine as module Kelmo 1.0,
 * which has to happen before QML that uses them is loaded.
 */
#include <QQmlEngine>

#include "shop/luckydraw/LuckyDrawButton.h"
#include "shop/luckydraw/LuckyDrawPopupUtil.h"
#include "shop/luckydraw/LuckyDrawShop.h"

namespace shop {

void RegisterLuckyDrawTypes() {
  qmlRegisterType<LuckyDrawPopupUtil>("Kelmo", 1, 0, "LuckyDrawPopupUtil");
  qmlRegisterType<LuckyDrawButton>("Kelmo", 1, 0, "LuckyDrawButton");
  qmlRegisterType<LuckyDrawShopPopup>("Kelmo", 1, 0, "LuckyDrawShopPopup");
  qmlRegisterType<LuckyDrawShopEntry>("Kelmo", 1, 0, "LuckyDrawShopEntry");
  qmlRegisterType<ShopProductLuckyDrawStatEntry>("Kelmo", 1, 0, "ShopProductLuckyDrawStatEntry");
  qmlRegisterType<LuckyDrawCurrencyTab>("Kelmo", 1, 0, "LuckyDrawCurrencyTab");
  // Each name is both the QML type and its file, so LuckyDrawPopups is loaded from
  // luckydraw/LuckyDrawPopups.qml.
  for (const char* view : {"LuckyDrawPopups", "LuckyDrawButtonView", "LuckyDrawShopPopupView", "LuckyDrawStatRow",
                           "LuckyDrawShopCell", "LuckyDrawCurrencyTabView"})
    qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/shop/luckydraw/%1.qml").arg(QLatin1String(view))), "Kelmo", 1, 0,
                    view);
}

}  // namespace shop
