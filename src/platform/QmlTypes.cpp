#include "platform/QmlTypes.h"

#include <QtQml/QQmlEngine>

#include "platform/backend/Platform.h"
#include "platform/device/SwitchFileSystem.h"
#include "platform/device/SwitchInput.h"
#include "platform/device/Vibration.h"
#include "platform/input/KelmoInputSystem.h"
#include "platform/notch/BottomNotchOffsetGroup.h"
#include "platform/notch/TopNotchOffsetGroup.h"

namespace platform {

void RegisterQmlTypes() {
  constexpr const char* kModule = "Kelmo";
  qmlRegisterType<Platform>(kModule, 1, 0, "Platform");
  qmlRegisterType<PlatformInterface>(kModule, 1, 0, "PlatformInterface");
  qmlRegisterType<PlatformAndroid>(kModule, 1, 0, "PlatformAndroid");
  qmlRegisterType<PlatformIos>(kModule, 1, 0, "PlatformIos");
  qmlRegisterType<PlatformDesktop>(kModule, 1, 0, "PlatformDesktop");
  qmlRegisterType<PlatformEditor>(kModule, 1, 0, "PlatformEditor");
  qmlRegisterType<PlatformSwitch>(kModule, 1, 0, "PlatformSwitch");
  qmlRegisterType<KelmoInputSystem>(kModule, 1, 0, "KelmoInputSystem");
  qmlRegisterType<Vibration>(kModule, 1, 0, "Vibration");
  qmlRegisterType<TopNotchOffsetGroup>(kModule, 1, 0, "TopNotchOffsetGroup");
  qmlRegisterType<BottomNotchOffsetGroup>(kModule, 1, 0, "BottomNotchOffsetGroup");
  qmlRegisterType<SwitchFileSystem>(kModule, 1, 0, "SwitchFileSystem");
  qmlRegisterType<SwitchInput>(kModule, 1, 0, "SwitchInput");
}

}  // namespace platform
