#pragma once

#include <QVector3D>

namespace automation {

// How legends walk after a goal: a critically damped spring whose speed is capped, so that a far
// goal is approached at a steady pace and a near one eased into.
namespace Follow {

// One step of `dtSec` from `current` towards `target`; `velocity` is the caller's and carries over.
// The speed never exceeds `maxSpeed` units a second and the step never passes the target.
QVector3D SmoothDamp(QVector3D current, QVector3D target, QVector3D& velocity, float smoothTimeSec, float maxSpeed,
                     float dtSec);

}  // namespace Follow
}  // namespace automation
