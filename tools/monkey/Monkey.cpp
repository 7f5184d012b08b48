/*
 * Plays the game with weighted random actions and stops at the first fault: an unexpected log
 * message, a board that cannot be reached again, or a save that differs from what the next start
 * holds. Run performs one action at a time, then looks at the log, handles a quit and now and then
 * walks home; RunMemory repeats scene visits instead and prints memory figures. Checks report
 * through Fail, whose Fault ends the run, while a DriveError from a random action is only noted.
 * Restarts happen inside one process, so the device clock, the save steps and the log sink are
 * process-wide hooks that must be put back.
 */
#include "monkey/Monkey.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include "board/hub/KelmoSpawner.h"
#include "driver/DriveError.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Time.h"
#include "monkey/SaveDiff.h"
#include "platform/backend/UserReviewPage.h"
#include "save/apply/DeviceClock.h"
#include "save/load/SaveFileNotFoundException.h"
#include "save/load/SaveLoadManager.h"
#include "save/load/SaveSteps.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace monkey {

namespace {

// The scenes a player can reach; any of them shown counts as a visit.
const QStringList kScenes{"mainScene",          "labScene",     "luckyDrawScene", "mahjongScene",
                          "contestSplashScene", "contestScene", "boardOnlyScene"};

// Controls that open a side scene or a big popup from the board, and the steps that follow them.
const std::vector<QStringList> kVisits{
    {"mahjongButton"},     {"whacACatButton"},
    {"contestButton"},     {"boardOnlyButton"},
    {"luckyDrawButton"},   {"configButton"},
    {"bookButton"},        {"bookButton", "legendKelmoBookTab", "legendKelmoEntry1", "dialogButton1"},
    {"achievementButton"}, {"Shop Button"},
    {"dailyRewardButton"},
};

// Names that lead back: close and exit buttons, a dialog's second (cancelling) button.
bool LeadsBack(const QString& name) {
  return name.contains(QLatin1String("close"), Qt::CaseInsensitive) ||
         name.contains(QLatin1String("exit"), Qt::CaseInsensitive) ||
         name.contains(QLatin1String("back"), Qt::CaseInsensitive) ||
         name.contains(QLatin1String("cancel"), Qt::CaseInsensitive) || name == QLatin1String("dialogButton2");
}

// Phone, tall phone, small phone, the short window, a tablet-like one and two desktop windows.
const std::vector<QSize> kWindowSizes{{540, 960}, {390, 844},  {360, 780}, {540, 700},
                                      {640, 960}, {1280, 800}, {1024, 768}};

// Besides several scripts, the texts probe number fields: a negative value, and twenty nines,
// which is more than a 64-bit integer can hold (about 1.8e19 unsigned).
const QStringList kTypedTexts{"Kelmo",
                              QStringLiteral("켈모나라"),
                              QStringLiteral("ケルモ"),
                              QStringLiteral("克尔莫"),
                              QStringLiteral("凱爾莫"),
                              "12345",
                              "-1",
                              "99999999999999999999",
                              QStringLiteral("a very long name that goes on and on past any field's width")};

// What the clock may rightly say while the monkey runs: a time source answering late on a busy
// machine is the clock doing its job, and it asks the next one.
const QStringList kTolerated{"No NTP reply from", "unavailable or time query failed", "Invalid response from http",
                             "All time servers could not provide"};

// Members that move by themselves between a quit and the next start: when the save was made and how
// long the game has been played.
const std::set<std::string> kMovesWithTime{"savedAtUtcTicks", "savedAtNetworkUtcTicks", "playTimeSec"};

// The device clock stands still from a quit until the next start has applied its save: the restart
// takes the monkey a second or two, a time the player never spends, and the board would rightly count
// it as time away. Otherwise it runs with the system clock.
struct RestartClock {
  // Raw system time at the moment the clock stopped; Run and AfterQuit measure the length of the
  // stop from it. standingAtTicks is the shifted time that the game sees meanwhile.
  int64_t standingSinceTicks = 0;
  int64_t standingAtTicks = 0;
  // Sum of the stops so far, subtracted from the system time. If the clock stops at 1000 and runs
  // again at 1030, this becomes 30 and the game reads 1010 when the system says 1040, so it sees
  // no jump.
  int64_t stoodTicks = 0;
  bool standing = false;

  static int64_t SystemTicks() {
    // The hook is taken out while the real time is read, because it leads to Now(), which reads
    // the same clock; it goes back in straight afterwards.
    save::DeviceClock::fixedUtcNowTicks = nullptr;
    const int64_t now = save::DeviceClock::UtcNowTicks();
    Install();
    return now;
  }
  static RestartClock& Get() {
    static RestartClock clock;
    return clock;
  }
  static void Install() {
    save::DeviceClock::fixedUtcNowTicks = [] { return Get().Now(); };
  }
  int64_t Now() const {
    if (standing) return standingAtTicks;
    save::DeviceClock::fixedUtcNowTicks = nullptr;
    const int64_t now = save::DeviceClock::UtcNowTicks() - stoodTicks;
    Install();
    return now;
  }
  void Stand() {
    // A second call changes nothing, so the quit handler, Restart and AfterQuit can each call it
    // and the first moment of the quit counts.
    if (standing) return;
    // Now() has to be read before standing is set, since from then on it returns this very field.
    standingAtTicks = Now();
    standingSinceTicks = SystemTicks();
    standing = true;
  }
  void Run() {
    if (!standing) return;
    stoodTicks += SystemTicks() - standingSinceTicks;
    standing = false;
  }
};

// Written after every action and printed as it is when the process dies, by a signal or a sanitizer.
char crashTrail[8192] = "kelmo-monkey: died before its first action\n";

// Uses only write and strlen on a buffer that Note has already formatted, because a signal handler
// must not allocate or use buffered output.
void PrintCrashTrail() {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, crashTrail, std::strlen(crashTrail));
}

void OnFatalSignal(int signal) {
  // After the trail is printed, the default action is restored and the signal raised again, so the
  // process still ends with the original signal as its exit status.
  PrintCrashTrail();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void InstallCrashTrail() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    std::signal(s, OnFatalSignal);
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(PrintCrashTrail);
#endif
}

QString Describe(QPointF p) {
  return QStringLiteral("%1,%2").arg(qRound(p.x())).arg(qRound(p.y()));
}

long ResidentKb() {
  QFile statm(QStringLiteral("/proc/self/statm"));
  // The second field of statm is the resident size in pages: with 4096-byte pages, 2500 pages give
  // 2500 * 4 = 10000 kB. -1 means the figure could not be read.
  if (!statm.open(QIODevice::ReadOnly)) return -1;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

long HeapInUseKb() {
  const struct mallinfo2 info = mallinfo2();
  // uordblks covers what is in use in the heap proper and hblkhd the large blocks that malloc maps
  // separately; either alone would miss part of the memory.
  return static_cast<long>((info.uordblks + info.hblkhd) / 1024);
}

}  // namespace

Monkey::Monkey(Options options) : options_(std::move(options)), random_(options_.seed) {
  InstallCrashTrail();
  dataFolder_ = options_.dataFolder;
  if (dataFolder_.isEmpty()) {
    temporary_ = std::make_unique<QTemporaryDir>();
    // The data folder is a level below the temporary one because the preferences file and the
    // failure picture are named by appending to its path. They land beside it, still inside the
    // directory that is removed at the end.
    dataFolder_ = temporary_->filePath(QStringLiteral("data"));
  }
  // A control that would hand an address to the system's browser opens nothing here.
  platform::SystemAddressOpener() = [this](const QString& address) {
    Note(QStringLiteral("(opened %1)").arg(address));
  };
  engine::Log::CaptureQtMessages();
  engine::Log::SetInfoEnabled(false);
  // Messages arrive in the middle of the game's own code, so they are only collected here;
  // CheckLog turns them into a failure once control is back with the monkey.
  engine::Log::SetSink([this](engine::Log::Level level, const QString& message) {
    if (level == engine::Log::Level::Info) return;
    for (const QString& t : kTolerated) {
      if (message.contains(t)) return;
    }
    problems_ << message;
  });
  loggingAttached_ = true;
  RestartClock::Install();
}

Monkey::~Monkey() {
  // The game goes first: while it shuts down it may still log or read the clock, and the hooks
  // that serve it capture this object. They are cleared only afterwards.
  driver_.reset();
  platform::SystemAddressOpener() = nullptr;
  save::DeviceClock::fixedUtcNowTicks = nullptr;
  if (loggingAttached_) engine::Log::SetSink(nullptr);
}

// The game

void Monkey::StartGame() {
  save::SaveLoadManager::ForgetProcessMemory();
  driver::Driver::Options options;
  // Each start gets its own seed, yet a run with the same options repeats it: seed 7 gives 7001
  // for the first start and 7003 after two restarts.
  options.configuration.randomSeed = options_.seed * 1'000 + static_cast<uint64_t>(restarts_) + 1;
  options.configuration.dataFolder = dataFolder_;
  options.configuration.preferencesFile = dataFolder_ + QStringLiteral(".preferences.json");
  services_.Configure(options.configuration);
  options.windowSize = windowSize_;
  options.showWindow = options_.showWindow;
  quitRequested_ = false;
  driver_ = std::make_unique<driver::Driver>(std::move(options));
  // The handler only stops the clock and sets the flag. It runs inside a signal of the game, so
  // the driver is not destroyed here; the loops that look at quitRequested_ do the rest through
  // AfterQuit.
  QObject::connect(&driver_->Game(), &engine::Game::quitRequested, [this] {
    RestartClock::Get().Stand();
    quitRequested_ = true;
  });
  driver_->Start();
  try {
    driver_->WaitFor(QStringLiteral("mainScene"), 1'800);
    board::IKelmoSpawner* hub = nullptr;
    driver_->WaitUntil(
        [&] {
          hub = board::KelmoSpawner::Instance.Get();
          return hub && hub->LoadedAtLeastOnce();
        },
        QStringLiteral("the board to load its save"), 600);
  } catch (const driver::DriveError& e) {
    // The DriveError is turned into a Fault on purpose: a restart can run inside Act, which
    // swallows a DriveError as a harmless miss, and a game that fails to start would go unnoticed.
    Fail(QStringLiteral("the game did not reach its board: %1").arg(e.Message()));
  }
  CheckLog();
}

void Monkey::StopGame() {
  if (!driver_) return;
  // The player closes the window: the game hears quit and saves on the way out.
  if (!quitRequested_) {
    // Skipped when the game has already asked to quit, so it is not told to close twice. sendEvent
    // delivers at once, which means the window has handled the close before the driver is
    // destroyed.
    QCloseEvent close;
    QCoreApplication::sendEvent(&Drive().Window(), &close);
  }
  driver_.reset();
}

bool Monkey::Run() {
  try {
    QString problem;
    if (!services_.Start(&problem)) Fail(problem);
    const bool hasSave = QFile::exists(QDir(dataFolder_).filePath(QStringLiteral("save.dat")));
    // A stage save is written only into a folder without save.dat, so a run on an existing folder
    // carries on from the save it finds.
    if (options_.stage && !hasSave && !WriteStageSave(*options_.stage, dataFolder_, &problem)) Fail(problem);
    StartGame();
    while (done_ < options_.actions) {
      Act();
      // Notes carry the count from before this increment: the first action is #0 in the trail,
      // while a failure found right after it is reported as action 1.
      ++done_;
      CheckLog();
      // The action may have ended the game, so this has to come before NoteScenes and the walk
      // home, which both need a running one.
      if (quitRequested_) AfterQuit();
      NoteScenes();
      if (options_.homeCheckEvery > 0 && done_ % options_.homeCheckEvery == 0) CheckWayHome();
      if (options_.progressEvery > 0 && done_ % options_.progressEvery == 0) {
        std::fprintf(stdout, "kelmo-monkey: %lld actions, %d restarts, %zu scenes, %zu controls seen\n",
                     static_cast<long long>(done_), restarts_, scenesSeen_.size(), controlsSeen_.size());
        std::fflush(stdout);
      }
    }
    // The run closes with the strictest checks on whatever state was reached: the way home, then a
    // restart that compares save and board. The last CheckLog catches messages logged while the
    // game shut down.
    CheckWayHome();
    Restart(QStringLiteral("at the end"));
    StopGame();
    CheckLog();
  } catch (const Fault& fault) {
    std::fprintf(stderr, "kelmo-monkey: FAILED (seed %llu, action %lld): %s\nLast actions:\n%s\n",
                 static_cast<unsigned long long>(options_.seed), static_cast<long long>(done_),
                 fault.what.toUtf8().constData(), Trail().toUtf8().constData());
    return false;
  }
  QStringList scenes(scenesSeen_.begin(), scenesSeen_.end());
  std::fprintf(stdout, "kelmo-monkey: passed: seed %llu, %lld actions, %d restarts; scenes %s; %zu controls seen\n",
               static_cast<unsigned long long>(options_.seed), static_cast<long long>(done_), restarts_,
               scenes.join(QLatin1String(", ")).toUtf8().constData(), controlsSeen_.size());
  return true;
}

// Actions

void Monkey::Act() {
  struct Kind {
    int weight;
    void (Monkey::*act)();
  };
  static const Kind kinds[] = {
      {34, &Monkey::TapControl},
      {18, &Monkey::TapAnywhere},
      {4, &Monkey::HoldControl},
      {12, &Monkey::DragSomething},
      {8, &Monkey::BackKey},
      {2, &Monkey::TypeSomething},
      {10, &Monkey::PassTime},
      {3, &Monkey::GoToBackground},
      {2, &Monkey::Resize},
      {6, &Monkey::VisitScene},
      {1, nullptr},  // restart
  };
  int total = 0;
  for (const Kind& k : kinds)
    total += k.weight;
  // The weights add up to 100, so each is a percentage. A pick of 55 loses 34 and then 18, leaving
  // 3, which is below the 4 of HoldControl; only 99 reaches the restart.
  int pick = Below(total);
  for (const Kind& k : kinds) {
    if (pick < k.weight) {
      try {
        if (k.act) {
          (this->*k.act)();
        } else {
          Restart(QStringLiteral("by chance"));
        }
      } catch (const driver::DriveError& e) {
        // The screen changed under the finger (a control vanished between looking and tapping):
        // what a player meets too, and no fault of the game.
        Note(QStringLiteral("  (%1)").arg(e.Message()));
      }
      return;
    }
    pick -= k.weight;
  }
}

void Monkey::TapControl() {
  const auto control = RandomControl();
  if (!control) return TapAnywhere();
  const QPointF at = CentreOf(*control);
  Note(QStringLiteral("tap %1 (%2)").arg(control->name, Describe(at)));
  Drive().TapAt(at);
}

void Monkey::TapAnywhere() {
  const QPointF at(Uniform(0, Drive().Window().width() - 1), Uniform(0, Drive().Window().height() - 1));
  Note(QStringLiteral("tap %1").arg(Describe(at)));
  Drive().TapAt(at);
}

void Monkey::HoldControl() {
  const auto control = RandomControl();
  if (!control) return TapAnywhere();
  const double seconds = Uniform(0.3, 2.5);
  Note(QStringLiteral("hold %1 %2 s").arg(control->name).arg(seconds, 0, 'f', 1));
  Drive().HoldAt(CentreOf(*control), seconds);
}

void Monkey::DragSomething() {
  const double seconds = Uniform(0.1, 0.8);
  if (Below(2) == 0 && Shown().size() >= 2) {
    // Shown() keeps its list until the frame changes, so the size test above holds for both draws
    // and neither is empty. They are independent, so a control may be dragged onto itself.
    const auto from = RandomControl();
    const auto to = RandomControl();
    Note(QStringLiteral("drag %1 onto %2").arg(from->name, to->name));
    Drive().DragAt(CentreOf(*from), CentreOf(*to), seconds);
    return;
  }
  const double w = Drive().Window().width() - 1;
  const double h = Drive().Window().height() - 1;
  const QPointF from(Uniform(0, w), Uniform(0, h));
  const QPointF to(Uniform(0, w), Uniform(0, h));
  Note(QStringLiteral("drag %1 to %2").arg(Describe(from), Describe(to)));
  Drive().DragAt(from, to, seconds);
}

void Monkey::BackKey() {
  const bool escape = Below(2) == 0;
  Note(escape ? QStringLiteral("key Escape") : QStringLiteral("key Back"));
  Drive().Key(escape ? Qt::Key_Escape : Qt::Key_Back);
}

void Monkey::TypeSomething() {
  const QQuickItem* focus = Drive().Window().activeFocusItem();
  // Text is typed only when the focused item takes text input; otherwise a tap is made instead,
  // which may well give a field the focus for a later turn.
  if (!focus || !(focus->flags() & QQuickItem::ItemAcceptsInputMethod)) return TapControl();
  const QString text = kTypedTexts[Below(static_cast<int>(kTypedTexts.size()))];
  Note(QStringLiteral("type \"%1\"").arg(text));
  Drive().Type(text);
}

void Monkey::PassTime() {
  // Mostly the pauses between a player's taps, now and then a wait for a line to fill, rarely a long look.
  const int kind = Below(50);
  // Of the fifty values, 0 to 39 (80 %) give a short pause, 40 to 48 (18 %) a wait of 5 to 20
  // seconds, and 49 (2 %) one of 30 to 90.
  const double seconds = kind < 40 ? Uniform(0.1, 2) : kind < 49 ? Uniform(5, 20) : Uniform(30, 90);
  Note(QStringLiteral("advance %1 s").arg(seconds, 0, 'f', 1));
  Drive().Advance(seconds);
}

void Monkey::GoToBackground() {
  const double seconds = Uniform(0.2, 6);
  Note(QStringLiteral("background for %1 s").arg(seconds, 0, 'f', 1));
  QQuickWindow& window = Drive().Window();
  engine::Loop& loop = Drive().Game().GetLoop();
  // The window is minimised as a player does it; where the platform cannot, the loop hears it as a
  // phone's application state would tell it.
  window.setWindowState(Qt::WindowMinimized);
  Drive().Frame();
  // Remembers which way the pause came about. If minimising had no effect, the loop is paused by
  // hand, and the window state needs no undoing afterwards.
  const bool byWindow = loop.IsApplicationPaused();
  if (!byWindow) loop.SetApplicationPaused(true);
  Drive().Advance(seconds);
  if (byWindow) {
    window.setWindowState(Qt::WindowNoState);
    Drive().Frame();
  }
  // Covers both ways: the pause set by hand, and a restored window that did not resume the loop.
  // Without it the game could stay paused for the actions that follow.
  if (loop.IsApplicationPaused()) loop.SetApplicationPaused(false);
  Drive().Frame();
}

void Monkey::Resize() {
  // Kept in the member as well as applied, so that the next StartGame opens its window at the same
  // size.
  windowSize_ = kWindowSizes[Below(static_cast<int>(kWindowSizes.size()))];
  Note(QStringLiteral("resize %1x%2").arg(windowSize_.width()).arg(windowSize_.height()));
  Drive().Window().resize(windowSize_);
  Drive().Advance(0.2);
}

void Monkey::VisitScene() {
  const QStringList& steps = kVisits[Below(static_cast<int>(kVisits.size()))];
  // Only the first control has to be on screen now; the later steps appear through the taps before
  // them and are waited for in the loop.
  if (!IsShown(steps.first())) return TapControl();
  Note(QStringLiteral("visit %1").arg(steps.join(QLatin1String(" > "))));
  for (const QString& step : steps) {
    try {
      Drive().WaitFor(step, 90);
    } catch (const driver::DriveError&) {
      Note(QStringLiteral("  (no %1)").arg(step));
      return;
    }
    Drive().Advance(0.3);
    // Looked up again because the control can vanish during the short pause; the visit then simply
    // ends.
    if (!Drive().IsShown(step)) return;
    Drive().Tap(step);
    // A tap may make the game quit. The remaining steps are dropped, and Run handles the quit once
    // the action returns.
    if (quitRequested_) return;
  }
  Drive().Advance(1);
}

void Monkey::Restart(const QString& why) {
  Note(QStringLiteral("restart (%1)").arg(why));
  // The clock must stop before the close event, because the game saves while handling it and the
  // save should carry the time at which the next start resumes.
  RestartClock::Get().Stand();
  QCloseEvent close;
  QCoreApplication::sendEvent(&Drive().Window(), &close);
  quitRequested_ = true;
  AfterQuit();
}

// After the game quit, by the monkey or by the player's own choice in a dialog: the save it wrote
// on the way out must be the board the next start shows.
void Monkey::AfterQuit() {
  RestartClock::Get().Stand();
  CheckLog();
  std::optional<save::KelmoSaveData2> written;
  try {
    // Read before the new game starts, since that one may save over it. This copy is the reference
    // for the comparison below.
    written = AsPlayerState(save::SaveLoadManager::LoadMigratedKelmoSaveData2());
  } catch (const save::SaveFileNotFoundException&) {
    // Nothing saved yet (a first start quit before its board loaded) or every save deleted.
  } catch (const std::exception& e) {
    Fail(QStringLiteral("the save written at quit cannot be read: %1").arg(QString::fromUtf8(e.what())));
  }
  // The old game must be gone before StartGame: assigning a new driver over a live one would
  // construct the second game before destroying the first.
  driver_.reset();
  ++restarts_;
  // What the board holds the moment its save is applied, before any frame has moved its countdowns.
  std::optional<save::KelmoSaveData2> held;
  save::SaveSteps& steps = save::SaveSteps::Current();
  const auto apply = steps.apply;
  int64_t awayUsec = 0;
  // Wraps the apply step to measure the stop, restart the clock and gather the board's state
  // directly afterwards. Ticks are tenths of a microsecond, so 20'000'000 of them give 2'000'000
  // microseconds, or two seconds.
  steps.apply = [&](const save::KelmoSaveData2& data, board::IKelmoSpawner& hub) {
    awayUsec = (RestartClock::SystemTicks() - RestartClock::Get().standingSinceTicks) / 10;
    // The clock runs again just before the save is applied, so the time spent on starting up is
    // left out of what the device clock shows to the board.
    RestartClock::Get().Run();
    apply(data, hub);
    // Only the first application counts; a later one in the same start would describe a board that
    // has already been played on.
    if (!held) held = AsPlayerState(steps.gather(hub, &data));
  };
  try {
    StartGame();
  } catch (...) {
    // The wrapper refers to local variables of this function, so the original step must be back
    // before leaving, on the failing path as well as below.
    steps.apply = apply;
    RestartClock::Get().Run();
    throw;
  }
  steps.apply = apply;
  // Does nothing if the wrapper has run. Without a save to apply it never did, and the clock would
  // otherwise stand still for the rest of the run.
  RestartClock::Get().Run();
  if (!written) return;
  if (!held) Fail(QStringLiteral("the game started again without loading the save it wrote at quit"));
  // The trusted network clock ran on while the monkey restarted, and the board counts it as time away.
  ForgiveTimeAway(*written, *held, awayUsec);
  const std::vector<std::string> differing = DifferingMembers(*written, *held, kMovesWithTime);
  if (!differing.empty()) {
    QStringList names;
    for (const std::string& n : differing) {
      names << QStringLiteral("%1 (saved %2, held %3)")
                   .arg(QString::fromStdString(n), QString::fromStdString(DescribeMember(*written, n)),
                        QString::fromStdString(DescribeMember(*held, n)));
    }
    Fail(QStringLiteral("after a restart the board differs from the save written at quit in: %1")
             .arg(names.join(QLatin1String(", "))));
  }
}

// Checks

void Monkey::CheckLog() {
  if (problems_.isEmpty()) return;
  const QString first = problems_.first();
  // Emptied before failing, because Fail throws and the line after it would not be reached. Only
  // the first message is reported; later ones are often its consequences.
  problems_.clear();
  Fail(QStringLiteral("the game logged: %1").arg(first));
}

bool Monkey::AtHome() const {
  const board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub || !IsShown(QStringLiteral("mainScene"))) return false;
  // The main scene alone proves little, since it can be shown together with a side scene; the
  // other scenes, the popups and the dialog must be gone too.
  for (const QString& scene : kScenes) {
    if (scene != QLatin1String("mainScene") && IsShown(scene)) return false;
  }
  return !hub->IsAnyPopupOpen() && !IsShown(QStringLiteral("dialog"));
}

bool Monkey::WalkHome(int maxSteps) {
  for (int step = 0; step < maxSteps; ++step) {
    // A step of the walk can itself end the game. The restart check is then made on the spot, and
    // the walk goes on in the new game.
    if (quitRequested_) AfterQuit();
    if (AtHome()) return true;
    QStringList back;
    for (const QString& name : ShownControlNames()) {
      if (LeadsBack(name)) back << name;
    }
    // Alternate the back key and the buttons that lead back, so that neither alone decides.
    try {
      // Odd steps tap a button that leads back, steps 2, 6, 10 and so on confirm a dialog if one
      // is shown, and the rest press Escape. An odd step without such a button also falls back to
      // Escape.
      if (step % 2 == 1 && !back.isEmpty()) {
        const QString name = back[Below(static_cast<int>(back.size()))];
        Note(QStringLiteral("  home: tap %1").arg(name));
        Drive().Tap(name);
      } else if (step % 4 == 2 && IsShown(QStringLiteral("dialogButton1"))) {
        Note(QStringLiteral("  home: tap dialogButton1"));
        Drive().Tap(QStringLiteral("dialogButton1"));
      } else {
        Note(QStringLiteral("  home: key Escape (leading back: %1)").arg(back.join(QLatin1String(", "))));
        Drive().Key(Qt::Key_Escape);
      }
    } catch (const driver::DriveError& e) {
      Note(QStringLiteral("  (%1)").arg(e.Message()));
    }
    Drive().Advance(0.5);
    CheckLog();
  }
  // The loop tests before each step, so the result of the last one is judged here.
  return AtHome();
}

void Monkey::CheckWayHome() {
  if (WalkHome(40)) return;
  Fail(QStringLiteral("no way back to the board within 40 steps; shown: %1")
           .arg(ShownControlNames().join(QLatin1String(", "))));
}

void Monkey::NoteScenes() {
  for (const QString& scene : kScenes) {
    if (!scenesSeen_.contains(scene) && IsShown(scene)) scenesSeen_.insert(scene);
  }
}

// Memory

bool Monkey::RunMemory(int changes) {
  try {
    QString problem;
    if (!services_.Start(&problem)) Fail(problem);
    const bool hasSave = QFile::exists(QDir(dataFolder_).filePath(QStringLiteral("save.dat")));
    if (!hasSave && !WriteStageSave(options_.stage.value_or(Stage::Late), dataFolder_, &problem)) Fail(problem);
    StartGame();
    // Only the visits whose first control this board shows.
    std::vector<QStringList> visits;
    for (const QStringList& v : kVisits) {
      if (IsShown(v.first())) visits.push_back(v);
    }
    if (visits.empty()) Fail(QStringLiteral("the board shows none of the controls that lead to a side scene"));
    std::fprintf(stdout, "change  resident_kb  heap_in_use_kb\n");
    // Runs one turn past the last change so that the end state can be printed: 40 changes give
    // rows at 0, 20 and 40, and the turn for 40 then breaks off.
    for (int change = 0; change <= changes; ++change) {
      if (change % 20 == 0) {
        // Gives free heap pages back to the system first, so that the resident figure is less
        // swollen by memory the game has already released.
        malloc_trim(0);
        std::fprintf(stdout, "%6d  %11ld  %14ld\n", change, ResidentKb(), HeapInUseKb());
        std::fflush(stdout);
      }
      if (change == changes) break;
      // Visits are taken in turn, not at random, so each one recurs evenly and a steady rise
      // between rows points to growth, not to a different mix.
      const QStringList& steps = visits[static_cast<size_t>(change) % visits.size()];
      Note(QStringLiteral("visit %1").arg(steps.join(QLatin1String(" > "))));
      // A step this board does not offer ends the visit where it is; the way home is walked all the same.
      for (const QString& step : steps) {
        try {
          Drive().WaitFor(step, 120);
        } catch (const driver::DriveError&) {
          Note(QStringLiteral("  (no %1)").arg(step));
          break;
        }
        Drive().Advance(0.3);
        Drive().Tap(step);
      }
      Drive().Advance(1.5);
      if (!WalkHome(40)) Fail(QStringLiteral("no way back to the board from %1").arg(steps.join(QLatin1String(" > "))));
      Drive().Advance(0.5);
      ++done_;
      CheckLog();
    }
    StopGame();
  } catch (const Fault& fault) {
    std::fprintf(stderr, "kelmo-monkey: FAILED (memory, change %lld): %s\nLast actions:\n%s\n",
                 static_cast<long long>(done_), fault.what.toUtf8().constData(), Trail().toUtf8().constData());
    return false;
  } catch (const driver::DriveError& e) {
    // Unlike in Act, a DriveError that gets this far is a failure: the visits follow a fixed path,
    // and only a step that doesn't appear is forgiven.
    std::fprintf(stderr, "kelmo-monkey: FAILED (memory, change %lld): %s\nLast actions:\n%s\n",
                 static_cast<long long>(done_), e.Message().toUtf8().constData(), Trail().toUtf8().constData());
    return false;
  }
  return true;
}

// Helpers

const std::vector<driver::ShownControl>& Monkey::Shown() const {
  // The list is gathered once per frame and reused by the many lookups within it. The returned
  // reference changes content with the next refresh, so don't hold it across a call that advances
  // the game.
  if (shownFrame_ != engine::Time::frameCount) {
    shown_ = Drive().VisibleControls();
    shownFrame_ = engine::Time::frameCount;
  }
  return shown_;
}

bool Monkey::IsShown(const QString& name) const {
  const auto& shown = Shown();
  return std::any_of(shown.begin(), shown.end(), [&](const driver::ShownControl& c) { return c.name == name; });
}

QStringList Monkey::ShownControlNames() const {
  QStringList names;
  for (const driver::ShownControl& c : Shown())
    names << c.name;
  return names;
}

std::optional<driver::ShownControl> Monkey::RandomControl() {
  const auto& shown = Shown();
  if (shown.empty()) return std::nullopt;
  // Copied, because the callers go on to tap or hold, and the frames that pass may replace the
  // cached list.
  const driver::ShownControl control = shown[static_cast<size_t>(Below(static_cast<int>(shown.size())))];
  controlsSeen_.insert(control.name);
  return control;
}

QPointF Monkey::CentreOf(const driver::ShownControl& control) const {
  const QRectF window(0, 0, Drive().Window().width(), Drive().Window().height());
  // Aims at the visible part: in a window 540 wide, a control from x = 500 to 600 is hit at 520,
  // not at its true centre 550, which lies outside. The clamp keeps the point within the last
  // pixel.
  const QPointF centre = control.rect.intersected(window).center();
  return {std::clamp(centre.x(), 0.0, window.width() - 1), std::clamp(centre.y(), 0.0, window.height() - 1)};
}

double Monkey::Uniform(double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random_);
}

int Monkey::Below(int n) {
  // Both bounds are inclusive, hence n - 1. n must be at least 1, which is why callers drawing
  // from a list that may be empty test it first.
  return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

void Monkey::Note(const QString& action) {
  // Callers note an action before performing it, so if the process dies, the last line names the
  // action under way. Only the latest 25 lines are kept.
  lastActions_.push_back(QStringLiteral("#%1 %2").arg(done_).arg(action));
  while (lastActions_.size() > 25)
    lastActions_.pop_front();
  // The whole text is prepared now, as the crash handler can't format anything. The trail is
  // inserted last, so a percent sign and digit in a control's name is not taken for a placeholder.
  const QByteArray text = QStringLiteral("kelmo-monkey: died (seed %1, action %2). Last actions:\n%3\n")
                              .arg(options_.seed)
                              .arg(done_)
                              .arg(Trail())
                              .toUtf8();
  std::snprintf(crashTrail, sizeof crashTrail, "%s", text.constData());
}

QString Monkey::Trail() const {
  QStringList lines(lastActions_.begin(), lastActions_.end());
  return QStringLiteral("  ") + lines.join(QStringLiteral("\n  "));
}

void Monkey::Fail(const QString& what) {
  if (driver_) {
    // The picture is an extra: if it can't be taken, that error is dropped so that the real cause
    // is still thrown.
    const QString picture = dataFolder_ + QStringLiteral(".failure.png");
    try {
      Drive().Screenshot(picture);
    } catch (const std::exception&) {
    }
  }
  // Always throws, and callers build on it: AfterQuit, for one, dereferences held right after the
  // Fail that covers its absence.
  throw Fault{what};
}

}  // namespace monkey
