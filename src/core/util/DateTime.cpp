/*
 * Converts between ticks counted from 0001-01-01, calendar fields and the network time text.
 * FromCivil and ToCivil are the two directions of the calendar arithmetic, with std::chrono
 * handling month lengths and leap years, and the text functions are built on them. FromCivil
 * answers nullopt for fields it refuses, which ParseNetworkTimeUtc turns into MinValue, as it does
 * for malformed text.
 */
#include "core/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace core {

namespace {

namespace chr = std::chrono;

constexpr chr::sys_days kFirstDay = chr::sys_days(chr::year(1) / 1 / 1);

// Reads exactly count digits, with no sign or blanks, so 07 gives 7; out is left alone on failure.
bool ReadDigits(std::string_view text, size_t at, size_t count, int& out) {
  if (at + count > text.size()) return false;
  int v = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = v;
  return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(const CivilTime& c) {
  if (c.year < 1 || c.year > 9999) return std::nullopt;
  const chr::year_month_day ymd{chr::year(c.year), chr::month(static_cast<unsigned>(c.month)),
                                chr::day(static_cast<unsigned>(c.day))};
  // ok() knows the month's length: 29 February passes in 2024 but not in 2023.
  if (c.month < 1 || c.month > 12 || c.day < 1 || !ymd.ok()) return std::nullopt;
  if (c.hour < 0 || c.hour > 23 || c.minute < 0 || c.minute > 59 || c.second < 0 || c.second > 59) return std::nullopt;
  if (c.subSecondTicks < 0 || c.subSecondTicks >= TimeSpan::kTicksPerSecond) return std::nullopt;
  const int64_t days = (chr::sys_days(ymd) - kFirstDay).count();
  return DateTime{days * TimeSpan::kTicksPerDay + c.hour * TimeSpan::kTicksPerHour +
                  c.minute * TimeSpan::kTicksPerMinute + c.second * TimeSpan::kTicksPerSecond + c.subSecondTicks};
}

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
  return FromCivil(CivilTime{year, month, day, hour, minute, second, 0});
}

CivilTime DateTime::ToCivil() const {
  // Ticks below 0 or above kMaxTicks give the fields of the nearest end, not an error.
  const int64_t t = std::clamp<int64_t>(ticks, 0, kMaxTicks);
  const int64_t days = t / TimeSpan::kTicksPerDay;
  int64_t rest = t % TimeSpan::kTicksPerDay;
  const chr::year_month_day ymd{kFirstDay + chr::days(days)};
  CivilTime c;
  c.year = static_cast<int>(ymd.year());
  c.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  c.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  c.hour = static_cast<int>(rest / TimeSpan::kTicksPerHour);
  rest %= TimeSpan::kTicksPerHour;
  c.minute = static_cast<int>(rest / TimeSpan::kTicksPerMinute);
  rest %= TimeSpan::kTicksPerMinute;
  c.second = static_cast<int>(rest / TimeSpan::kTicksPerSecond);
  c.subSecondTicks = rest % TimeSpan::kTicksPerSecond;
  return c;
}

// Sunday is 0: day 0 gives (0 + 1) % 7 = 1, Monday, and day 6 gives 7 % 7 = 0.
int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

// Cuts off fractions of a second and converts no time zone, so the value must already be UTC for
// the Z to be true.
std::string ToNetworkTimeText(DateTime utc) {
  const CivilTime c = utc.ToCivil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02dZ", c.year, c.month, c.day, c.hour, c.minute,
                c.second);
  return buffer;
}

DateTime ParseNetworkTimeUtc(std::string_view text) {
  // yyyy-MM-ddTHH:mm:ssZ
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z')
    return DateTime::MinValue();
  CivilTime c;
  if (!ReadDigits(text, 0, 4, c.year) || !ReadDigits(text, 5, 2, c.month) || !ReadDigits(text, 8, 2, c.day) ||
      !ReadDigits(text, 11, 2, c.hour) || !ReadDigits(text, 14, 2, c.minute) || !ReadDigits(text, 17, 2, c.second))
    return DateTime::MinValue();
  // The right shape is not enough: 2023-02-30, or a second of 60, gets this far and still ends as
  // MinValue.
  return DateTime::FromCivil(c).value_or(DateTime::MinValue());
}

}  // namespace core
