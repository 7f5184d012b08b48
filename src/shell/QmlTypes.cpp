#include "shell/QmlTypes.h"

#include <QQmlEngine>

#include "shell/atlas/Atlas.h"
#include "shell/atlas/AtlasInterceptor.h"
#include "shell/atlas/LanguageDropdownBlocker.h"
#include "shell/atlas/LanguageDropdownContent.h"
#include "shell/behaviours/BehaviourTypes.h"
#include "shell/scene/Splash.h"

namespace shell {

void RegisterQmlTypes() {
  qmlRegisterType<Splash>("Kelmo", 1, 0, "Splash");
  qmlRegisterType<GoToSplashButton>("Kelmo", 1, 0, "GoToSplashButton");
  qmlRegisterType<CompanyLogo>("Kelmo", 1, 0, "CompanyLogo");
  RegisterBehaviourTypes();
  qmlRegisterSingletonType<Atlas>("Kelmo", 1, 0, "Atlas",
                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new Atlas; });
  qmlRegisterType<AtlasInterceptor>("Kelmo", 1, 0, "AtlasInterceptor");
  qmlRegisterType<LanguageDropdownContent>("Kelmo", 1, 0, "LanguageDropdownContent");
  qmlRegisterType<LanguageDropdownBlocker>("Kelmo", 1, 0, "LanguageDropdownBlocker");
}

}  // namespace shell
