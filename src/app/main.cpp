#include <csignal>

#include <sys/socket.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QSocketNotifier>

#include "app/GameSession.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

int signalPipe[2] = {-1, -1};

void OnTerminate(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = write(signalPipe[0], &byte, 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP")) qputenv("QSG_RENDER_LOOP", "basic");
  // A machine without a sound card plays silently; the audio library need not shout about it.
  if (qEnvironmentVariableIsEmpty("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", "0");
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));
  engine::Log::CaptureQtMessages();

  app::GameSession::Options options;
  options.configuration = app::Configuration::Load(app::Configuration::DefaultPath());
  app::GameSession session(std::move(options));

  // A terminate signal ends the game as closing the window does: components hear quit first.
  if (socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) == 0) {
    std::signal(SIGTERM, OnTerminate);
    auto* notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &application);
    QObject::connect(notifier, &QSocketNotifier::activated, &application, [&session] {
      char byte;
      [[maybe_unused]] const auto got = read(signalPipe[1], &byte, 1);
      session.Game().GetLoop().Quit();
      QGuiApplication::quit();
    });
  }
  QObject::connect(&session.Game(), &engine::Game::quitRequested, &application, &QGuiApplication::quit);

  session.Start();
  session.Game().StartRealTime();
  return QGuiApplication::exec();
}
