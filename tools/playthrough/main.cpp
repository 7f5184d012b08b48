// kelmo-playthrough: plays the real game from an empty save as a player would and prints the play
// time at each milestone.

#include <cstdio>
#include <exception>

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "CurvePlot.h"
#include "PacingLog.h"
#include "Player.h"
#include "driver/Process.h"
#include "engine/Log.h"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
// The player looks at what they have reached this often.
constexpr double kLookSec = 10;
// The curve and the plot are written out this often, so that a long run can be followed.
constexpr double kWriteSec = 600;

// The flush makes each line appear at once, also when the output goes to a file or a pipe, where
// stdio would hold it back in a buffer during a run of hours.
void Say(FILE* stream, const QString& text) {
  std::fprintf(stream, "%s\n", text.toUtf8().constData());
  std::fflush(stream);
}

// The time service answers on the wall clock while the game runs on stepped time: a late answer
// makes the clock ask the next source, which it says in a warning. That is the clock at work.
bool IsLateTimeSource(const QString& message) {
  // Matching is by fragment, and any one of them is enough. If the clock's warnings are reworded,
  // these must follow, or a late time answer will end the run as a failure.
  for (const char* late : {"No NTP reply from", "unavailable or time query failed", "Invalid response from http",
                           "All time servers could not provide"}) {
    if (message.contains(QLatin1String(late))) return true;
  }
  return false;
}

// Truncate matters because the same path is written again and again during a run. A write that
// takes fewer bytes than given counts as a failure, just as an open that fails does.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  // A long play draws nothing for anyone to watch, also where there is a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  driver::PrepareProcess();
  // Qt picks its platform plugin while this object is constructed, so the variable above has to be
  // set before this line. A platform that the caller has already chosen is kept.
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Plays the real game from an empty save by a player's taps and drags, with breaks and nights away,\n"
      "and prints the play time at each milestone.\n"
      "Exit code 0: the goals or the hours were reached; 1: stuck, an error logged or a driver failure;\n"
      "2: bad command line."));
  parser.addHelpOption();
  const QCommandLineOption hoursOption(QStringLiteral("hours"), QStringLiteral("Stop after H hours of active play."),
                                       QStringLiteral("H"), QStringLiteral("1000"));
  const QCommandLineOption seedOption(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                      QStringLiteral("N"), QStringLiteral("1"));
  const QCommandLineOption dataOption(QStringLiteral("data"),
                                      QStringLiteral("Data folder; must be empty or absent (default: temporary)."),
                                      QStringLiteral("DIR"));
  const QCommandLineOption csvOption(QStringLiteral("csv"), QStringLiteral("Write the curve as CSV to FILE."),
                                     QStringLiteral("FILE"));
  const QCommandLineOption plotOption(QStringLiteral("plot"), QStringLiteral("Draw the curve as a PNG to FILE."),
                                      QStringLiteral("FILE"));
  const QCommandLineOption stuckOption(QStringLiteral("stuck-hours"),
                                       QStringLiteral("Fail after this much play without progress (default 3)."),
                                       QStringLiteral("H"), QStringLiteral("3"));
  const QCommandLineOption sittingOption(QStringLiteral("sitting-minutes"),
                                         QStringLiteral("Play between restarts (default 45)."), QStringLiteral("M"),
                                         QStringLiteral("45"));
  parser.addOptions({hoursOption, seedOption, dataOption, csvOption, plotOption, stuckOption, sittingOption});
  // parse() hands errors back, whereas process() would end the program itself with code 1, which
  // here means a failed play and not a bad command line.
  if (!parser.parse(QGuiApplication::arguments())) {
    Say(stderr, QStringLiteral("kelmo-playthrough: %1").arg(parser.errorText()));
    return kExitUsage;
  }
  // Help is answered before the values are looked at, so it also works next to a malformed number.
  if (parser.isSet(QStringLiteral("help"))) {
    Say(stdout, parser.helpText());
    return 0;
  }
  bool ok[5] = {};
  const double hours = parser.value(hoursOption).toDouble(&ok[0]);
  const uint64_t seed = parser.value(seedOption).toULongLong(&ok[1]);
  const double stuckHours = parser.value(stuckOption).toDouble(&ok[2]);
  const double sittingMinutes = parser.value(sittingOption).toDouble(&ok[3]);
  if (!ok[0] || !ok[1] || !ok[2] || !ok[3] || hours <= 0 || stuckHours <= 0 || sittingMinutes <= 0) {
    Say(stderr, QStringLiteral("kelmo-playthrough: --hours, --stuck-hours and --sitting-minutes take positive "
                               "numbers, --seed a whole number"));
    return kExitUsage;
  }
  // Declared ahead of the player, so it is destroyed after it, and the folder is removed only once
  // the player is gone. The "data" path inside it does not exist yet and so passes the check for
  // emptiness below.
  QTemporaryDir temporary;
  QString data = parser.isSet(dataOption) ? QFileInfo(parser.value(dataOption)).absoluteFilePath()
                                          : temporary.filePath(QStringLiteral("data"));
  if (QDir(data).exists() && !QDir(data).isEmpty()) {
    Say(stderr,
        QStringLiteral("kelmo-playthrough: %1 is not empty; a playthrough starts from an empty save").arg(data));
    return kExitUsage;
  }
  // This file lies beside the data folder and not in it: for /x/data it is
  // /x/data.preferences.json. The check above cannot see it, so one left by an earlier run is
  // removed here. Having none to remove is fine.
  QFile::remove(data + QStringLiteral(".preferences.json"));

  engine::Log::CaptureQtMessages();
  QString problem;
  // Setting an empty sink is done for its return value, the sink in place until now, which the new
  // one needs in order to pass messages on.
  engine::Log::Sink standard = engine::Log::SetSink(nullptr);
  engine::Log::SetSink([&](engine::Log::Level level, const QString& message) {
    // Only the first message is kept as the problem, so later ones do not hide what came first.
    // Nothing is thrown from here: the loop below notices the text after its current look. A late
    // time source is still printed but does not end the run.
    if (level != engine::Log::Level::Info && problem.isEmpty() && !IsLateTimeSource(message))
      problem = QStringLiteral("the game logged: %1").arg(message);
    if (level != engine::Log::Level::Info) standard(level, message);
  });

  playthrough::Player::Options options;
  options.dataFolder = data;
  options.seed = seed;
  // The default of 45 minutes becomes 2700 s.
  options.sittingSec = sittingMinutes * 60;
  options.startUnixSec = static_cast<double>(QDateTime::currentSecsSinceEpoch());
  playthrough::Player player(options);
  playthrough::PacingLog log;
  QElapsedTimer wall;
  wall.start();
  // Both files are rewritten whole from the log. A file that cannot be written is reported, but
  // the play goes on and the exit code stays as it is.
  const auto writeOut = [&] {
    if (parser.isSet(csvOption) && !WriteFile(parser.value(csvOption), log.CurveCsv().toUtf8()))
      Say(stderr, QStringLiteral("kelmo-playthrough: cannot write %1").arg(parser.value(csvOption)));
    if (parser.isSet(plotOption) &&
        !playthrough::DrawCurve(log, QStringLiteral("Kelmo: highest level by hours of play"))
             .save(parser.value(plotOption)))
      Say(stderr, QStringLiteral("kelmo-playthrough: cannot write %1").arg(parser.value(plotOption)));
  };

  int exitCode = 0;
  QString outcome;
  try {
    player.StartGame();
    double nextWrite = kWriteSec;
    double nextSpeed = 60;
    // The order of the checks decides the outcome when several hold at one look: a logged problem
    // comes before the goals, the goals before being stuck, and the hour limit last. Milestones,
    // progress lines and files are dealt with first, so the final look is reported too.
    for (;;) {
      player.Play(kLookSec);
      const playthrough::Standing now = player.Now();
      // Record is the only way the log learns of the play. It has to run at each look, before the
      // test for being stuck further down reads the log.
      for (const playthrough::Milestone& m : log.Record(now)) {
        Say(stdout, QStringLiteral("milestone %1: active %2, calendar %3")
                        .arg(m.name, -16)
                        .arg(playthrough::PacingLog::Clock(m.activeSec), playthrough::PacingLog::Clock(m.calendarSec)));
      }
      // The speed is active play divided by wall time: 3600 s played in 120 s gives 30.0. The
      // floor of 0.001 s keeps the division away from zero.
      if (now.activeSec >= nextSpeed) {
        Say(stdout, QStringLiteral("at %1: level %2, %3 lines, %4 purchases; %5 times the wall clock; %6")
                        .arg(playthrough::PacingLog::Clock(now.activeSec))
                        .arg(now.level)
                        .arg(now.lines)
                        .arg(now.purchases)
                        .arg(now.activeSec / std::max(0.001, wall.elapsed() / 1000.0), 0, 'f', 1)
                        .arg(player.Tally()));
        // One line a minute for the first ten minutes, then one each half hour. The next mark
        // counts from the present look, so a line at 605 s is followed by one at 2405 s or soon
        // after.
        nextSpeed = now.activeSec < 600 ? now.activeSec + 60 : now.activeSec + 1800;
      }
      if (now.activeSec >= nextWrite) {
        writeOut();
        // This mark moves by a fixed step instead, so a late look does not shift the ones after
        // it: after a write at 607 s the next is due at 1200 s.
        nextWrite += kWriteSec;
      }
      if (!problem.isEmpty()) {
        outcome = QStringLiteral("%1 (while %2)").arg(problem, player.Doing());
        exitCode = kExitFailed;
        break;
      }
      if (now.level >= 121 && now.lines >= 10 && now.legends >= 11 && now.stages >= 200) {
        outcome = QStringLiteral("every goal reached");
        break;
      }
      // With the default of 3 hours this fires once more than 10800 s of play have brought nothing
      // new.
      if (log.SecondsWithoutProgress() > stuckHours * 3600) {
        outcome = QStringLiteral("stuck: nothing new for %1 of play at level %2 (last: %3)")
                      .arg(playthrough::PacingLog::Clock(log.SecondsWithoutProgress()))
                      .arg(now.level)
                      .arg(player.Doing());
        exitCode = kExitFailed;
        break;
      }
      // Running out of hours is an ordinary end, and the exit code stays 0.
      if (now.activeSec >= hours * 3600) {
        outcome = QStringLiteral("stopped after %1 hours of play").arg(hours);
        break;
      }
      player.TakeBreakIfDue();
    }
    // Each break out of the loop comes through here, a failed play included. An exception skips
    // it.
    player.CloseGame();
  } catch (const std::exception& e) {
    // The player is declared outside the try block, so it can still tell what it was doing.
    outcome = QStringLiteral("driver failure: %1 (while %2)").arg(QString::fromUtf8(e.what()), player.Doing());
    exitCode = kExitFailed;
  }
  // The last regular write may lie almost ten minutes of play back. This one adds the rest, also
  // after a failure.
  writeOut();
  const playthrough::Standing last = log.Last();
  Say(exitCode ? stderr : stdout,
      QStringLiteral("%1\nplayed %2 active, %3 calendar; level %4, %5 lines, %6 legends, %7 stages, %8 purchases; "
                     "longest wait after ten minutes %9; %10 frames in %11 s of wall time")
          .arg(outcome, playthrough::PacingLog::Clock(last.activeSec), playthrough::PacingLog::Clock(last.calendarSec))
          .arg(last.level)
          .arg(last.lines)
          .arg(last.legends)
          .arg(last.stages)
          .arg(last.purchases)
          .arg(playthrough::PacingLog::Clock(log.LongestWallSec()))
          .arg(player.Frames())
          .arg(wall.elapsed() / 1000));
  // The sink refers to local variables of main, so it is taken out before they go.
  engine::Log::SetSink(nullptr);
  return exitCode;
}
