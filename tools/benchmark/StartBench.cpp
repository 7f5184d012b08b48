// kelmo-startbench: the game as a player starts it, in a real window on the wall clock. How long from
// the process start to a board that takes a tap, against a bare Qt Quick window started and measured
// the same way in the same run; how long the board takes to come back from a side scene; and how much
// processor time the game spends while its window is minimised.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/GameSession.h"
#include "board/hub/KelmoSpawner.h"
#include "driver/Process.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "monkey/Services.h"
#include "monkey/StageSave.h"

namespace {

// The start has two separate goals: an absolute one in seconds, scaled by 1000 where it is
// compared, and a multiple of the bare window's median. The return goal is already in
// milliseconds.
constexpr double kStartGoalSec = 1.0;
constexpr double kStartGoalRatio = 3.0;
constexpr double kReturnGoalMs = 300;

// A child's stdout is a pipe, which is normally buffered in blocks. Without the flush the parent
// would receive "ready" late and record too long a start.
void Say(const QString& line) {
  std::fprintf(stdout, "%s\n", line.toUtf8().constData());
  std::fflush(stdout);
}

// Adds user and system time of the whole process, all threads included, so the figure can exceed
// the wall time. For example, 1 s and 250,000 us of user time plus 500,000 us of system time give
// 1.75.
double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until `done` holds (looked at every millisecond) or `timeoutMs` passes.
bool RunUntil(const std::function<bool()>& done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  // The condition is tested before the clock, so one that already holds succeeds without waiting.
  // The timeout is looked at only between waits and may be overrun by a little.
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QTest::qWait(1);
  }
  return true;
}

// Runs the event loop until the window has shown one more frame.
bool NextFrame(QQuickWindow& window) {
  bool swapped = false;
  // Connected before the update is requested, so the swap it causes cannot be missed.
  const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
  window.update();
  const bool ok = RunUntil([&] { return swapped; }, 5'000);
  // The lambda refers to a local variable, so the connection must not outlive this call, even
  // after a timeout.
  QObject::disconnect(connection);
  return ok;
}

// A shown item of that name, found through the items as drawn.
QQuickItem* NamedBelow(QQuickItem* item, const QString& name) {
  // A hidden or fully transparent item rules out everything below it. Opacity has to be checked at
  // each level on the way down, since an item's own value does not include its parents'.
  if (!item->isVisible() || item->opacity() <= 0) return nullptr;
  if (item->objectName() == name) return item;
  // Depth first in child order, so the first match wins if a name occurs twice.
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = NamedBelow(child, name)) return found;
  }
  return nullptr;
}

QQuickItem* Named(QQuickWindow& window, const QString& name) {
  return NamedBelow(window.contentItem(), name);
}

// The item must not be null. Its middle, such as (270, 480) for an item of 540 by 960, is mapped
// to the scene and rounded to whole pixels.
void Click(QQuickWindow& window, QQuickItem* item) {
  const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// A window of Qt Quick with one rectangle that takes taps: what any program of the toolkit pays.
int BareChild() {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(
      "import QtQuick\nRectangle { width: 540; height: 960; color: \"#fff4dc\"\n"
      "  MouseArea { anchors.fill: parent } }\n",
      QUrl(QStringLiteral("qrc:/bench/Bare.qml")));
  QQuickWindow window;
  window.resize(540, 960);
  // Declared after the engine and the window, so it is destroyed before both. Setting the parent
  // item below only places it in the scene; ownership stays here.
  std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
  if (!root) return 1;
  root->setParentItem(window.contentItem());
  window.show();
  // "ready" is said only after a frame has been swapped, the same rule the game child follows, so
  // the two times can be compared.
  if (!NextFrame(window)) return 1;
  Say(QStringLiteral("ready"));
  return 0;
}

// The board scene is shown and has applied its save, so that its items and buttons take taps. (Notices
// that the services send afterwards may open over it; they are not part of the start.)
bool BoardPlayable(engine::Game& game) {
  // Also decides when the return from the ball board and the return from the minimised state are
  // over. The names that must be absent keep it false while the side scene or the splash is still
  // shown.
  const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  return hub && hub->LoadedAtLeastOnce() && Named(game.Window(), "mainScene") &&
         !Named(game.Window(), "boardOnlyScene") && !Named(game.Window(), "splashProgressBar");
}

// Plays one measured session and reports through lines whose first word the parent looks up. It
// returns 1 if the board never came, 2 if the trip to the ball board failed, 3 if the board was
// not playable after being restored, and 0 otherwise.
int GameChild(const QString& dataFolder, int servicesPort, double cpuSeconds) {
  engine::Log::CaptureQtMessages();
  engine::Log::SetInfoEnabled(false);
  app::GameSession::Options options;
  options.configuration.dataFolder = dataFolder;
  // Appends to the folder's own name, so the file lies beside the data folder, not in it.
  options.configuration.preferencesFile = dataFolder + QStringLiteral(".preferences.json");
  // Has to come before the options are moved into the session.
  monkey::Services::ConfigureFor(servicesPort, options.configuration);
  app::GameSession session(std::move(options));
  engine::Game& game = session.Game();
  // Starts after the session is constructed, so the milestones leave out process launch and
  // construction. The start time that is judged is taken by the parent.
  QElapsedTimer since;
  since.start();
  session.Start();
  game.StartRealTime();
  // Where the start spends its time: the splash drawn, the board scene there, its save applied.
  double splashMs = -1, sceneMs = -1, loadedMs = -1;
  // Used as the condition of the wait, so it runs at every poll and notes the first time each
  // stage is seen. A stage that is never caught, even one that passes between two polls, stays at
  // -1.
  const auto milestones = [&] {
    const double now = static_cast<double>(since.nsecsElapsed()) / 1e6;
    if (splashMs < 0 && Named(game.Window(), "splashProgressBar")) splashMs = now;
    if (sceneMs < 0 && Named(game.Window(), "mainScene")) sceneMs = now;
    const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    if (loadedMs < 0 && hub && hub->LoadedAtLeastOnce()) loadedMs = now;
    return BoardPlayable(game);
  };
  const bool reached = RunUntil(milestones, 20'000);
  Say(QStringLiteral("milestones-ms splash %1 board-scene %2 save-applied %3 frames %4")
          .arg(splashMs, 0, 'f', 0)
          .arg(sceneMs, 0, 'f', 0)
          .arg(loadedMs, 0, 'f', 0)
          .arg(engine::Time::frameCount));
  // A playable board must also get one more frame onto the screen. If either fails, the line below
  // tells which part was absent.
  if (!reached || !NextFrame(game.Window())) {
    const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    Say(QStringLiteral("no-board hub=%1 loaded=%2 main=%3 splash=%4")
            .arg(hub != nullptr)
            .arg(hub && hub->LoadedAtLeastOnce())
            .arg(Named(game.Window(), "mainScene") != nullptr)
            .arg(Named(game.Window(), "splashProgressBar") != nullptr));
    return 1;
  }
  // The parent stops its clock on exactly this text, so nothing slow may be put before it.
  Say(QStringLiteral("ready"));

  // Out to the ball board and back by its own button, once whatever opened over the board is closed.
  QTest::qWait(1'500);
  // Presses Escape at most ten times, 400 ms apart, and stops as soon as no popup is open.
  for (int i = 0; i < 10 && board::KelmoSpawner::Instance.Get()->IsAnyPopupOpen(); ++i) {
    QTest::keyClick(&game.Window(), Qt::Key_Escape);
    QTest::qWait(400);
  }
  // The dialog is optional, unlike the button looked up next, without which the run fails.
  if (QQuickItem* yes = Named(game.Window(), "dialogButton1")) Click(game.Window(), yes);
  QTest::qWait(500);
  QQuickItem* entry = Named(game.Window(), "boardOnlyButton");
  if (!entry) return 2;
  Click(game.Window(), entry);
  if (!RunUntil([&] { return Named(game.Window(), "boardOnlyBackButton") != nullptr; }, 10'000)) return 2;
  QTest::qWait(1'000);
  QElapsedTimer back;
  // Started before the click, so the time covers handling the tap, the change of scene and the
  // first frame after the board is playable.
  back.start();
  Click(game.Window(), Named(game.Window(), "boardOnlyBackButton"));
  if (!RunUntil([&] { return BoardPlayable(game); }, 10'000) || !NextFrame(game.Window())) return 2;
  Say(QStringLiteral("return-ms %1").arg(static_cast<double>(back.nsecsElapsed()) / 1e6, 0, 'f', 1));

  // The same stretch on the board as it plays, then minimised.
  QTest::qWait(2'000);
  QElapsedTimer wall;
  double start = CpuSeconds();
  wall.start();
  // Waiting this way keeps the event loop running, so the game goes on playing during the stretch.
  QTest::qWait(static_cast<int>(cpuSeconds * 1'000));
  Say(QStringLiteral("cpu-playing %1 %2").arg(CpuSeconds() - start, 0, 'f', 3).arg(wall.elapsed() / 1e3, 0, 'f', 2));
  game.Window().showMinimized();
  // If the window does not report itself minimised within 2 s, the state is set directly. The run
  // continues either way, and the last word of the report says which state was reached.
  if (!RunUntil([&] { return game.Window().windowState() == Qt::WindowMinimized; }, 2'000))
    game.Window().setWindowState(Qt::WindowMinimized);
  // Lets the work of minimising settle before the processor time is read again.
  QTest::qWait(500);
  start = CpuSeconds();
  wall.restart();
  QTest::qWait(static_cast<int>(cpuSeconds * 1'000));
  Say(QStringLiteral("cpu-minimised %1 %2 %3")
          .arg(CpuSeconds() - start, 0, 'f', 3)
          .arg(wall.elapsed() / 1e3, 0, 'f', 2)
          .arg(game.Window().windowState() == Qt::WindowMinimized ? "minimised" : "not-minimised"));
  game.Window().setWindowState(Qt::WindowNoState);
  game.Window().showNormal();
  // Playable again after coming back.
  if (!RunUntil([&] { return BoardPlayable(game); }, 5'000) || !NextFrame(game.Window())) return 3;
  Say(QStringLiteral("resumed"));
  game.Window().close();
  return 0;
}

struct ChildRun {
  // Stays at -1 if the child never says "ready", which the caller treats as a failed run.
  double readyMs = -1;
  QStringList lines;
  int exitCode = -1;
};

// Starts this same program again with the given arguments and collects its output line by line.
// Errors are forwarded to the parent's own stderr, so they do not mix with the lines being parsed.
ChildRun RunChild(const QStringList& arguments) {
  ChildRun run;
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QElapsedTimer clock;
  // Started before the child, so the time to "ready" includes creating the process and loading its
  // libraries.
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), arguments);
  QByteArray pending;
  // Goes on after the child has ended while output is left to read, so its last lines are not
  // lost.
  while (child.state() != QProcess::NotRunning || child.bytesAvailable() > 0) {
    child.waitForReadyRead(5);
    pending += child.readAllStandardOutput();
    qsizetype end;
    // A read may end in the middle of a line: "rea" stays pending until "dy" and the line break
    // arrive. Text after the final line break is not reported.
    while ((end = pending.indexOf('\n')) >= 0) {
      const QString line = QString::fromUtf8(pending.left(end));
      pending.remove(0, end + 1);
      if (line == QLatin1String("ready") && run.readyMs < 0)
        run.readyMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
      run.lines << line;
    }
    // A child that hangs is killed after two minutes. The game child waits through two stretches
    // of --cpu-seconds besides its other steps, so all of that has to fit within this limit.
    if (clock.elapsed() > 120'000) child.kill();
  }
  child.waitForFinished();
  run.exitCode = child.exitCode();
  return run;
}

// Sorts its own copy, so the caller's order is kept. For an even count it takes the upper of the
// two middle values: 1, 2, 3, 4 gives 3. No values give -1.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

// Finds the first line starting with the key and reads the word at the index, so "cpu-playing
// 0.512 10.00" gives 0.512. A missing line or word gives -1, which the goals below must not take
// for a good result.
double Field(const QStringList& lines, const QString& key, int index = 1) {
  for (const QString& line : lines) {
    const QStringList words = line.split(' ');
    if (words.first() == key && words.size() > index) return words[index].toDouble();
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  driver::PrepareProcess();
  QGuiApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Kelmo"));
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Starts the game and a bare Qt Quick window in turn, each as a new process with a real window, and reports\n"
      "the start to a playable board against the bare window, the return from the ball board to the board, and\n"
      "the processor time of the game while minimised. Run it under a display (Xvfb) for real windows."));
  parser.addHelpOption();
  const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Starts of each (default 5)."),
                                      QStringLiteral("N"), QStringLiteral("5"));
  const QCommandLineOption cpuOption(QStringLiteral("cpu-seconds"),
                                     QStringLiteral("Seconds of each processor-time stretch (default 10)."),
                                     QStringLiteral("S"), QStringLiteral("10"));
  const QCommandLineOption childOption(QStringLiteral("child"), QStringLiteral("(internal) bare or game."),
                                       QStringLiteral("KIND"));
  const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("(internal)"), QStringLiteral("DIR"));
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("(internal)"), QStringLiteral("N"));
  parser.addOptions({runsOption, cpuOption, childOption, dataOption, portOption});
  parser.process(application);
  // Text that is not a number converts to 0 and so becomes 1 s; the run count below is treated the
  // same way.
  const double cpuSeconds = std::max(1.0, parser.value(cpuOption).toDouble());
  // Children leave here, before the services and the temporary folder are created, so those exist
  // once, in the parent.
  if (parser.value(childOption) == QLatin1String("bare")) return BareChild();
  if (parser.value(childOption) == QLatin1String("game"))
    return GameChild(parser.value(dataOption), parser.value(portOption).toInt(), cpuSeconds);

  QString problem;
  // One set of services lasts through all runs; each game child reaches it by the port passed on
  // its command line.
  monkey::Services services;
  if (!services.Start(&problem)) {
    Say(QStringLiteral("kelmo-startbench: %1").arg(problem));
    return 1;
  }
  QTemporaryDir folder;
  const int runs = std::max(1, parser.value(runsOption).toInt());
  std::vector<double> bare, start, back, cpuPlaying, cpuMinimised;
  bool allMinimised = true;
  // A player some way in: the late save, with every side scene open.
  const QString data = folder.filePath(QStringLiteral("data"));
  // Written once, before the first run. Every game child gets this same folder, so whatever one
  // leaves there is what the next one starts with.
  if (!monkey::WriteStageSave(monkey::Stage::Late, data, &problem)) {
    Say(QStringLiteral("kelmo-startbench: %1").arg(problem));
    return 1;
  }
  // The two kinds alternate, so a slow change in the machine's load affects both medians alike.
  for (int run = 0; run < runs; ++run) {
    const ChildRun b = RunChild({QStringLiteral("--child"), QStringLiteral("bare")});
    const ChildRun g = RunChild({QStringLiteral("--child"), QStringLiteral("game"), QStringLiteral("--data"), data,
                                 QStringLiteral("--port"), QString::number(services.Port()),
                                 QStringLiteral("--cpu-seconds"), QString::number(cpuSeconds)});
    // One failed child ends the whole benchmark without medians, since its missing figures would
    // distort them.
    if (b.exitCode != 0 || g.exitCode != 0 || b.readyMs < 0 || g.readyMs < 0) {
      Say(QStringLiteral("kelmo-startbench: run %1 failed (bare exit %2, game exit %3): %4")
              .arg(run)
              .arg(b.exitCode)
              .arg(g.exitCode)
              .arg(g.lines.join(QLatin1String("; "))));
      return 1;
    }
    bare.push_back(b.readyMs);
    start.push_back(g.readyMs);
    back.push_back(Field(g.lines, QStringLiteral("return-ms")));
    cpuPlaying.push_back(Field(g.lines, QStringLiteral("cpu-playing")));
    cpuMinimised.push_back(Field(g.lines, QStringLiteral("cpu-minimised")));
    for (const QString& line : g.lines) {
      // The leading space matters: "not-minimised" ends in "minimised" too, but has a hyphen
      // before it.
      if (line.startsWith(QLatin1String("cpu-minimised")) && !line.endsWith(QLatin1String(" minimised")))
        allMinimised = false;
    }
    Say(QStringLiteral("run %1: bare window %2 ms, game board %3 ms, return %4 ms, cpu playing %5 s, minimised %6 s")
            .arg(run + 1)
            .arg(b.readyMs, 0, 'f', 0)
            .arg(g.readyMs, 0, 'f', 0)
            .arg(back.back(), 0, 'f', 0)
            .arg(cpuPlaying.back(), 0, 'f', 3)
            .arg(cpuMinimised.back(), 0, 'f', 3));
    for (const QString& line : g.lines) {
      if (line.startsWith(QLatin1String("milestones"))) Say(QStringLiteral("  game %1").arg(line));
    }
  }
  const double bareMs = Median(bare);
  const double startMs = Median(start);
  const double backMs = Median(back);
  const double minimised = Median(cpuMinimised);
  const auto verdict = [](bool met) { return met ? QStringLiteral("met") : QStringLiteral("NOT MET"); };
  Say(QStringLiteral("\nmedian of %1 runs").arg(runs));
  Say(QStringLiteral("start to playable board   %1 ms (goal under %2 ms): %3")
          .arg(startMs, 0, 'f', 0)
          .arg(kStartGoalSec * 1'000, 0, 'f', 0)
          .arg(verdict(startMs < kStartGoalSec * 1'000)));
  // The ratio is between the two medians, not a median of ratios. With a bare window at 250 ms and
  // the game at 700 ms it is 2.80, which meets a goal of 3.
  Say(QStringLiteral("bare Qt Quick window      %1 ms; ratio %2 (goal under %3): %4")
          .arg(bareMs, 0, 'f', 0)
          .arg(startMs / bareMs, 0, 'f', 2)
          .arg(kStartGoalRatio, 0, 'f', 0)
          .arg(verdict(startMs < kStartGoalRatio * bareMs)));
  // A missing figure is -1 and would pass the upper limit alone, so it is ruled out first.
  Say(QStringLiteral("return from the ball board %1 ms (goal under %2 ms): %3")
          .arg(backMs, 0, 'f', 0)
          .arg(kReturnGoalMs, 0, 'f', 0)
          .arg(verdict(backMs >= 0 && backMs < kReturnGoalMs)));
  // The limit of 0.05 s is absolute and does not grow with the stretch: over 10 s it means 0.5% of
  // one core.
  Say(QStringLiteral("cpu over %1 s: playing %2 s, minimised %3 s%4 (goal: none measurable, under 0.05 s): %5")
          .arg(cpuSeconds, 0, 'f', 0)
          .arg(Median(cpuPlaying), 0, 'f', 3)
          .arg(minimised, 0, 'f', 3)
          .arg(allMinimised ? QString() : QStringLiteral(" (the window manager did not minimise every time)"))
          .arg(verdict(minimised >= 0 && minimised < 0.05)));
  // Missed goals show only in the printed verdicts; the exit code is non-zero when the benchmark
  // could not be carried out.
  return 0;
}
