#pragma once

#include <QAbstractAnimation>
#include <QAnimationDriver>

namespace engine {

// Puts QML animations on the loop's clock: they advance only when the loop steps.
class FrameAnimationDriver : public QAnimationDriver {
 public:
  void AdvanceBy(double seconds) {
    elapsedMs_ += seconds * 1000.0;
    advance();
  }
  qint64 elapsed() const override { return static_cast<qint64>(elapsedMs_); }

  // Installs the driver with a heartbeat: Qt's animation clock only follows the driver while some
  // animation runs, and an animation started after a quiet spell would leap ahead by all of it.
  void Install() {
    install();
    heartbeat_.start();
  }

 private:
  class Heartbeat : public QAbstractAnimation {
   public:
    int duration() const override { return -1; }

   protected:
    void updateCurrentTime(int) override {}
  };

  double elapsedMs_ = 0;
  Heartbeat heartbeat_;
};

}  // namespace engine
