/*
 * Reads an HTTP date in any of three layouts and gives nothing for other text. ParseHttpDate
 * splits the text at spaces and tells the layouts apart by word count and weekday; small readers
 * then check each field, and Build joins them into a DateTime. Names and GMT must match in case.
 * The weekday only has to be a known name: it isn't compared with the date.
 */
#include "platform/net/HttpDate.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace platform {

namespace {

constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> kDays = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                       "Friday", "Saturday", "Sunday"};

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ')
      ++i;
    const size_t start = i;
    while (i < text.size() && text[i] != ' ')
      ++i;
    // Runs of spaces yield no empty words, so ParseHttpDate can call back() on a word, and a day
    // padded with a space still counts as one word.
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

std::optional<int> Number(std::string_view digits, size_t minCount, size_t maxCount) {
  // The width limit, at most four digits for the callers here, also keeps v from overflowing.
  // Signs and blanks fail the digit test.
  if (digits.size() < minCount || digits.size() > maxCount) return std::nullopt;
  int v = 0;
  for (char c : digits) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

std::optional<int> Month(std::string_view name) {
  for (size_t i = 0; i < kMonths.size(); ++i)
    if (kMonths[i] == name) return static_cast<int>(i) + 1;
  return std::nullopt;
}

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view word) {
  for (std::string_view n : names)
    if (n == word) return true;
  return false;
}

// "HH:MM:SS".
bool ReadClock(std::string_view text, core::CivilTime& c) {
  // Only the form is checked here; the values go on to FromCivil through Build.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return false;
  const auto h = Number(text.substr(0, 2), 2, 2), m = Number(text.substr(3, 2), 2, 2),
             s = Number(text.substr(6, 2), 2, 2);
  if (!h || !m || !s) return false;
  c.hour = *h;
  c.minute = *m;
  c.second = *s;
  return true;
}

std::optional<core::DateTime> Build(int year, std::optional<int> month, std::optional<int> day, core::CivilTime c) {
  // Callers pass month and day unchecked, so a bad one of either ends here.
  if (!month || !day) return std::nullopt;
  c.year = year;
  c.month = *month;
  c.day = *day;
  return core::DateTime::FromCivil(c);
}

}  // namespace

std::optional<core::DateTime> ParseHttpDate(std::string_view text) {
  const std::vector<std::string_view> w = Words(text);
  core::CivilTime c;
  // Sun, 06 Nov 1994 08:49:37 GMT
  if (w.size() == 6 && w[0].size() == 4 && w[0].back() == ',' && OneOf(kDays, w[0].substr(0, 3)) && w[5] == "GMT") {
    const auto year = Number(w[3], 4, 4);
    // Once a layout has matched, a bad field ends the parse, as no other layout has the same word
    // count.
    if (!year || !ReadClock(w[4], c)) return std::nullopt;
    return Build(*year, Month(w[2]), Number(w[1], 2, 2), c);
  }
  // Sunday, 06-Nov-94 08:49:37 GMT: a two-digit year below 70 is of this century.
  if (w.size() == 4 && w[0].back() == ',' && OneOf(kLongDays, w[0].substr(0, w[0].size() - 1)) && w[3] == "GMT") {
    const std::string_view d = w[1];
    // Nine characters with dashes at 2 and 6 fix the fields: day at 0, month name at 3, year at 7.
    if (d.size() != 9 || d[2] != '-' || d[6] != '-' || !ReadClock(w[2], c)) return std::nullopt;
    const auto year = Number(d.substr(7, 2), 2, 2);
    if (!year) return std::nullopt;
    // So 69 becomes 2069, while 70 becomes 1970 and 94 becomes 1994.
    return Build(*year < 70 ? 2000 + *year : 1900 + *year, Month(d.substr(3, 3)), Number(d.substr(0, 2), 2, 2), c);
  }
  // Sun Nov  6 08:49:37 1994
  if (w.size() == 5 && OneOf(kDays, w[0])) {
    const auto year = Number(w[4], 4, 4);
    if (!year || !ReadClock(w[3], c)) return std::nullopt;
    // This layout has no leading zero on the day, so one digit is enough here, where the other two
    // need both.
    return Build(*year, Month(w[1]), Number(w[2], 1, 2), c);
  }
  return std::nullopt;
}

}  // namespace platform
