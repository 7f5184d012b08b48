#include "devtools/tester/SmoothDamp.h"

#include <algorithm>

namespace devtools {

double SmoothDamp(double current, double target, double& velocity, double smoothTimeSec, double deltaSec) {
  const double smoothTime = std::max(1e-4, smoothTimeSec);
  if (deltaSec <= 0) return current;
  // A spring with the damping that just avoids oscillation, stepped by a close fit of its exact decay.
  const double omega = 2 / smoothTime;
  const double x = omega * deltaSec;
  const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
  const double change = current - target;
  const double push = (velocity + omega * change) * deltaSec;
  velocity = (velocity - omega * push) * decay;
  double next = target + (change + push) * decay;
  // The fit can carry a large step past the target; stop there instead.
  if (target > current ? next > target : target < current && next < target) {
    next = target;
    velocity = 0;
  }
  return next;
}

QPointF SmoothDamp(QPointF current, QPointF target, QPointF& velocity, double smoothTimeSec, double deltaSec) {
  double vx = velocity.x();
  double vy = velocity.y();
  const QPointF next(SmoothDamp(current.x(), target.x(), vx, smoothTimeSec, deltaSec),
                     SmoothDamp(current.y(), target.y(), vy, smoothTimeSec, deltaSec));
  velocity = QPointF(vx, vy);
  return next;
}

}  // namespace devtools
