#include "shop/daily/DailyUtil.h"

namespace shop::DailyUtil {

bool GetDailyRemainTimeSpan(int64_t lastUtcTicks, core::DateTime networkUtcNow, core::TimeSpan& remainTimeSpan) {
  // A stored moment outside the calendar's range counts from its nearest end.
  const int64_t last =
      lastUtcTicks < 0 ? 0 : (lastUtcTicks > core::DateTime::kMaxTicks ? core::DateTime::kMaxTicks : lastUtcTicks);
  const int64_t midnight = last - last % core::TimeSpan::kTicksPerDay + core::TimeSpan::kTicksPerDay;
  remainTimeSpan = core::TimeSpan{midnight - networkUtcNow.ticks};
  return remainTimeSpan.ticks <= 0;
}

}  // namespace shop::DailyUtil
