/*
 * Registers three C++ types in version 1.0 of the Kelmo QML module; this must happen before QML
 * that uses them is loaded.
 */
#include "platform/net/NetQmlTypes.h"

#include <QtQml/QQmlEngine>

#include "platform/net/FpeTest.h"
#include "platform/net/KelmoUdpClient.h"
#include "platform/time/NetworkTime.h"

namespace platform {

void RegisterNetQmlTypes() {
  qmlRegisterType<NetworkTime>("Kelmo", 1, 0, "NetworkTime");
  qmlRegisterType<KelmoUdpClient>("Kelmo", 1, 0, "KelmoUdpClient");
  qmlRegisterType<FpeTest>("Kelmo", 1, 0, "FpeTest");
}

}  // namespace platform
