#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

#include "app/config/Configuration.h"

class QQuickItem;
class QQuickWindow;
class QTemporaryDir;

namespace app {
class GameSession;
}
namespace engine {
class Game;
}

namespace driver {

// A named control or a text as a person sees it. Rectangles are in window pixels.
struct ShownControl {
  QString name;
  QString type;
  QRectF rect;
};
struct ShownText {
  QString text;
  QRectF rect;
  // The item had to cut its text short (elided or clipped by its own size).
  bool truncated = false;
};

// Plays the real game on the stepped clock the way a person would. Taps, holds and drags are mouse
// events on the window at the target's centre, so Qt's own delivery decides what they hit; keys and
// typed text go through the window too. Time passes only through the driver, at 60 frames a second.
//
// Positions are window pixels, origin at the top left. At the default 540 x 960 window they equal
// the scene canvas units. Every failure (a missing object, a time-out) throws `DriveError`.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;
  // A tap keeps the finger down this long, then one frame passes after the release.
  static constexpr double kTapSeconds = 0.1;
  static constexpr double kDragSeconds = 0.3;
  static constexpr int kWaitFrames = 600;

  struct Options {
    // Empty data folder and preferences file: fresh temporary ones, removed with the driver.
    // Without a random seed, seed 1.
    app::Configuration configuration;
    bool showWindow = false;
    // With a shown window, frames are paced to the wall clock so that a person can follow.
    bool realTime = false;
    QSize windowSize{540, 960};
    QString firstScene = QStringLiteral("Splash");
  };

  explicit Driver(Options options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Loads the first scene; it appears with the next frame.
  void Start();

  app::GameSession& Session() const { return *session_; }
  engine::Game& Game() const;
  QQuickWindow& Window() const;
  QString DataFolder() const { return dataFolder_; }
  QString PreferencesFile() const { return preferencesFile_; }

  // Time
  void Frame();
  // Whole frames of 1/60 s; at least one for any positive time.
  void Advance(double seconds);
  // Steps until a shown item of that name exists and returns it.
  QQuickItem* WaitFor(const QString& name, int maxFrames = kWaitFrames);
  // Steps until `done` holds (checked before each frame); `what` names the wait in the error.
  void WaitUntil(const std::function<bool()>& done, const QString& what, int maxFrames = kWaitFrames);

  // Looking. "Shown" means visible, not fully transparent and not clipped away or outside the window.
  // Find prefers the topmost shown item of that name, then any item of that name, else null.
  QQuickItem* Find(const QString& name) const;
  bool IsShown(const QString& name) const;
  bool IsShown(const QQuickItem* item) const;
  // Every shown item in the window that `accept` takes, in paint order.
  std::vector<QQuickItem*> FindAll(const std::function<bool(QQuickItem*)>& accept) const;
  std::vector<ShownControl> VisibleControls() const;
  std::vector<ShownText> VisibleTexts() const;
  // True when some shown text contains `text`.
  bool IsTextVisible(const QString& text) const;

  // Acting on shown items by name, or on window positions.
  void Tap(const QString& name);
  void TapAt(QPointF position);
  void Hold(const QString& name, double seconds);
  void HoldAt(QPointF position, double seconds);
  void Drag(const QString& fromName, const QString& toName, double seconds = kDragSeconds);
  void DragAt(QPointF from, QPointF to, double seconds = kDragSeconds);
  // The centre of the topmost shown item of that name, where a tap would land.
  QPointF CentreOf(const QString& name) const;

  // Presses and releases a key (one frame each), e.g. Qt::Key_Escape.
  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Commits text to the focused text field as an input method does (any script, any language).
  void Type(const QString& text);

  // Renders the window and writes a PNG, making folders as needed.
  void Screenshot(const QString& path);

 private:
  void Press(QPointF position);
  void MoveTo(QPointF position);
  void Release(QPointF position);
  void CheckInWindow(QPointF position) const;
  QQuickItem* Tappable(const QString& name) const;
  // Lays out positioners and layouts as a rendered frame would before anything reads geometry.
  void Settle() const;
  int MouseDelayMs();

  std::unique_ptr<QTemporaryDir> temporary_;
  QString dataFolder_;
  QString preferencesFile_;
  bool realTime_ = false;
  std::unique_ptr<app::GameSession> session_;
  mutable bool settled_ = false;
  double lastMouseEventTime_ = 0;
};

}  // namespace driver
