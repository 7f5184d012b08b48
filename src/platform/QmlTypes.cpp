/*
 * Fills version 1.0 of one QML module with the platform layer: C++ components that scenes create
 * by name, and two screens written in QML. The registrations do not depend on one another, so
 * their order is free. The function has to run before the QML engine loads a document that imports
 * the module, or the names in it stay unknown.
 */
#include "platform/QmlTypes.h"

#include <QtQml/QQmlEngine>

#include "platform/ads/PlatformAdMobAds.h"
#include "platform/ads/PlatformFacebookAdsInit.h"
#include "platform/ads/ThirdAdNetworkInit.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/device/SwitchFileSystem.h"
#include "platform/device/SwitchInput.h"
#include "platform/device/Vibration.h"
#include "platform/input/KelmoInputSystem.h"
#include "platform/leaderboard/SocialScoreReporter.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalServicesScreen.h"
#include "platform/login/PlatformLogin.h"
#include "platform/notch/BottomNotchOffsetGroup.h"
#include "platform/notch/TopNotchOffsetGroup.h"
#include "platform/notification/PlatformTestLocalNotification.h"
#include "platform/support/PlatformLog.h"
#include "platform/support/PlatformReport.h"
#include "platform/support/PlatformScreenshot.h"

namespace platform {

void RegisterQmlTypes() {
  constexpr const char* kModule = "Kelmo";
  // The last argument is the name that scenes write, so a C++ class can be renamed without
  // touching them as long as this string stays. The engine builds each object without arguments,
  // so every class listed here needs a constructor that can be called that way.
  qmlRegisterType<Platform>(kModule, 1, 0, "Platform");
  qmlRegisterType<PlatformInterface>(kModule, 1, 0, "PlatformInterface");
  // The five back-ends are registered with no build condition, so a scene that holds them all can
  // load on any system; ChooseBackend() picks among their kinds.
  qmlRegisterType<PlatformAndroid>(kModule, 1, 0, "PlatformAndroid");
  qmlRegisterType<PlatformIos>(kModule, 1, 0, "PlatformIos");
  qmlRegisterType<PlatformDesktop>(kModule, 1, 0, "PlatformDesktop");
  qmlRegisterType<PlatformEditor>(kModule, 1, 0, "PlatformEditor");
  qmlRegisterType<PlatformSwitch>(kModule, 1, 0, "PlatformSwitch");
  qmlRegisterType<PlatformCallbackHandler>(kModule, 1, 0, "PlatformCallbackHandler");
  qmlRegisterType<PlatformSaveUtil>(kModule, 1, 0, "PlatformSaveUtil");
  qmlRegisterType<PlatformLogin>(kModule, 1, 0, "PlatformLogin");
  qmlRegisterType<PlatformAfterLogin>(kModule, 1, 0, "PlatformAfterLogin");
  qmlRegisterType<PlatformTestLocalNotification>(kModule, 1, 0, "PlatformTestLocalNotification");
  qmlRegisterType<PlatformReport>(kModule, 1, 0, "PlatformReport");
  qmlRegisterType<PlatformScreenshot>(kModule, 1, 0, "PlatformScreenshot");
  qmlRegisterType<PlatformLog>(kModule, 1, 0, "PlatformLog");
  qmlRegisterType<PlatformAdMobAdsInit>(kModule, 1, 0, "PlatformAdMobAdsInit");
  qmlRegisterType<PlatformAdMobAds>(kModule, 1, 0, "PlatformAdMobAds");
  qmlRegisterType<PlatformFacebookAdsInit>(kModule, 1, 0, "PlatformFacebookAdsInit");
  qmlRegisterType<ThirdAdNetworkInit>(kModule, 1, 0, "ThirdAdNetworkInit");
  qmlRegisterType<SocialScoreReporter>(kModule, 1, 0, "SocialScoreReporter");
  qmlRegisterType<LocalAdScreen>(kModule, 1, 0, "LocalAdScreen");
  qmlRegisterType<LocalServicesScreen>(kModule, 1, 0, "LocalServicesScreen");
  // This and the next call register QML documents from the resources, so they take an absolute
  // URL. A document is loaded only when its type is used: a path that does not match the resource
  // fails then, not here.
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/platform/local/LocalAdOverlay.qml")), kModule, 1, 0,
                  "LocalAdOverlay");
  qmlRegisterType(QUrl(QStringLiteral("qrc:/kelmo/platform/local/LocalServicesSheet.qml")), kModule, 1, 0,
                  "LocalServicesSheet");
  qmlRegisterType<KelmoInputSystem>(kModule, 1, 0, "KelmoInputSystem");
  qmlRegisterType<Vibration>(kModule, 1, 0, "Vibration");
  qmlRegisterType<TopNotchOffsetGroup>(kModule, 1, 0, "TopNotchOffsetGroup");
  qmlRegisterType<BottomNotchOffsetGroup>(kModule, 1, 0, "BottomNotchOffsetGroup");
  qmlRegisterType<SwitchFileSystem>(kModule, 1, 0, "SwitchFileSystem");
  qmlRegisterType<SwitchInput>(kModule, 1, 0, "SwitchInput");
}

}  // namespace platform
