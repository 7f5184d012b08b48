#pragma once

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

 private:
  double elapsedMs_ = 0;
};

}  // namespace engine
