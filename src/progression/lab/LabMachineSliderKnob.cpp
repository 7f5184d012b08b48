/*
 * Eases the knob's height to its target, carrying the velocity over between frames.
 */
#include "progression/lab/LabMachineSliderKnob.h"

#include <cmath>

#include <QVector3D>

#include "board/effects/SmoothDamp.h"
#include "engine/Time.h"

namespace progression {

void LabMachineSliderKnob::Update() {
  if (yCurrent == yTarget) return;
  // SmoothDamp works on vectors, so the height travels in y and the updated velocity is read back
  // afterwards.
  QVector3D velocity(0, static_cast<float>(yVelocity), 0);
  const QVector3D next =
      board::SmoothDamp(QVector3D(0, static_cast<float>(yCurrent), 0), QVector3D(0, static_cast<float>(yTarget), 0),
                        velocity, static_cast<float>(smoothTime), static_cast<float>(engine::Time::deltaTime));
  // Snapping makes the equality test above end the motion.
  yCurrent = std::abs(next.y() - yTarget) < 0.01 ? yTarget : next.y();
  yVelocity = velocity.y();
  emit moved();
}

}  // namespace progression
