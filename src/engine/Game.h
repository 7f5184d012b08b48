#pragma once

#include <memory>

#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QSize>

class QQmlEngine;
class QQuickWindow;
class QQuickItem;
class QTimer;

namespace engine {

class Loop;
class Scenes;

// Hosts the game: one window, one QML engine, the loop and the scenes. The real game steps the loop
// from a frame timer with the wall clock; tests and the drive tool call `Step` by hand.
class Game : public QObject {
  Q_OBJECT
 public:
  struct Options {
    QSize windowSize{540, 960};
    bool showWindow = true;
    // Stepped by hand (tests, the drive tool) rather than by the wall clock.
    bool stepped = false;
  };

  explicit Game(const Options& options);
  ~Game() override;
  static Game* Current() { return current_; }

  QQmlEngine& Qml() const { return *qml_; }
  QQuickWindow& Window() const { return *window_; }
  QQuickItem& Stage() const { return *stage_; }
  Loop& GetLoop() const { return *loop_; }
  Scenes& GetScenes() const { return *scenes_; }

  // One frame of `dtSeconds`.
  void Step(double dtSeconds);
  // Steps with the wall clock from now on, at the target frame rate, until the window closes. While the
  // window is minimised or the application suspended, no frame is stepped or drawn at all.
  void StartRealTime();

  // Frames a second the real-time loop aims at; -1 asks for no explicit target, which here means as
  // often as the frame timer's shortest interval allows. Kept across games; a running loop follows at once.
  static void SetTargetFrameRate(int framesPerSec);
  static int TargetFrameRate() { return targetFrameRate_; }
  // The frame timer's interval for a target.
  static int FrameIntervalMsFor(int framesPerSec);
  // Renders the window now and returns the picture.
  QImage Grab();

 signals:
  void quitRequested();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void OnFrameTimer();
  // Stops the real-time frames in the background and starts them again on return.
  void HoldFrames(bool held);

  static inline Game* current_ = nullptr;
  static inline int targetFrameRate_ = 60;
  std::unique_ptr<Loop> loop_;
  std::unique_ptr<QQmlEngine> qml_;
  std::unique_ptr<QQuickWindow> window_;
  QQuickItem* stage_ = nullptr;
  std::unique_ptr<Scenes> scenes_;
  QTimer* frameTimer_ = nullptr;
  QElapsedTimer wallClock_;
  qint64 lastFrameNs_ = 0;
  bool quitting_ = false;
};

}  // namespace engine
