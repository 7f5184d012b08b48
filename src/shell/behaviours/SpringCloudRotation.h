#pragma once

#include "engine/Component.h"

namespace shell {

// A cloud that swings slowly clockwise and snaps back once it has passed its reset angle; with
// `verbose` each swing gets a slightly different speed and width. The cloud binds its rotation
// (degrees, clockwise positive as on screen) to `rotation`.
class SpringCloudRotation : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(double rotationSpeed MEMBER rotationSpeedDegPerSec)
  Q_PROPERTY(double currentRotationSpeed MEMBER currentRotationSpeedDegPerSec)
  Q_PROPERTY(bool verbose MEMBER verbose)
  Q_PROPERTY(double resetAngle MEMBER resetAngleDeg)
  Q_PROPERTY(double currentResetAngle MEMBER currentResetAngleDeg)
  Q_PROPERTY(double rotation READ Rotation WRITE SetRotation NOTIFY rotationChanged)

 public:
  // Spread of a swing's speed and extra width under `verbose`.
  static constexpr float kSpeedJitterDegPerSec = 0.2f;
  static constexpr float kResetJitterMinDeg = 0.1f, kResetJitterMaxDeg = 5;

  double rotationSpeedDegPerSec = 1;
  double currentRotationSpeedDegPerSec = 1;
  bool verbose = false;
  double resetAngleDeg = -17;
  double currentResetAngleDeg = -17;

  // Screen rotation in degrees, clockwise positive: the negated counter-clockwise angle of the rules.
  double Rotation() const { return -angleDeg_; }
  void SetRotation(double degrees);

 signals:
  void rotationChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetAngle(double angleDeg);

  // Counter-clockwise, in (-180, 180].
  double angleDeg_ = 0;
};

}  // namespace shell
