/*
 * Plays many seeded draws and adds up how they went, either on the real scene or on the bare rig.
 * On the scene, MachineRun prepares a save, starts a driven game and works the visible buttons;
 * its Frame steps the game, connects to new balls and looks for escaped ones, so waiting has to go
 * through it for the counts to be right. Falls are read as differences of one rising counter. On
 * the rig, RunPieceDraws fills one rig after another and reads each draw's result directly. Both
 * paths return Figures, which can be summed and printed.
 */
#include "MachineSim.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <set>

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>

#include "DrawMachineRig.h"
#include "core/util/GlobalRandom.h"
#include "driver/DriveError.h"
#include "driver/Driver.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "shell/scene/KelmoScene.h"
#include "shop/drawmachine/DrawMachineGeometry.h"
#include "shop/drawmachine/LuckyDrawMachine.h"
#include "support/PreparedSave.h"

namespace drawsim {

namespace geometry = shop::DrawMachineGeometry;
using Direction = shop::DrawRoller::RotationDirectionType;

void Figures::Add(const Figures& o) {
  machines += o.machines;
  draws += o.draws;
  releasedOne += o.releasedOne;
  releasedTwo += o.releasedTwo;
  timeOuts += o.timeOuts;
  escaped += o.escaped;
  fellWhileFillingOrShaking += o.fellWhileFillingOrShaking;
  shakes += o.shakes;
  stuck += o.stuck;
  totalSeconds += o.totalSeconds;
  // The worst time is a maximum, not a sum. The total is summed, so that Print can work out a true
  // mean over several runs.
  worstSeconds = std::max(worstSeconds, o.worstSeconds);
}

void Figures::Print() const {
  // The mean divides by the draws that released something, since time-outs add no seconds. With 10
  // draws, one time-out and 54 s in total it prints 6.00 s. With no release it prints 0.
  const int released = releasedOne + releasedTwo;
  std::printf("  machines filled              %d\n", machines);
  std::printf("  draws                        %d\n", draws);
  std::printf("  released one                 %d (%.2f%%)\n", releasedOne, 100.0 * releasedOne / std::max(1, draws));
  std::printf("  released two                 %d\n", releasedTwo);
  std::printf("  time-outs                    %d\n", timeOuts);
  std::printf("  escaped the case             %d\n", escaped);
  std::printf("  shakes                       %d\n", shakes);
  if (stuck) std::printf("  runs stopped early           %d\n", stuck);
  std::printf("  fell while filling/shaking   %d\n", fellWhileFillingOrShaking);
  std::printf("  time to release, mean        %.2f s\n", released ? totalSeconds / released : 0.0);
  std::printf("  time to release, worst       %.2f s\n", worstSeconds);
  // Flushed so that one run's figures are out before the next, possibly long, run begins, even
  // into a pipe.
  std::fflush(stdout);
}

namespace {

// The scene "Lucky Draw" on a driven game.
class MachineRun {
 public:
  // The same seed goes to the game's configuration and to the choices made here, so both sides of
  // a run start from fixed values. An error during this start-up is not caught in Play and reaches
  // the caller.
  MachineRun(double timeScale, uint64_t seed, int languageCode = int(core::KelmoLanguageCode::En))
      : driver(Options(timeScale, seed, languageCode, folder)), random(seed) {
    driver.Start();
    driver.WaitFor(QStringLiteral("mainScene"), 1800);
    driver.Advance(0.5);
    shell::KelmoScene::Load(QStringLiteral("Lucky Draw"), engine::LoadSceneMode::Single);
    driver.WaitFor(QStringLiteral("luckyDrawExitButton"), 1200);
    driver.WaitUntil([this] { return !Machine().InitInProgress(); }, QStringLiteral("the machine's start-up"), 240);
  }

  // Stops early, keeping the figures so far, when the scene stops answering as expected.
  Figures Play(int draws) {
    // The figures live in a member, so what was counted before an error is still returned. One
    // machine is filled before the first check, even when no draws are asked for.
    try {
      NewMachine();
      while (f.draws < draws) {
        if (random() % 3 == 0) Shake();
        Draw();
      }
    } catch (const driver::DriveError& e) {
      ++f.stuck;
      std::fprintf(stderr, "kelmo-drawsim: stopped after %d draws: %s\n", f.draws, qPrintable(e.Message()));
    }
    return f;
  }

  void Pictures(const QString& folder, const QString& name) {
    const QString base = folder + QLatin1Char('/') + name;
    NewMachine();
    driver.Screenshot(base + QStringLiteral("-full.png"));
    const int before = detections;
    driver.Tap(QStringLiteral("luckyDrawArrowClockwise"));
    Frames(1.5);
    driver.Screenshot(base + QStringLiteral("-turning.png"));
    // If the roller gives up, no detection comes and this wait throws after 40 s, so no prize
    // picture is taken.
    Until([&] { return detections != before; }, 40, "a ball to fall");
    Until([&] { return !Machine().DrawInProgress(); }, 12, "the presentation");
    Frames(0.6);
    driver.Screenshot(base + QStringLiteral("-prize.png"));
  }

 private:
  // Static because it runs while the driver member is being initialised, before the object is
  // complete. It uses only its arguments, and the folder already exists by then.
  static driver::Driver::Options Options(double timeScale, uint64_t seed, int languageCode,
                                         const QTemporaryDir& folder) {
    driver::Driver::Options options;
    options.configuration.randomSeed = seed;
    // Nothing beyond this machine, and nobody there: the clock stays unsure, as offline.
    options.configuration.ntpHosts = {QStringLiteral("127.0.0.1")};
    options.configuration.ntpPort = 1;
    options.configuration.timeWebAddresses = {QStringLiteral("http://127.0.0.1:1/time/4")};
    options.configuration.noticeFileAddress = QStringLiteral("http://127.0.0.1:1/notice.json");
    options.configuration.documentDatabaseBase = QStringLiteral("http://127.0.0.1:1/");
    options.configuration.dataFolder = folder.filePath(QStringLiteral("data"));
    options.configuration.preferencesFile = folder.filePath(QStringLiteral("preferences.json"));
    kelmo::test::PreparedSave save;
    save.Items(8, 1, 30).Items(3, 2, 30);
    save.record.freeLuckyDrawTicket = core::QelLong(100'000);
    save.record.freeLuckyDrawRefillTicket = core::QelLong(1'000);
    // The speed reaches the machine through the save; nothing here sets the engine's own time
    // scale.
    save.record.freeLuckyDrawTimeScale = float(timeScale);
    save.record.freeLuckyDrawEnableShake = true;
    save.record.languageCode = core::KelmoLanguageCode(languageCode);
    save.WriteInto(options.configuration.dataFolder);
    return options;
  }

  // Looks the machine up afresh on each call, so no pointer outlives a change of scene. A missing
  // machine becomes a DriveError, which Play turns into an early stop.
  shop::LuckyDrawMachine& Machine() const {
    QQuickItem* scene = driver.Find(QStringLiteral("luckyDrawScene"));
    auto* machine = scene ? scene->findChild<shop::LuckyDrawMachine*>() : nullptr;
    if (!machine) throw driver::DriveError(QStringLiteral("no lucky-draw machine"));
    return *machine;
  }

  // One frame, and a look for balls where no ball can be.
  void Frame() {
    driver.Frame();
    shop::LuckyDrawMachine& machine = Machine();
    // Where a ball may be depends on how the roller stands, because the pocket turns with it.
    // Without a roller the rest position is assumed.
    const float rotation = machine.roller ? machine.roller->GetRigidbodyRotation() : geometry::kRestRotation;
    for (shop::DrawBall* ball : machine.UndetectedDrawBallEnumerator()) {
      // Every ball that reaches the exit is counted, whenever it does.
      // Balls are told apart by address and pointer together: a new ball may be made where a
      // destroyed one was.
      QPointer<shop::DrawBall>& seen = watched[ball];
      // The pointer is null both for an address never seen and for one whose ball was destroyed.
      // So if a new ball lands on an old address, it gets its own connection and the old escape
      // record is dropped; otherwise its fall and its escape would both be missed.
      if (!seen) {
        seen = ball;
        escaped.erase(ball);
        // The ball is also the context object, so the connection ends with it, and it is made once
        // per ball, so a fall counts once.
        QObject::connect(ball, &shop::DrawBall::detectedChanged, ball, [this, ball] {
          if (ball->Detected()) ++detections;
        });
      }
      const core::Vector2 p = ball->GetRigidbodyPosition();
      // insert reports true only the first time, so a ball that stays outside for many frames adds
      // one escape.
      if (!geometry::WhereABallCanBe(QPointF(p.x, p.y), rotation) && escaped.insert(ball).second) ++f.escaped;
    }
  }
  void Frames(double seconds) {
    // Counts display frames at 60 a second, whatever the machine's time scale. Adding a half
    // rounds to the nearest frame, so 0.3 s gives 18 even if the product falls just short.
    for (int i = int(seconds * 60 + 0.5); i > 0; --i)
      Frame();
  }
  void Until(const std::function<bool()>& done, double maxSeconds, const char* what) {
    // The condition is tested before each frame, so one that already holds costs no time. With 8 s
    // it runs at most 480 frames, tests once more and then throws.
    for (int i = int(maxSeconds * 60); !done(); --i) {
      if (i <= 0) throw driver::DriveError(QStringLiteral("waited in vain for %1").arg(QString::fromLatin1(what)));
      Frame();
    }
  }
  void Answer(const char* button) {
    Until([&] { return driver.IsShown(QString::fromLatin1(button)); }, 8, button);
    Frames(0.4);
    driver.Tap(QString::fromLatin1(button));
    Frames(0.2);
  }
  // A ball that reaches the exit outside a draw fell while filling or shaking.
  void CountStrayFalls(int detectionsBefore) { f.fellWhileFillingOrShaking += detections - detectionsBefore; }

  // The free start dialog is open (or the dial leads to it): yes, then the fill.
  void NewMachine() {
    // After the last ball the free start question comes by itself; on a fresh visit the dial asks it.
    for (int i = 0; i < 2 * 60 && !driver.IsShown(QStringLiteral("dialogButton1")); ++i)
      Frame();
    if (!driver.IsShown(QStringLiteral("dialogButton1"))) driver.Tap(QStringLiteral("luckyDrawDial"));
    // Noted before the answer, so a ball that drops through during the whole fill is counted as a
    // stray.
    const int before = detections;
    Answer("dialogButton1");
    escaped.clear();
    ++f.machines;
    // A new machine first turns its roller to rest, then fills: the arrows come when it is full.
    Until([&] { return driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")); }, 20, "a full machine");
    Frames(1.0);
    CountStrayFalls(before);
  }

  void Shake() {
    static const char* buttons[] = {"luckyDrawShakeLeft", "luckyDrawShakeUp", "luckyDrawShakeRight"};
    const int before = detections;
    // One to three shakes, each on a button chosen anew.
    for (int s = 1 + int(random() % 3); s > 0; --s) {
      driver.Tap(QString::fromLatin1(buttons[random() % 3]));
      ++f.shakes;
      Frames(0.3);
    }
    // Gives loosened balls a second to reach the exit. One that falls later, during the next draw,
    // would be taken for that draw's prize.
    Frames(1.0);
    CountStrayFalls(before);
  }

  void Draw() {
    const char* arrow = random() % 2 ? "luckyDrawArrowClockwise" : "luckyDrawArrowCounterclockwise";
    const int before = detections;
    driver.Tap(QString::fromLatin1(arrow));
    const double start = engine::Time::time;
    // Ends either with a ball at the exit or with the machine finishing by itself; the unchanged
    // counter below tells the second case apart.
    Until([&] { return detections != before || !Machine().DrawInProgress(); }, 40, "a ball to fall");
    ++f.draws;
    if (detections == before) {
      // The roller gave up; the start dialog asks about a reset: no, then the dial and go on.
      ++f.timeOuts;
      Answer("dialogButton2");
      driver.Tap(QStringLiteral("luckyDrawDial"));
      Answer("dialogButton1");
      Until([&] { return driver.IsShown(QStringLiteral("luckyDrawArrowClockwise")); }, 4, "the arrows");
      return;
    }
    // Measured in game time from the tap, so runs at different time scales can be compared.
    const double seconds = engine::Time::time - start;
    f.totalSeconds += seconds;
    f.worstSeconds = std::max(f.worstSeconds, seconds);
    // The ball is presented; a second ball would reach the exit meanwhile.
    Until([&] { return !Machine().DrawInProgress(); }, 12, "the presentation");
    Frames(0.3);
    // Read only after the presentation, when a second ball has had time to arrive. If the counter
    // went from 17 to 19, the draw released two.
    if (detections - before >= 2) {
      ++f.releasedTwo;
    } else {
      ++f.releasedOne;
    }
    Answer("dialogButton1");  // the prize
    Answer("dialogButton2");  // no double ticket
    if (Machine().BallCount() == 0) {
      NewMachine();
    } else {
      WaitForArrows();
    }
  }

  // The arrows come back; a question on the way (a prize's own offer) is answered yes.
  void WaitForArrows() {
    // Three rounds of four seconds each. A question is answered only at the end of a round, so one
    // that clears by itself is left alone.
    for (int attempt = 0; attempt < 3; ++attempt) {
      for (int i = 0; i < 4 * 60; ++i) {
        if (driver.IsShown(QStringLiteral("luckyDrawArrowClockwise"))) return;
        Frame();
      }
      if (driver.IsShown(QStringLiteral("dialogButton1"))) Answer("dialogButton1");
    }
    throw driver::DriveError(QStringLiteral("waited in vain for the arrows"));
  }

  // Must stay declared before the driver: the options write the save into it during
  // initialisation, and members are destroyed in reverse, so the game is gone before the folder is
  // deleted.
  QTemporaryDir folder;
  driver::Driver driver;
  std::mt19937_64 random;
  std::set<const shop::DrawBall*> escaped;
  std::map<const shop::DrawBall*, QPointer<shop::DrawBall>> watched;
  // Only ever rises; callers note it beforehand and compare.
  int detections = 0;
  Figures f;
};

}  // namespace

namespace {

// Frames for `seconds` of game time on the rig, counting balls where none can be.
void Watch(DrawMachineRig& rig, double seconds, std::set<const shop::DrawBall*>& escaped, Figures& f) {
  // At normal speed 0.12 s takes eight frames, since seven cover only about 0.117 s. At a higher
  // time scale fewer frames, and so fewer looks, cover the same span.
  const double until = engine::Time::time + seconds - 1e-9;
  while (engine::Time::time < until) {
    rig.Frame();
    for (const shop::DrawBall* ball : rig.Balls()) {
      if (!rig.InsidePlay(ball) && escaped.insert(ball).second) ++f.escaped;
    }
  }
}

void RemoveFallen(DrawMachineRig& rig) {
  // Walks a copy, because RemoveBall erases from the list that Fallen() refers to.
  for (shop::DrawBall* ball : std::vector<shop::DrawBall*>(rig.Fallen()))
    rig.RemoveBall(ball);
}

}  // namespace

Figures RunPieceDraws(int draws, uint64_t seed) {
  core::GlobalRandom::Seed(seed);
  std::mt19937_64 random(seed);
  Figures f;
  while (f.draws < draws) {
    // Made inside the loop, so each rig is gone before the next one resets the shared clock.
    DrawMachineRig rig;
    // Plain addresses are enough here: all balls of a machine are added before the first is
    // removed, so no address is used again within this set.
    std::set<const shop::DrawBall*> escaped;
    // Every other machine at ten times speed.
    rig.SetTimeScale(f.machines % 2 == 0 ? 1 : 10);
    ++f.machines;
    rig.MoveRollerToRest();
    for (int i = 0; i < shop::DrawBallSpawnCount; ++i) {
      rig.AddBall(geometry::kSpawnPoint);
      Watch(rig, 0.12, escaped, f);
    }
    Watch(rig, 1.0, escaped, f);
    f.fellWhileFillingOrShaking += int(rig.Fallen().size());
    // Emptied after counting, because the next count takes the whole list and would include these
    // balls again.
    RemoveFallen(rig);
    int failedInARow = 0;
    // Three time-outs in a row give the machine up and a new one is filled; any release sets the
    // count back to 0.
    while (!rig.Balls().empty() && f.draws < draws && failedInARow < 3) {
      if (random() % 3 == 0) {
        for (int s = 1 + int(random() % 3); s > 0; --s) {
          rig.ShakeAll(int(random() % 3) - 1);
          ++f.shakes;
          Watch(rig, 0.3, escaped, f);
        }
        Watch(rig, 1.0, escaped, f);
        f.fellWhileFillingOrShaking += int(rig.Fallen().size());
        RemoveFallen(rig);
      }
      const auto result = rig.Draw(random() % 2 ? Direction::Clockwise : Direction::Counterclockwise);
      // Draw steps its frames without Watch, so balls outside are looked for only once, after it
      // returns.
      for (const shop::DrawBall* ball : rig.Balls()) {
        if (!rig.InsidePlay(ball) && escaped.insert(ball).second) ++f.escaped;
      }
      ++f.draws;
      if (result.timedOut) {
        ++f.timeOuts;
        ++failedInARow;
        continue;
      }
      failedInARow = 0;
      // Without a time-out at least one ball was released, so one of these two lines applies.
      if (result.released == 1) ++f.releasedOne;
      if (result.released >= 2) ++f.releasedTwo;
      f.totalSeconds += result.seconds;
      f.worstSeconds = std::max(f.worstSeconds, result.seconds);
    }
  }
  return f;
}

void TakeScreenshots(const QString& folder, const QString& name, int languageCode) {
  // Fixed speed and seed, so the pictures in each language start from the same game.
  MachineRun run(1, 1, languageCode);
  run.Pictures(folder, name);
}

Figures RunMachineDraws(int draws, double timeScale, uint64_t seed) {
  MachineRun run(timeScale, seed);
  return run.Play(draws);
}

}  // namespace drawsim
