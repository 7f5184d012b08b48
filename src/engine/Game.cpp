/*
 * Builds the window, QML engine, loop and scenes, and feeds frames to the loop. Frames come either
 * from Step or, after StartRealTime, from a timer whose handler measures the wall clock, steps the
 * loop and requests a repaint. Scenes advance through the loop's frame-start hook. Minimising or
 * suspending pauses the loop and stops the timer through HoldFrames, which shares lastFrameNs_
 * with the timer handler.
 */
#include "engine/Game.h"

#include <algorithm>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "engine/Scenes.h"
#include "engine/Time.h"

namespace engine {

namespace {
constexpr double kMaxFrameSeconds = 0.1;  // a long stall counts as one slow frame, not a jump
// The shortest frame: with no explicit target the loop runs at about 120 frames a second, the most a
// desktop display commonly shows.
constexpr int kShortestFrameIntervalMs = 8;
}  // namespace

Game::Game(const Options& options) {
  // Set before the members are built, so code running during construction can find this game but
  // must not expect all its parts yet.
  current_ = this;
  // Time and input are static and would otherwise carry over from an earlier game in the same
  // process.
  Time::Reset();
  Input::Reset();
  loop_ = std::make_unique<Loop>();
  qml_ = std::make_unique<QQmlEngine>();
  qml_->setOutputWarningsToStandardError(false);
  connect(qml_.get(), &QQmlEngine::warnings, this, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& w : warnings)
      Log::Warning(w.toString());
  });
  window_ = std::make_unique<QQuickWindow>();
  window_->setTitle(QStringLiteral("Kelmo"));
  window_->resize(options.windowSize);
  window_->setColor(QColor(0xFF, 0xF4, 0xDC));
  stage_ = new QQuickItem(window_->contentItem());
  stage_->setSize(window_->size());
  // With stage_ as the context object, these connections end when the stage is destroyed.
  connect(window_.get(), &QQuickWindow::widthChanged, stage_, [this](int w) { stage_->setWidth(w); });
  connect(window_.get(), &QQuickWindow::heightChanged, stage_, [this](int h) { stage_->setHeight(h); });
  scenes_ = std::make_unique<Scenes>(qml_.get(), stage_);
  scenes_->SetSynchronousLoads(options.stepped);
  loop_->SetFrameStartHook([this] { scenes_->Step(); });
  Input::Attach(window_.get());
  window_->installEventFilter(this);
  connect(window_.get(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
    const bool minimised = state == Qt::WindowMinimized;
    loop_->SetApplicationPaused(minimised);
    HoldFrames(minimised);
  });
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationSuspended) {
      loop_->SetApplicationPaused(true);
      HoldFrames(true);
    }
    // Becoming active does not resume a minimised window; its own state change does that once it
    // is restored.
    if (state == Qt::ApplicationActive && window_->windowState() != Qt::WindowMinimized) {
      loop_->SetApplicationPaused(false);
      HoldFrames(false);
    }
  });
  if (options.showWindow) window_->show();
  loop_->InstallAnimationDriver();
}

Game::~Game() {
  if (frameTimer_) frameTimer_->stop();
  // Scenes go first so that their components are destroyed while the loop still exists.
  for (Scene* scene : scenes_->Loaded())
    delete scene->Root();
  // The scenes were given the engine and the stage, so they go before both. The loop goes last
  // because component destructors still unregister from it.
  scenes_.reset();
  window_.reset();
  qml_.reset();
  loop_.reset();
  if (current_ == this) current_ = nullptr;
}

void Game::Step(double dtSeconds) {
  loop_->Step(dtSeconds);
}

void Game::StartRealTime() {
  wallClock_.start();
  lastFrameNs_ = 0;
  frameTimer_ = new QTimer(this);
  frameTimer_->setTimerType(Qt::PreciseTimer);
  connect(frameTimer_, &QTimer::timeout, this, &Game::OnFrameTimer);
  frameTimer_->start(FrameIntervalMsFor(targetFrameRate_));
  // A pause that came before the timer existed was ignored by HoldFrames, so it is applied here.
  if (loop_->IsApplicationPaused()) frameTimer_->stop();
}

int Game::FrameIntervalMsFor(int framesPerSec) {
  if (framesPerSec <= 0) return kShortestFrameIntervalMs;
  // Whole milliseconds: a target of 60 gives 16 ms, while 200 gives 5 ms and is raised to 8.
  return std::max(kShortestFrameIntervalMs, static_cast<int>(1000 / framesPerSec));
}

void Game::SetTargetFrameRate(int framesPerSec) {
  targetFrameRate_ = framesPerSec;
  // Changing the interval does not restart a held timer; HoldFrames works it out again from the
  // stored target on return.
  if (current_ && current_->frameTimer_) current_->frameTimer_->setInterval(FrameIntervalMsFor(framesPerSec));
}

void Game::HoldFrames(bool held) {
  // Window and application signals can both ask for the same state; a repeated request changes
  // nothing.
  if (!frameTimer_ || held == !frameTimer_->isActive()) return;
  if (held) {
    frameTimer_->stop();
    return;
  }
  // The time spent in the background passes on the real-time clocks, as it did on the wall; the game
  // clock stood still, as it does in any paused frame.
  const qint64 now = wallClock_.nsecsElapsed();
  const double awaySeconds = static_cast<double>(now - lastFrameNs_) / 1e9;
  Time::realtimeSinceStartup += awaySeconds;
  Time::unscaledTime += awaySeconds;
  // Without this the next frame would measure the time away again and run at the 0.1 s cap.
  lastFrameNs_ = now;
  frameTimer_->start(FrameIntervalMsFor(targetFrameRate_));
}

void Game::OnFrameTimer() {
  const qint64 now = wallClock_.nsecsElapsed();
  // A gap of 0.25 s steps the game by 0.1 s, and the other 0.15 s is not made up later.
  const double dt = std::min(kMaxFrameSeconds, static_cast<double>(now - lastFrameNs_) / 1e9);
  lastFrameNs_ = now;
  loop_->Step(dt);
  window_->update();
}

QImage Game::Grab() {
  return window_->grabWindow();
}

bool Game::eventFilter(QObject* watched, QEvent* event) {
  // The flag lets the loop quit and the signal go out once, even if another close event arrives.
  // The event itself is passed on.
  if (watched == window_.get() && event->type() == QEvent::Close && !quitting_) {
    quitting_ = true;
    loop_->Quit();
    emit quitRequested();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace engine
