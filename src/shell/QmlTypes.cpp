#include "shell/QmlTypes.h"

#include <QQmlEngine>

#include "shell/scene/Splash.h"
#include "shell/sound/MusicSelector.h"
#include "shell/sound/Sound.h"
#include "shell/sound/SoundInstance.h"
#include "shell/sound/SoundLayoutGroup.h"

namespace shell {

void RegisterQmlTypes() {
  qmlRegisterType<Splash>("Kelmo", 1, 0, "Splash");
  qmlRegisterType<GoToSplashButton>("Kelmo", 1, 0, "GoToSplashButton");
  qmlRegisterType<CompanyLogo>("Kelmo", 1, 0, "CompanyLogo");
  qmlRegisterType<Sound>("Kelmo", 1, 0, "Sound");
  qmlRegisterType<MusicSelector>("Kelmo", 1, 0, "MusicSelector");
  qmlRegisterType<SoundLayoutGroup>("Kelmo", 1, 0, "SoundLayoutGroup");
  qmlRegisterSingletonType<SoundInstance>("Kelmo", 1, 0, "SoundInstance",
                                          [](QQmlEngine*, QJSEngine*) { return new SoundInstance(); });
}

}  // namespace shell
