#pragma once

#include <algorithm>
#include <functional>

#include <QtCore/QPointer>

#include "engine/Component.h"

namespace platform {

// The full-screen view on which the local ad network plays its stand-in video: a short cartoon of
// our own with a countdown. Watched to the end it reports the reward; the close button (or the back
// key, which it takes while it plays) ends it at any moment. Game time stands still under an ad, so
// it runs on unscaled time and drives its own motion through `playedSec`. LocalAdOverlay.qml draws it.
class LocalAdScreen : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool playing READ Playing NOTIFY playingChanged)
  Q_PROPERTY(double playedSec READ PlayedSec NOTIFY progressChanged)
  Q_PROPERTY(double progress READ Progress NOTIFY progressChanged)
  Q_PROPERTY(int secondsLeft READ SecondsLeft NOTIFY progressChanged)
  Q_PROPERTY(bool rewardEarned READ RewardEarned NOTIFY progressChanged)
  // The line under the video: the countdown, then that the reward is earned.
  Q_PROPERTY(QString statusText READ StatusText NOTIFY progressChanged)

 public:
  using engine::Component::Component;
  ~LocalAdScreen() override;

  // The screen of the running scene; null without one.
  static LocalAdScreen* Current();

  // Starts a video of `seconds`. When `pays`, watching to the end calls onEarned once; otherwise the
  // video stalls half-way. Closing calls onClosed once, whenever it happens.
  void Play(double seconds, bool pays, std::function<void()> onEarned, std::function<void()> onClosed);
  Q_INVOKABLE void Close();

  bool Playing() const { return playing_; }
  double PlayedSec() const { return playedSec_; }
  double Progress() const { return lengthSec_ > 0 ? std::min(1.0, playedSec_ / lengthSec_) : 1.0; }
  int SecondsLeft() const;
  bool RewardEarned() const { return earned_; }
  QString StatusText() const;

 signals:
  void playingChanged();
  void progressChanged();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline QPointer<LocalAdScreen> current_;
  bool playing_ = false;
  bool pays_ = false;
  bool earned_ = false;
  double lengthSec_ = 0;
  double playedSec_ = 0;
  std::function<void()> onEarned_;
  std::function<void()> onClosed_;
};

}  // namespace platform
