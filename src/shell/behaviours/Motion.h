#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The small curves that the interface behaviours share: triangle waves, angle differences, the float
// comparison the fades stop on, and the critically damped spring. Plain functions over plain numbers.
namespace shell::motion {

// v wrapped into [0, length).
inline double Repeat(double v, double length) {
  return v - std::floor(v / length) * length;
}

// A triangle wave from 0 up to `length` and back, one period every 2 × length; flat 0 for no length.
inline double PingPong(double v, double length) {
  if (!(length > 0)) return 0;
  return length - std::abs(Repeat(v, 2 * length) - length);
}

// The signed difference from `current` to `target` in degrees, within (-180, 180].
inline double DeltaAngle(double current, double target) {
  double d = Repeat(target - current, 360);
  if (d > 180) d -= 360;
  return d;
}

// 3r² − 2r³ over r clamped to [0, 1]: eases in and out.
inline double SmoothStep01(double r) {
  r = r < 0 ? 0 : (r > 1 ? 1 : r);
  return r * r * (3 - 2 * r);
}

// Whether two single-precision values are equal but for rounding: within a millionth of the larger,
// or a few steps of the smallest float near zero.
inline bool Approximately(float a, float b) {
  const float relative = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(relative, 8 * std::numeric_limits<float>::denorm_min());
}

// One step of a critically damped spring from `current` towards `target` that settles in about
// `smoothTimeSec`; `velocity` is the caller's and carries over between steps. A step of no time
// changes nothing (time scale 0 must not spin the velocity into NaN).
inline double SmoothDamp(double current, double target, double& velocity, double smoothTimeSec, double dtSec,
                         double maxSpeed = std::numeric_limits<double>::infinity()) {
  if (!(dtSec > 0)) return current;
  smoothTimeSec = std::max(0.0001, smoothTimeSec);
  const double omega = 2 / smoothTimeSec;
  const double x = omega * dtSec;
  // A close fit of exp(−x) that stays stable for long frames.
  const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
  const double maxChange = maxSpeed * smoothTimeSec;
  double change = current - target;
  change = std::clamp(change, -maxChange, maxChange);
  const double limitedTarget = current - change;
  const double pull = (velocity + omega * change) * dtSec;
  velocity = (velocity - omega * pull) * decay;
  double next = limitedTarget + (change + pull) * decay;
  // Never overshoot the real target.
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

}  // namespace shell::motion
