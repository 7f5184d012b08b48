#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace core::NumberFormat {

// Number texts with the game's fixed separators: "." before decimals and "," between digit groups.
// Codes are the standard ones (a letter and an optional precision: D, E, F, G, N, R, X) or a custom
// pattern of "0", "#", ".", ",", "%", literals, quotes and up to three ";" sections. Halves round away
// from zero; a value that rounds to zero loses its sign. Throws FormatError for a code that does not
// apply to the number.

// An integer as sign and magnitude; bits (32 or 64) is the width that hexadecimal codes show.
std::string FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view code);
std::string FormatInteger(int64_t value, std::string_view code);
// A floating-point number by its exact binary value; singlePrecision picks the shortest text of a float.
std::string FormatFloating(double value, bool singlePrecision, std::string_view code);

}  // namespace core::NumberFormat
