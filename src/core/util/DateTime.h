#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// A length of time in ticks of 100 ns; negative spans run backwards.
struct TimeSpan {
  int64_t ticks = 0;

  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  static constexpr TimeSpan FromMilliseconds(int64_t ms) { return {ms * kTicksPerMillisecond}; }
  static constexpr TimeSpan FromSeconds(int64_t sec) { return {sec * kTicksPerSecond}; }
  static constexpr TimeSpan FromMicroseconds(int64_t usec) { return {usec * 10}; }

  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

// The calendar fields of a date-time.
struct CivilTime {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int64_t subSecondTicks = 0;  // 0 .. 9,999,999
};

// A date-time as ticks of 100 ns since 0001-01-01 00:00:00 of the proleptic Gregorian calendar.
// It carries no time zone: the name of the field or function that holds one says UTC or local.
struct DateTime {
  int64_t ticks = 0;

  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  static constexpr DateTime MinValue() { return {0}; }
  static constexpr DateTime MaxValue() { return {kMaxTicks}; }
  // Nullopt when a field is out of range or the date is past 9999-12-31.
  static std::optional<DateTime> FromCivil(const CivilTime& civil);
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static constexpr DateTime FromUnixMilliseconds(int64_t ms) {
    return {kUnixEpochTicks + ms * TimeSpan::kTicksPerMillisecond};
  }

  CivilTime ToCivil() const;
  // Day of the week, 0 for Sunday.
  int DayOfWeek() const;
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  friend constexpr auto operator<=>(DateTime, DateTime) = default;  // NOLINT(modernize-use-nullptr)
  friend constexpr DateTime operator+(DateTime a, TimeSpan b) { return {a.ticks + b.ticks}; }
  friend constexpr DateTime operator-(DateTime a, TimeSpan b) { return {a.ticks - b.ticks}; }
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
};

// The text form that the network clock and serialised date-times share: "yyyy-MM-ddTHH:mm:ssZ", UTC,
// whole seconds (the fraction is dropped).
std::string ToNetworkTimeText(DateTime utc);
// Reads exactly that form; the date-time minimum for any other text, the empty one included.
DateTime ParseNetworkTimeUtc(std::string_view text);

}  // namespace core
