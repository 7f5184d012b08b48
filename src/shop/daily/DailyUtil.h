#pragma once

#include <cstdint>

#include "core/util/DateTime.h"

namespace shop {

// The one rule of "available again tomorrow": a new day begins at 00:00:00 UTC, whatever the device's
// time zone, and is measured on the trusted clock only.
namespace DailyUtil {

// True once the first UTC midnight after `lastUtcTicks` has passed by `networkUtcNow`; `remainTimeSpan`
// is the time until that midnight (zero or negative when true). A clock that has not answered reads as
// the date-time minimum, which leaves at least a day to wait.
bool GetDailyRemainTimeSpan(int64_t lastUtcTicks, core::DateTime networkUtcNow, core::TimeSpan& remainTimeSpan);

}  // namespace DailyUtil

}  // namespace shop
