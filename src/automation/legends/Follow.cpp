/*
 * Moves a point one frame along a damped spring, keeping no state but the caller's velocity.
 */
#include "automation/legends/Follow.h"

#include <algorithm>

namespace automation::Follow {

QVector3D SmoothDamp(QVector3D current, QVector3D target, QVector3D& velocity, float smoothTimeSec, float maxSpeed,
                     float dtSec) {
  // A zero, negative or NaN step leaves both point and velocity as they were.
  if (!(dtSec > 0)) return current;
  const float smoothTime = std::max(0.0001f, smoothTimeSec);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dtSec;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  // The spring pulls from no farther than the speed cap allows over its settling time.
  QVector3D change = current - target;
  const float maxChange = std::max(0.0f, maxSpeed) * smoothTime;
  if (change.lengthSquared() > maxChange * maxChange) change = change.normalized() * maxChange;
  const QVector3D pulledTarget = current - change;
  const QVector3D temp = (velocity + omega * change) * dtSec;
  velocity = (velocity - omega * temp) * decay;
  QVector3D next = pulledTarget + (change + temp) * decay;
  // A positive product means the step went past the target. From 0 towards 10 with next at 11 it
  // is 10 * 1, so the point lands on 10 and stops.
  if (QVector3D::dotProduct(target - current, next - target) > 0) {
    next = target;
    velocity = QVector3D();
  }
  return next;
}

}  // namespace automation::Follow
