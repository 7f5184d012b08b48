#pragma once

#include <QVector3D>

namespace board {

// Critically damped smoothing of a point toward a target: fast at first, easing in without overshoot.
// `velocity` carries over between frames; smoothTimeSec is roughly the time to cover most of the way.
inline QVector3D SmoothDamp(QVector3D current, QVector3D target, QVector3D& velocity, float smoothTimeSec,
                            float deltaTimeSec) {
  if (deltaTimeSec <= 0) return current;
  const float smoothTime = smoothTimeSec < 1e-4f ? 1e-4f : smoothTimeSec;
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTimeSec;
  // A cheap, accurate stand-in for exp(-x) over the frame lengths a game sees.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const QVector3D change = current - target;
  const QVector3D temp = (velocity + omega * change) * deltaTimeSec;
  velocity = (velocity - omega * temp) * decay;
  QVector3D next = target + (change + temp) * decay;
  // Never pass the target: a long frame would otherwise overshoot and swing back.
  if (QVector3D::dotProduct(target - current, next - target) > 0) {
    next = target;
    velocity = QVector3D();
  }
  return next;
}

}  // namespace board
