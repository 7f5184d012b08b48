/*
 * Lowers the angle a little every frame and, once it is past the reset angle, jumps to the
 * opposite side to start the next swing.
 */
#include "shell/behaviours/SpringCloudRotation.h"

#include "core/util/KelmoRandom.h"
#include "engine/Time.h"
#include "shell/behaviours/Motion.h"

namespace shell {

void SpringCloudRotation::Awake() {
  currentRotationSpeedDegPerSec = rotationSpeedDegPerSec;
  currentResetAngleDeg = resetAngleDeg;
}

void SpringCloudRotation::SetRotation(double degrees) {
  SetAngle(-degrees);
}

void SpringCloudRotation::Update() {
  // Turning clockwise lowers the counter-clockwise angle.
  SetAngle(angleDeg_ - engine::Time::deltaTime * currentRotationSpeedDegPerSec);
  // With a reset angle of -17, an angle of -17.1 gives 0.1 and ends the swing.
  if (motion::DeltaAngle(angleDeg_, resetAngleDeg) > 0) {
    if (verbose) {
      currentRotationSpeedDegPerSec =
          rotationSpeedDegPerSec + core::KelmoRandom::Range(-kSpeedJitterDegPerSec, kSpeedJitterDegPerSec);
      currentResetAngleDeg = resetAngleDeg - core::KelmoRandom::Range(kResetJitterMinDeg, kResetJitterMaxDeg);
    }
    // The sign flips: a width of -17 restarts at +17, and one widened by 3 degrees to -20 restarts
    // at +20.
    SetAngle(-currentResetAngleDeg);
  }
}

void SpringCloudRotation::SetAngle(double angleDeg) {
  // Kept as a local angle reads: within one turn.
  angleDeg = motion::DeltaAngle(0, angleDeg);
  if (angleDeg == angleDeg_) return;
  angleDeg_ = angleDeg;
  emit rotationChanged();
}

}  // namespace shell
