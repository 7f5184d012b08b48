#pragma once

#include "engine/Component.h"

namespace shell {

// A pop-back: something sets a bigger (or smaller) scale when its number changes, and it springs back
// to 1 on game time. The item binds its scale to `scale`.
class ScaleToOne : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double scale READ Scale WRITE SetScale NOTIFY scaleChanged)
  Q_PROPERTY(double scaleVel MEMBER scaleVel)

 public:
  // Time to settle back, roughly.
  static constexpr double kSmoothTimeSec = 0.1;

  double scaleVel = 0;

  double Scale() const { return scale_; }
  // Ignored while the component is disabled.
  void SetScale(double scale);

 signals:
  void scaleChanged();

 protected:
  void Update() override;

 private:
  void Store(double scale);

  double scale_ = 1;
};

}  // namespace shell
