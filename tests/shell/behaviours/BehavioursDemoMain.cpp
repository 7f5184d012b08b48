// The interface behaviours' developer scene in a window: kelmo-behaviours-demo [--shot FILE.png [--seconds S]].
// With --shot it steps S seconds (default 2) of game time, saves the window and ends.
#include <QGuiApplication>
#include <QImage>
#include <QStringList>

#include "DemoFever.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "shell/QmlTypes.h"
#include "ui/QmlTypes.h"

int main(int argc, char** argv) {
  // Has to come before the application and its window exist, as Qt reads the variable when it sets
  // up rendering. A value chosen by the user is kept.
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  QGuiApplication application(argc, argv);
  engine::Log::CaptureQtMessages();
  const QStringList args = application.arguments();
  const qsizetype shotAt = args.indexOf("--shot");
  // Index 0 is the program's own name, and a bare --shot with no file after it leaves the name
  // empty, which opens the window instead.
  const QString shot = shotAt > 0 && shotAt + 1 < args.size() ? args[shotAt + 1] : QString();
  const qsizetype secondsAt = args.indexOf("--seconds");
  // Text that is not a number converts to 0, so the picture is then taken without any step.
  const double seconds = secondsAt > 0 && secondsAt + 1 < args.size() ? args[secondsAt + 1].toDouble() : 2.0;

  ui::RegisterQmlTypes();
  shell::RegisterQmlTypes();
  engine::Scenes::Register("Behaviours Demo", QUrl("qrc:/kelmo/shell/behaviours/BehavioursDemo.qml"));
  kelmo::test::DemoFever fever;
  shell::FeverStatus::Instance = &fever;

  engine::Game game(engine::Game::Options{{540, 960}, shot.isEmpty(), !shot.isEmpty()});
  game.GetScenes().LoadAsync("Behaviours Demo", engine::LoadSceneMode::Single);
  if (shot.isEmpty()) {
    QObject::connect(&game, &engine::Game::quitRequested, &application, &QGuiApplication::quit);
    game.StartRealTime();
    return QGuiApplication::exec();
  }
  // Steps are counted, not timed: 2 seconds are 120 steps however long they take to compute, and
  // part of a step is dropped.
  for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
    game.Step(1.0 / 60);
  if (!game.Grab().save(shot)) {
    engine::Log::Error(QStringLiteral("Could not write %1").arg(shot));
    return 1;
  }
  return 0;
}
