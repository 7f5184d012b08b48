#pragma once

#include <string>
#include <string_view>

#include "core/util/DateTime.h"

namespace core::DateTimeFormat {

// Date-time texts with English names, "/" between date parts and ":" between time parts.
// Custom patterns use y, M, d, H, h, m, s, f, F, t, quotes and backslash; other characters are literal.
// One letter alone is a standard pattern: d D f F g G m M o O r R s t T u U y Y. The date-times carry no
// time zone, so the zone letters z and K raise FormatError, as does an unknown standard letter.
std::string FormatDateTime(DateTime value, std::string_view code);

// A span with d, h (or H), m, s, f and F for its days and its hour, minute and second within the day;
// other letters raise FormatError; other characters are literal. Custom patterns show the magnitude.
// Standard: "c" (the default, [-][d.]hh:mm:ss[.fffffff]), "g" and "G".
std::string FormatTimeSpan(TimeSpan value, std::string_view code);

}  // namespace core::DateTimeFormat
