// kelmo-monkey: plays the real game at random, seeded, and stops at the first fault it finds.

#include <cstdio>

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include "driver/Process.h"
#include "monkey/Monkey.h"

namespace {

// Two codes let a calling script tell a fault found in the game from a mistyped command; 0 is left
// for a run without faults.
constexpr int kExitFault = 1;
constexpr int kExitUsage = 2;

// Returns the exit code, so that main can report and leave in one statement.
int Usage(const QString& problem) {
  std::fprintf(stderr, "kelmo-monkey: %s (see --help)\n", problem.toUtf8().constData());
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the application object, while settings that Qt reads during its construction can
  // still take effect.
  driver::PrepareProcess();
  QGuiApplication application(argc, argv);
  // The game's name, not the tool's: Qt builds standard folders such as the application data path
  // from it.
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plays the real game at random, seeded: taps, drags, holds, back keys, typing, the game sent to the\n"
      "background, window resizes, time passing and restarts. Exit code 0: no fault found; 1: a fault (a logged\n"
      "warning or error, a screen with no way back to the board, a restart that lost state), reported with the\n"
      "seed, the action number and the last actions; 2: a bad command line."));
  parser.addHelpOption();
  // The defaults are texts, so that an option left out goes through the same conversion below as
  // one given. They replace the defaults of Options and should agree with them.
  const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                      QStringLiteral("N"), QStringLiteral("1"));
  const QCommandLineOption actionsOption(QStringLiteral("actions"), QStringLiteral("Actions to play (default 1000)."),
                                         QStringLiteral("N"), QStringLiteral("1000"));
  const QCommandLineOption saveOption(QStringLiteral("save"),
                                      QStringLiteral("Start from an early, middle or late save instead of a new "
                                                     "player (written only when the data folder holds no save)."),
                                      QStringLiteral("STAGE"));
  const QCommandLineOption dataOption(QStringLiteral("data"),
                                      QStringLiteral("Data folder, kept afterwards (default: a temporary one)."),
                                      QStringLiteral("DIR"));
  const QCommandLineOption homeOption(QStringLiteral("home-every"),
                                      QStringLiteral("Walk back to the board every N actions (default 150)."),
                                      QStringLiteral("N"), QStringLiteral("150"));
  // Has no default, because its mere presence chooses the other way of running.
  const QCommandLineOption memoryOption(
      QStringLiteral("memory"),
      QStringLiteral("Instead of playing at random, make N scene changes (board, a side scene, board) and print the "
                     "memory in use every 20 (default save: late)."),
      QStringLiteral("N"));
  const QCommandLineOption showOption(QStringLiteral("show"), QStringLiteral("Show the window."));
  parser.addOptions({seedOption, actionsOption, saveOption, dataOption, homeOption, memoryOption, showOption});
  // parse() is used because process() would end the program itself with code 1 on a bad option,
  // which here means a fault. The price is that --help has to be answered by hand below.
  if (!parser.parse(QGuiApplication::arguments())) return Usage(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    std::fprintf(stdout, "%s", parser.helpText().toUtf8().constData());
    return 0;
  }

  monkey::Monkey::Options options;
  bool seedOk = false;
  bool actionsOk = false;
  bool homeOk = false;
  options.seed = parser.value(seedOption).toULongLong(&seedOk);
  options.actions = parser.value(actionsOption).toLongLong(&actionsOk);
  options.homeCheckEvery = parser.value(homeOption).toInt(&homeOk);
  // Zero passes for both counts, while text such as 1.5 or abc fails the conversion and is
  // refused.
  if (!seedOk || !actionsOk || options.actions < 0 || !homeOk || options.homeCheckEvery < 0) {
    return Usage(QStringLiteral("--seed, --actions and --home-every take whole numbers"));
  }
  // Without --save the stage stays empty, which stands for a new player.
  if (parser.isSet(saveOption)) {
    options.stage = monkey::StageNamed(parser.value(saveOption));
    if (!options.stage) return Usage(QStringLiteral("--save takes early, middle or late"));
  }
  if (parser.isSet(dataOption)) {
    // Made absolute at once, so a later change of the working directory cannot move it: out/../run
    // given in /tmp becomes /tmp/run.
    options.dataFolder = QFileInfo(QDir::cleanPath(parser.value(dataOption))).absoluteFilePath();
  }
  options.showWindow = parser.isSet(showOption);

  // Declared after the application and therefore destroyed before it, as Qt's window objects need
  // a living application.
  monkey::Monkey monkey(options);
  if (parser.isSet(memoryOption)) {
    bool changesOk = false;
    const int changes = parser.value(memoryOption).toInt(&changesOk);
    // Unlike --actions, zero is refused here.
    if (!changesOk || changes <= 0) return Usage(QStringLiteral("--memory takes a positive whole number"));
    return monkey.RunMemory(changes) ? 0 : kExitFault;
  }
  return monkey.Run() ? 0 : kExitFault;
}
