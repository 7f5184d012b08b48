// kelmo-drive: plays a script of taps, keys and waits on the real game, stepped at 60 frames a second.

#include <cstdio>
#include <exception>

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include "app/config/Configuration.h"
#include "driver/DriveCommand.h"
#include "driver/Driver.h"
#include "driver/Process.h"
#include "driver/ScriptRunner.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Loop.h"

namespace {

// 1 means that the script was played and something went wrong, 2 that it was never started; a
// script that cannot be read counts as 2.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void Say(FILE* stream, const QString& text) {
  // The text is passed as an argument, not as the format, so percent signs in script lines print
  // as they are. The flush keeps output and errors in order when both go to one pipe.
  std::fprintf(stream, "%s\n", text.toUtf8().constData());
  std::fflush(stream);
}

// The error text must be empty on entry, since it decides what is returned. An empty script also
// gives an empty string, so the caller has to test the error and not the result.
QString ReadScript(const QString& path, QString* error) {
  QFile file;
  if (path == QLatin1String("-")) {
    if (!file.open(stdin, QIODevice::ReadOnly)) *error = QStringLiteral("cannot read standard input");
  } else {
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
  }
  return error->isEmpty() ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

int main(int argc, char** argv) {
  driver::PrepareProcess();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plays SCRIPT on the real game, stepped at 60 frames a second, one command a line.\n"
      "Exit code 0: every line passed; 1: a line failed or the game logged an error; 2: bad command line."));
  parser.addHelpOption();
  const QCommandLineOption dataOption(QStringLiteral("data"),
                                      QStringLiteral("Data folder for saves, kept afterwards (default: a fresh "
                                                     "temporary folder)."),
                                      QStringLiteral("DIR"));
  const QCommandLineOption prefsOption(QStringLiteral("prefs"),
                                       QStringLiteral("Preferences file, kept afterwards (default: beside the "
                                                      "data folder as DIR.preferences.json, else temporary)."),
                                       QStringLiteral("FILE"));
  const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                      QStringLiteral("N"), QStringLiteral("1"));
  const QCommandLineOption showOption(QStringLiteral("show"),
                                      QStringLiteral("Show the window and play at the speed of the wall clock."));
  const QCommandLineOption sizeOption(QStringLiteral("size"), QStringLiteral("Window size (default 540x960)."),
                                      QStringLiteral("WxH"), QStringLiteral("540x960"));
  const QCommandLineOption configOption(
      QStringLiteral("config"),
      QStringLiteral("A configuration file read over the defaults, as the game reads its own (default: none)."),
      QStringLiteral("FILE"));
  parser.addOptions({dataOption, prefsOption, seedOption, showOption, sizeOption, configOption});
  parser.addPositionalArgument(QStringLiteral("SCRIPT"),
                               QStringLiteral("The script to play, or - for standard input."));
  // parse leaves the outcome to this code. process would end the program itself on a bad option,
  // with code 1, which here stands for a failed script.
  if (!parser.parse(QGuiApplication::arguments())) {
    Say(stderr, QStringLiteral("kelmo-drive: %1").arg(parser.errorText()));
    return kExitUsage;
  }
  // Comes before the check for a SCRIPT, so that --help works alone.
  if (parser.isSet(QStringLiteral("help"))) {
    Say(stdout, parser.helpText() + QStringLiteral("\nCommands:\n") + driver::DriveCommandsHelp());
    return 0;
  }
  if (parser.positionalArguments().size() != 1) {
    Say(stderr, QStringLiteral("kelmo-drive: give one SCRIPT (see --help)"));
    return kExitUsage;
  }

  driver::Driver::Options options;
  if (parser.isSet(configOption)) {
    const QString path = parser.value(configOption);
    if (!QFileInfo::exists(path)) {
      Say(stderr, QStringLiteral("kelmo-drive: no configuration file '%1'").arg(path));
      return kExitUsage;
    }
    // Loaded first because the options below write over it. The seed is always replaced, by 1 if
    // none is given, while the data folder and preferences file change only when their options are
    // set.
    options.configuration = app::Configuration::Load(path);
  }
  bool seedOk = false;
  options.configuration.randomSeed = parser.value(seedOption).toULongLong(&seedOk);
  const auto size = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(parser.value(sizeOption));
  // toInt gives 0 for a number too large for an int, so 99999999999x960 matches the pattern but is
  // still refused here, as is 0x960.
  if (!seedOk || !size.hasMatch() || size.captured(1).toInt() <= 0 || size.captured(2).toInt() <= 0) {
    Say(stderr, QStringLiteral("kelmo-drive: --seed takes a whole number and --size WxH, such as 540x960"));
    return kExitUsage;
  }
  options.windowSize = QSize(size.captured(1).toInt(), size.captured(2).toInt());
  if (parser.isSet(dataOption)) {
    // cleanPath drops a trailing slash, without which the preferences file would land inside the
    // folder: /tmp/run/ becomes /tmp/run, and the file is /tmp/run.preferences.json beside it.
    options.configuration.dataFolder = QFileInfo(QDir::cleanPath(parser.value(dataOption))).absoluteFilePath();
    options.configuration.preferencesFile = options.configuration.dataFolder + QStringLiteral(".preferences.json");
  }
  // Stands after --data so that an explicit file wins over the one derived from the folder.
  if (parser.isSet(prefsOption)) {
    options.configuration.preferencesFile = QFileInfo(parser.value(prefsOption)).absoluteFilePath();
  }
  options.showWindow = parser.isSet(showOption);
  options.realTime = options.showWindow;

  const QString scriptPath = parser.positionalArguments().first();
  QString readError;
  // Read before the game is built, so a wrong path ends the program without starting anything.
  const QString script = ReadScript(scriptPath, &readError);
  if (!readError.isEmpty()) {
    Say(stderr, QStringLiteral("kelmo-drive: %1").arg(readError));
    return kExitUsage;
  }

  engine::Log::CaptureQtMessages();
  int errorsLogged = 0;
  // SetSink hands back the sink it replaces. The counting sink passes each message on to it, so
  // the log still appears as usual; only errors are counted, not warnings.
  engine::Log::Sink standard = engine::Log::SetSink(nullptr);
  engine::Log::SetSink([&](engine::Log::Level level, const QString& message) {
    if (level == engine::Log::Level::Error) ++errorsLogged;
    standard(level, message);
  });

  int exitCode = 0;
  try {
    driver::Driver drive(options);
    drive.Start();
    driver::ScriptRunner runner(drive, [](const QString& line) { Say(stdout, line); });
    // A failed line sets the exit code but does not leave the block, so the game still quits in
    // the normal way below.
    if (const auto failure = runner.Run(script)) {
      Say(stderr, failure->Describe(scriptPath == QLatin1String("-") ? QStringLiteral("<stdin>") : scriptPath));
      exitCode = kExitFailed;
    }
    // The script ends as a player's session does: the game quits, and saves on its way out.
    drive.Game().GetLoop().Quit();
  } catch (const std::exception& e) {
    Say(stderr, QStringLiteral("kelmo-drive: %1").arg(QString::fromUtf8(e.what())));
    exitCode = kExitFailed;
  }
  // Checked after the driver is destroyed at the end of the try block, so errors logged while the
  // game shuts down count too. A run that has already failed keeps its first message.
  if (exitCode == 0 && errorsLogged > 0) {
    Say(stderr, QStringLiteral("kelmo-drive: the script passed, but the game logged %1 error(s)").arg(errorsLogged));
    exitCode = kExitFailed;
  }
  // The sink refers to local variables of main, so it is removed before they go out of scope.
  engine::Log::SetSink(nullptr);
  return exitCode;
}
