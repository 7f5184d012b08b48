#pragma once

#include <QPointF>

namespace devtools {

// Critically damped smoothing towards a target, frame by frame: quick at first, easing in without
// overshoot. `velocity` carries over between frames; `smoothTimeSec` is about the time to get there.
double SmoothDamp(double current, double target, double& velocity, double smoothTimeSec, double deltaSec);
QPointF SmoothDamp(QPointF current, QPointF target, QPointF& velocity, double smoothTimeSec, double deltaSec);

}  // namespace devtools
