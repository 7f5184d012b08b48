#pragma once

#include <functional>

#include <QString>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "platform/services/IPlatformShortMessage.h"

namespace shell {

// The toast: a strip that stretches in, stays a few seconds and shrinks away. A new toast replaces
// the one on screen at once; toasts are not queued. Every toast plays the error sound.
class ShortMessage : public engine::Component, public platform::IPlatformShortMessage {
  Q_OBJECT
  Q_PROPERTY(QString text READ Text NOTIFY changed)
  // The strip's object is active (stretching, shown or shrinking).
  Q_PROPERTY(bool shown READ Shown NOTIFY changed)
  // The strip's local scale; it stretches and shrinks vertically.
  Q_PROPERTY(double scaleX READ ScaleX NOTIFY changed)
  Q_PROPERTY(double scaleY READ ScaleY NOTIFY changed)
  // The warning background instead of the ordinary one.
  Q_PROPERTY(bool warning READ Warning NOTIFY changed)
  Q_PROPERTY(double visibleTime MEMBER visibleTime)
  Q_PROPERTY(double stretchTime MEMBER stretchTime)

 public:
  using engine::Component::Component;

  // Published by the scene registry; scenes without it publish the console fallback.
  static inline engine::Published<platform::IPlatformShortMessage> Instance;
  // Plays the toast's error sound; empty (the game) means the scene's sound. Tests listen here.
  static inline std::function<void()> playErrorSound;

  double visibleTime = 3;    // seconds fully shown
  double stretchTime = 0.2;  // seconds of the stretch-in and of the shrink-out

  void Show(const QString& msg, bool isError) override;
  Q_INVOKABLE void ShowText(const QString& msg, bool isError) { Show(msg, isError); }

  QString Text() const { return text_; }
  bool Shown() const { return shown_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  bool Warning() const { return warning_; }

 signals:
  void changed();

 private:
  engine::Routine ShowAnimation(QString msg);
  void SetText(const QString& text);
  void SetScale(double x, double y);

  engine::RoutineId playingAnimation_;
  QString text_;
  bool shown_ = false;
  double scaleX_ = 0;
  double scaleY_ = 0;
  bool warning_ = false;
};

// Shows a toast on the scene's strip (or the console's); nothing while no scene has published one.
void Toast(const QString& text, bool isError = false);

}  // namespace shell
