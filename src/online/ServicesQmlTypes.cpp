/*
 * Adds three C++ services and one view written in QML to the Kelmo 1.0 module.
 */
#include "online/ServicesQmlTypes.h"

#include <QtQml/QQmlEngine>

#include "online/gifts/ServiceGifts.h"
#include "online/notice/NoticeManager.h"
#include "online/playlog/KelmoLogViewer.h"

namespace online {

void RegisterServicesQmlTypes() {
  qmlRegisterType<online::NoticeManager>("Kelmo", 1, 0, "NoticeManager");
  qmlRegisterType<online::ServiceGifts>("Kelmo", 1, 0, "ServiceGifts");
  qmlRegisterType<online::KelmoLogViewer>("Kelmo", 1, 0, "KelmoLogViewer");
  // A QML document has no C++ type to name, so it is registered by its resource URL.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/online/playlog/KelmoLogViewerView.qml")), "Kelmo", 1, 0,
                  "KelmoLogViewerView");
}

}  // namespace online
