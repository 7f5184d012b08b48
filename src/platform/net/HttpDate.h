#pragma once

#include <optional>
#include <string_view>

#include "core/util/DateTime.h"

namespace platform {

// Reads the date of an HTTP "Date" header, UTC: the preferred form "Sun, 06 Nov 1994 08:49:37 GMT" and
// the two obsolete ones that servers may still send ("Sunday, 06-Nov-94 08:49:37 GMT" and
// "Sun Nov  6 08:49:37 1994"). Nothing for any other text.
std::optional<core::DateTime> ParseHttpDate(std::string_view text);

}  // namespace platform
