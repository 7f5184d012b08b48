#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include <QSize>
#include <QString>
#include <QStringList>

#include "driver/Driver.h"
#include "monkey/Services.h"
#include "monkey/StageSave.h"

class QTemporaryDir;

namespace monkey {

// Plays the real game at random, seeded, as a careless player would: taps on shown controls and on
// random points, drags, holds, back keys, typing, the game sent to the background and back, window
// resizes, time passing and restarts on the same data folder. It stops at the first fault: a logged
// warning or error (QML warnings among them), a screen from which back keys and close buttons no
// longer lead to the board, or a restart whose board differs from the save written at quit.
class Monkey {
 public:
  struct Options {
    uint64_t seed = 1;
    int64_t actions = 1'000;
    // None: a new player.
    std::optional<Stage> stage;
    // Empty: a fresh temporary folder.
    QString dataFolder;
    // Every so many actions, the way back to the board is walked.
    int homeCheckEvery = 150;
    bool showWindow = false;
    // Progress is printed every so many actions; 0 prints none.
    int progressEvery = 1'000;
  };

  explicit Monkey(Options options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Plays `actions` actions; true when no fault was found. The report goes to standard error.
  bool Run();
  // Makes `changes` scene changes (board, a side scene, board) and prints the memory in use as it
  // goes; true when nothing went wrong on the way (the figures are for the reader to judge).
  bool RunMemory(int changes);

  int64_t ActionsDone() const { return done_; }
  int Restarts() const { return restarts_; }
  const std::set<QString>& ScenesSeen() const { return scenesSeen_; }

 private:
  struct Fault {
    QString what;
  };

  void StartGame();
  void StopGame();
  driver::Driver& Drive() const { return *driver_; }

  // Actions
  void Act();
  void TapControl();
  void TapAnywhere();
  void HoldControl();
  void DragSomething();
  void BackKey();
  void TypeSomething();
  void PassTime();
  void GoToBackground();
  void Resize();
  void Restart(const QString& why);
  void VisitScene();

  // Checks
  void CheckLog();
  void CheckWayHome();
  bool AtHome() const;
  bool WalkHome(int maxSteps);
  void NoteScenes();
  void AfterQuit();

  // What is shown now, looked at once a frame: a look walks every item of the window.
  const std::vector<driver::ShownControl>& Shown() const;
  bool IsShown(const QString& name) const;
  QStringList ShownControlNames() const;
  // A shown control at random, and where a finger would touch it.
  std::optional<driver::ShownControl> RandomControl();
  QPointF CentreOf(const driver::ShownControl& control) const;
  double Uniform(double low, double high);
  int Below(int n);
  void Note(const QString& action);
  QString Trail() const;
  [[noreturn]] void Fail(const QString& what);

  Options options_;
  std::mt19937_64 random_;
  std::unique_ptr<QTemporaryDir> temporary_;
  QString dataFolder_;
  Services services_;
  std::unique_ptr<driver::Driver> driver_;
  QSize windowSize_{540, 960};
  QStringList problems_;
  std::deque<QString> lastActions_;
  std::set<QString> scenesSeen_;
  std::set<QString> controlsSeen_;
  int64_t done_ = 0;
  int restarts_ = 0;
  bool quitRequested_ = false;
  bool loggingAttached_ = false;
  mutable std::vector<driver::ShownControl> shown_;
  mutable int64_t shownFrame_ = -1;
};

}  // namespace monkey
