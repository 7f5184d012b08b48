#pragma once

#include "engine/Component.h"

namespace shell {

// Blinks an outline (and the pictures bound to it) for a few seconds to say "this just changed": the
// board capacity, a production line's stock or refill time. The outline and its pictures bind their
// alpha to `alpha`, which rests at 0.
class OutlineBlinker : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double blinkDuration MEMBER blinkDurationSec)
  Q_PROPERTY(double blinkSpeed MEMBER blinkSpeed)
  Q_PROPERTY(double blinkRemainTime READ BlinkRemainTime)
  Q_PROPERTY(double alpha READ Alpha NOTIFY alphaChanged)

 public:
  double blinkDurationSec = 5;
  double blinkSpeed = 5;

  double BlinkRemainTime() const { return blinkRemainTimeSec_; }
  double Alpha() const { return alpha_; }

  // Starts, or restarts, a blink of the full duration.
  Q_INVOKABLE void StartBlink();
  Q_INVOKABLE void StopBlink();
  Q_INVOKABLE void UpdateAlpha(double alpha);

 signals:
  void alphaChanged();

 protected:
  void Update() override;

 private:
  double blinkRemainTimeSec_ = 0;
  double alpha_ = 0;
};

}  // namespace shell
