/*
 * Registers two C++ types with the QML engine; scenes importing Kelmo 1.0 can create them once
 * this ran.
 */
#include "online/QmlTypes.h"

#include <QtQml/QQmlEngine>

#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"

namespace online {

void RegisterQmlTypes() {
  qmlRegisterType<online::KelmoLogManager>("Kelmo", 1, 0, "KelmoLogManager");
  qmlRegisterType<online::ErrorReporter>("Kelmo", 1, 0, "ErrorReporter");
}

}  // namespace online
