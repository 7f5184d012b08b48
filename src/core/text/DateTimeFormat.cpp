/*
 * Writes date-times and time spans by walking a pattern letter by letter, where the length of a
 * run of equal letters sets the form of the field. Standard date-time codes are first turned into
 * such patterns by StandardPattern, then Custom does the writing. Spans go through SpanCustom,
 * with FormatTimeSpan adding sign, days and fraction around it for the standard forms. Both
 * walkers share the helpers for padding, fractions and quoted literals.
 */
#include "core/text/DateTimeFormat.h"

#include <array>
#include <cstdlib>

#include "core/text/FormatError.h"

namespace core::DateTimeFormat {

namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

// The width is a minimum: 7 at width 2 gives "07", while 123 at width 2 stays "123".
std::string Padded(int64_t v, int width) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<size_t>(width) - s.size(), '0');
  return s;
}

// Counts the run of the letter at i.
int RunLength(std::string_view pattern, size_t i) {
  size_t j = i;
  while (j < pattern.size() && pattern[j] == pattern[i])
    ++j;
  return static_cast<int>(j - i);
}

// Digits of the second's fraction; F drops trailing zeros.
std::string Fraction(int64_t subSecondTicks, int count, bool trim, std::string_view pattern) {
  // A tick is a ten-millionth of a second, so seven digits are all the precision there is.
  if (count > 7) throw FormatError("Format '" + std::string(pattern) + "' asks for more than seven fraction digits");
  // Padding to seven digits first keeps the leading zeros: 500,000 ticks become "0500000", so
  // three digits give "050", or "05" when trimmed. Further digits are cut off, not rounded.
  std::string digits = Padded(subSecondTicks, 7).substr(0, static_cast<size_t>(count));
  if (trim)
    while (!digits.empty() && digits.back() == '0')
      digits.pop_back();
  return digits;
}

// Appends a quoted or escaped literal; returns the index of its last character.
size_t Literal(std::string_view pattern, size_t i, std::string& out) {
  const char c = pattern[i];
  if (c == '\\') {
    if (i + 1 >= pattern.size()) throw FormatError("Format '" + std::string(pattern) + "' ends in a backslash");
    out += pattern[i + 1];
    return i + 1;
  }
  // A quoted part ends at the next quote of the same kind, so the other kind can stand inside it
  // as plain text. A backslash has no effect within quotes.
  const size_t end = pattern.find(c, i + 1);
  if (end == std::string_view::npos) throw FormatError("Format '" + std::string(pattern) + "' has an open quote");
  out += pattern.substr(i + 1, end - i - 1);
  return end;
}

// An empty result means the letter is no standard pattern, and FormatDateTime turns that into an
// error.
std::string_view StandardPattern(char letter) {
  switch (letter) {
    case 'd':
      return "MM/dd/yyyy";
    case 'D':
      return "dddd, dd MMMM yyyy";
    case 'f':
      return "dddd, dd MMMM yyyy HH:mm";
    case 'F':
    case 'U':
      return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g':
      return "MM/dd/yyyy HH:mm";
    case 'G':
      return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M':
      return "MMMM dd";
    case 'o':
    case 'O':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'r':
    case 'R':
      // GMT has to be quoted, because a bare M would write the month.
      return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's':
      return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't':
      return "HH:mm";
    case 'T':
      return "HH:mm:ss";
    case 'u':
      return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y':
      return "yyyy MMMM";
    default:
      return {};
  }
}

// Letter fields break out of the switch and reach the step at the loop's end, which skips the rest
// of their run. Literals use continue instead, as they handle one character or have already moved
// i themselves.
std::string Custom(DateTime value, std::string_view pattern) {
  const CivilTime c = value.ToCivil();
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    const int n = RunLength(pattern, i);
    switch (ch) {
      case 'y':
        // For the year 2005, "y" gives 5, "yy" gives 05 and "yyyy" gives 2005.
        out += n == 1 ? std::to_string(c.year % 100) : Padded(n == 2 ? c.year % 100 : c.year, n);
        break;
      case 'M':
        // One or two letters give the number, three the first three letters of the name, four or
        // more the full name. Months count from 1 and the name table from 0, hence the
        // subtraction.
        out += n <= 2 ? Padded(c.month, n)
                      : std::string(n == 3 ? kMonthNames[static_cast<size_t>(c.month - 1)].substr(0, 3)
                                           : kMonthNames[static_cast<size_t>(c.month - 1)]);
        break;
      case 'd':
        out += n <= 2 ? Padded(c.day, n)
                      : std::string(n == 3 ? kDayNames[static_cast<size_t>(value.DayOfWeek())].substr(0, 3)
                                           : kDayNames[static_cast<size_t>(value.DayOfWeek())]);
        break;
      case 'H':
        // A run longer than two still writes two digits, and the whole run is consumed.
        out += Padded(c.hour, std::min(n, 2));
        break;
      case 'h':
        // On the twelve-hour clock both 0 and 12 show as 12, and 13 shows as 1.
        out += Padded(c.hour % 12 == 0 ? 12 : c.hour % 12, std::min(n, 2));
        break;
      case 'm':
        out += Padded(c.minute, std::min(n, 2));
        break;
      case 's':
        out += Padded(c.second, std::min(n, 2));
        break;
      case 'f':
        out += Fraction(c.subSecondTicks, n, false, pattern);
        break;
      case 'F': {
        const std::string digits = Fraction(c.subSecondTicks, n, true, pattern);
        // When the trimmed fraction is empty, the point before it goes too: "ss.FFF" at exactly
        // seven seconds gives "07", not "07.".
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += digits;
        break;
      }
      case 't':
        out += n == 1 ? (c.hour < 12 ? "A" : "P") : (c.hour < 12 ? "AM" : "PM");
        break;
      case 'g':
        out += "A.D.";
        break;
      case 'z':
      case 'K':
        throw FormatError("Format '" + std::string(pattern) + "' asks for a time zone, which game date-times lack");
      case '\\':
      case '\'':
      case '"':
        // Literal returns the index of the last character it used, and the loop's own increment
        // steps past it.
        i = Literal(pattern, i, out);
        continue;
      case '%':
        continue;  // marks a one-letter custom pattern
      default:
        out += ch;
        continue;
    }
    i += static_cast<size_t>(n) - 1;
  }
  return out;
}

// Writes no sign; FormatTimeSpan puts one in front for the standard forms only. Days are the full
// count, while the smaller units are remainders: 26 hours give 1 day and 2 hours.
std::string SpanCustom(TimeSpan value, std::string_view pattern) {
  const int64_t t = value.ticks < 0 ? -value.ticks : value.ticks;
  const int64_t days = t / TimeSpan::kTicksPerDay;
  const int64_t hours = t / TimeSpan::kTicksPerHour % 24;
  const int64_t minutes = t / TimeSpan::kTicksPerMinute % 60;
  const int64_t seconds = t / TimeSpan::kTicksPerSecond % 60;
  const int64_t sub = t % TimeSpan::kTicksPerSecond;
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char ch = pattern[i];
    const int n = RunLength(pattern, i);
    switch (ch) {
      case 'd':
        out += Padded(days, n);
        break;
      case 'h':
      case 'H':
        out += Padded(hours, std::min(n, 2));
        break;
      case 'm':
        out += Padded(minutes, std::min(n, 2));
        break;
      case 's':
        out += Padded(seconds, std::min(n, 2));
        break;
      case 'f':
        out += Fraction(sub, n, false, pattern);
        break;
      case 'F':
        out += Fraction(sub, n, true, pattern);
        break;
      case '\\':
      case '\'':
      case '"':
        i = Literal(pattern, i, out);
        continue;
      case '%':
        continue;
      default:
        // Unlike in Custom, an unknown ASCII letter is an error here, so words in a span pattern
        // need quotes or backslashes.
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
          throw FormatError("Format '" + std::string(pattern) + "' has the letter '" + ch + "', which a span lacks");
        out += ch;
        continue;
    }
    i += static_cast<size_t>(n) - 1;
  }
  return out;
}

}  // namespace

std::string FormatDateTime(DateTime value, std::string_view code) {
  if (code.empty()) return Custom(value, StandardPattern('G'));
  // A single character is always looked up as a standard code. To get one custom field alone, put
  // '%' in front: "d" gives the whole date, "%d" just the day.
  if (code.size() == 1) {
    const std::string_view pattern = StandardPattern(code[0]);
    if (pattern.empty()) throw FormatError("Format code '" + std::string(code) + "' does not apply to a date-time");
    return Custom(value, pattern);
  }
  return Custom(value, code);
}

std::string FormatTimeSpan(TimeSpan value, std::string_view code) {
  const bool negative = value.ticks < 0;
  const int64_t t = negative ? -value.ticks : value.ticks;
  const int64_t days = t / TimeSpan::kTicksPerDay;
  const int64_t sub = t % TimeSpan::kTicksPerSecond;
  const std::string sign = negative ? "-" : "";
  // A span of 1 day, 2:03:04 and half a second gives "1.02:03:04.5000000". Zero days and a zero
  // fraction are left out.
  if (code.empty() || code == "c" || code == "t" || code == "T") {
    return sign + (days ? std::to_string(days) + "." : "") + SpanCustom(value, "hh':'mm':'ss") +
           (sub ? "." + Padded(sub, 7) : "");
  }
  // The short form has an unpadded hour and a trimmed fraction: the same span gives "1:2:03:04.5".
  if (code == "g") {
    std::string fraction = sub ? Fraction(sub, 7, true, code) : "";
    return sign + (days ? std::to_string(days) + ":" : "") + SpanCustom(value, "%h':'mm':'ss") +
           (fraction.empty() ? "" : "." + fraction);
  }
  // The long form keeps the days and all seven fraction digits even when they are zero.
  if (code == "G") return sign + std::to_string(days) + ":" + SpanCustom(value, "hh':'mm':'ss'.'fffffff");
  // Lone characters other than these six are refused, even a ':' that SpanCustom would copy as a
  // literal.
  if (code.size() == 1 && code != "d" && code != "h" && code != "m" && code != "s" && code != "f" && code != "F")
    throw FormatError("Format code '" + std::string(code) + "' does not apply to a span");
  return SpanCustom(value, code);
}

}  // namespace core::DateTimeFormat
