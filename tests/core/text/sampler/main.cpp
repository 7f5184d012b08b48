// A developer scene of localised labels: the same texts in the current language's font, with a long
// text that wraps. A tap (or the space key) switches to the next language.
//   kelmo-text-sampler [language 0-4]
#include <QGuiApplication>
#include <QQmlEngine>

#include "TextSampler.h"
#include "core/text/TextQmlTypes.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "ui/QmlTypes.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication application(argc, argv);
  engine::Log::CaptureQtMessages();
  ui::RegisterQmlTypes();
  core::RegisterTextQmlTypes();
  qmlRegisterType<TextSampler>("KelmoDev", 1, 0, "TextSampler");
  engine::Scenes::Register(QStringLiteral("TextSampler"), QUrl(QStringLiteral("qrc:/dev/TextSampler.qml")));
  if (argc > 1) {
    const int language = QString::fromLocal8Bit(argv[1]).toInt();
    core::DisplaySettings::Current().CurrentLanguageCode = static_cast<core::KelmoLanguageCode>(language % 5);
  }

  engine::Game game(engine::Game::Options{{540, 960}, /*showWindow=*/true, /*stepped=*/false});
  QObject::connect(&game, &engine::Game::quitRequested, &application, &QGuiApplication::quit);
  game.GetScenes().LoadAsync(QStringLiteral("TextSampler"), engine::LoadSceneMode::Single);
  game.StartRealTime();
  return QGuiApplication::exec();
}
