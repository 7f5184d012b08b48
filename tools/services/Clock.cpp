/*
 * Tells the time as a number or as an HTTP date, and reads a UTC instant from text. HttpDate takes
 * its time from Now, so once an instant is fixed both tell that same instant and stand still.
 */
#include "Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace services {

std::optional<int64_t> Clock::ParseUnixSeconds(const std::string& text) {
  int y, mo, d, h, mi, s;
  char t, z;
  // The length refuses anything after the Z, which sscanf would ignore.
  if (text.size() != 20 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c", &y, &mo, &d, &t, &h, &mi, &s, &z) != 8 || t != 'T' ||
      z != 'Z')
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(mo)),
                                        std::chrono::day(static_cast<unsigned>(d))};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  // Whole days since 1970 plus the time of day: 1970-01-02T00:00:01Z is 1 * 86400 + 1 = 86401.
  return std::chrono::sys_days(ymd).time_since_epoch().count() * 86400LL + h * 3600 + mi * 60 + s;
}

void Clock::Now(int64_t& unixSeconds, int64_t& micros) const {
  if (fixed_) {
    unixSeconds = *fixed_;
    micros = 0;
    return;
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const int64_t us = std::chrono::duration_cast<std::chrono::microseconds>(now).count();
  unixSeconds = us / 1'000'000;
  micros = us % 1'000'000;
}

std::string Clock::HttpDate() const {
  int64_t seconds, micros;
  Now(seconds, micros);
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  // Fixed English names, as HTTP requires; strftime would follow the process's locale.
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char text[40];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d GMT", kDays[utc.tm_wday], utc.tm_mday,
                kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return text;
}

}  // namespace services
