#pragma once

#include <QtCore/QDateTime>

namespace platform {

// The first firing of the daily notification at `localHours`:00:00, in the zone of `localNow`.
// Android: today while the current hour is still before it, else tomorrow.
QDateTime FirstDailyFiringByHour(const QDateTime& localNow, int localHours);
// iOS: today unless that moment has passed, else tomorrow.
QDateTime FirstDailyFiringByMoment(const QDateTime& localNow, int localHours);

}  // namespace platform
