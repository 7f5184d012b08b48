#include "shell/QmlTypes.h"

#include <QQmlEngine>

#include "shell/scene/Splash.h"

namespace shell {

void RegisterQmlTypes() {
  qmlRegisterType<Splash>("Kelmo", 1, 0, "Splash");
  qmlRegisterType<GoToSplashButton>("Kelmo", 1, 0, "GoToSplashButton");
  qmlRegisterType<CompanyLogo>("Kelmo", 1, 0, "CompanyLogo");
}

}  // namespace shell
