/*
 * Registers the developer tools under the module Kelmo 1.0, some as C++ classes and two as QML
 * documents, so that QML importing the module can create them by name. It has to run before any
 * QML that uses these names is loaded.
 */
#include "devtools/QmlTypes.h"

#include <QQmlEngine>
#include <QUrl>

#include "devtools/admin/Admin.h"
#include "devtools/admin/AdminPopupButton.h"
#include "devtools/checks/LocalNotificationTestButton.h"
#include "devtools/checks/NotificationTest.h"
#include "devtools/checks/SceneDirtyFlagChecker.h"
#include "devtools/checks/ServiceCommandHandler.h"
#include "devtools/checks/ShareTest.h"
#include "devtools/checks/TimeChecker.h"
#include "devtools/tester/KelmoTester.h"
#include "devtools/tester/KelmoTesterFinger.h"

namespace devtools {

void RegisterQmlTypes() {
  // the admin panel and its button
  qmlRegisterType<Admin>("Kelmo", 1, 0, "Admin");
  // The last string is the name QML writes, so renaming the C++ class alone leaves QML files
  // working.
  qmlRegisterType<AdminPopupButton>("Kelmo", 1, 0, "AdminPopupButton");
  // This type is a QML document, so the path must match its place in the compiled resources.
  qmlRegisterType(QUrl("qrc:/kelmo/devtools/admin/AdminView.qml"), "Kelmo", 1, 0, "AdminView");
  // the test components the panel offers
  qmlRegisterType<TimeChecker>("Kelmo", 1, 0, "TimeChecker");
  qmlRegisterType<NotificationTest>("Kelmo", 1, 0, "NotificationTest");
  qmlRegisterType<LocalNotificationTestButton>("Kelmo", 1, 0, "LocalNotificationTestButton");
  qmlRegisterType<ShareTest>("Kelmo", 1, 0, "ShareTest");
  qmlRegisterType<ServiceCommandHandler>("Kelmo", 1, 0, "ServiceCommandHandler");
  qmlRegisterType<SceneDirtyFlagChecker>("Kelmo", 1, 0, "SceneDirtyFlagChecker");
  // the automatic tester
  qmlRegisterType<KelmoTester>("Kelmo", 1, 0, "KelmoTester");
  qmlRegisterType<KelmoTesterFinger>("Kelmo", 1, 0, "KelmoTesterFinger");
  qmlRegisterType(QUrl("qrc:/kelmo/devtools/tester/KelmoTesterFingerView.qml"), "Kelmo", 1, 0, "KelmoTesterFingerView");
}

}  // namespace devtools
