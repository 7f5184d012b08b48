#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/text/CurrencyPostfixes.h"
#include "core/text/DisplaySettings.h"
#include "core/text/FormatArg.h"

namespace core::LocalizedTextUtil {

// --- texts ---

// The reference resolved in the current language by the published font manager; the text itself
// while none is published.
std::string Localized(std::string_view text);
// The same, formatted with the game's codes; without a font manager, plain composite formatting (a text
// that does not format is then returned unformatted, with the error logged).
std::string Localized(std::string_view text, FormatArgs args);
std::string Localized(std::string_view text, std::initializer_list<FormatArg> args);
// Texts from the game tables, by their plain text.
std::string Localized(const QelString& text);
std::string Localized(const QelString& text, FormatArgs args);
std::string Localized(const QelString& text, std::initializer_list<FormatArg> args);
// Plain C++ texts choose the text overloads, not the masked ones.
inline std::string Localized(const char* text) {
  return Localized(std::string_view(text));
}
inline std::string Localized(const std::string& text) {
  return Localized(std::string_view(text));
}
inline std::string Localized(const char* text, FormatArgs args) {
  return Localized(std::string_view(text), args);
}
inline std::string Localized(const std::string& text, FormatArgs args) {
  return Localized(std::string_view(text), args);
}
inline std::string Localized(const char* text, std::initializer_list<FormatArg> args) {
  return Localized(std::string_view(text), args);
}
inline std::string Localized(const std::string& text, std::initializer_list<FormatArg> args) {
  return Localized(std::string_view(text), args);
}

// --- numbers ---

// A count as shown on buttons and counters: with the big-number notation on and a known language,
// grouped by the language's units ("123조 4567억 8901만", "123t 456g 789m"); otherwise in full with ","
// between groups of three.
std::string Postfixed(UInt128 number, const DisplaySettings& settings);
std::string Postfixed(int64_t number, const DisplaySettings& settings);
// Any plain integer: signed ones as 64-bit, unsigned ones as amounts.
template <std::integral T>
std::string Postfixed(T number, const DisplaySettings& settings) {
  if constexpr (std::is_signed_v<T>) {
    return Postfixed(static_cast<int64_t>(number), settings);
  } else {
    return Postfixed(UInt128(static_cast<uint64_t>(number)), settings);
  }
}
// The same with the process-wide display settings.
inline std::string Postfixed(UInt128 number) {
  return Postfixed(number, DisplaySettings::Current());
}
inline std::string Postfixed(QelUInt128 number) {
  return Postfixed(number.ToUInt128());
}
inline std::string Postfixed(QelInt number) {
  return Postfixed(int64_t{number.ToInt()}, DisplaySettings::Current());
}
inline std::string Postfixed(QelLong number) {
  return Postfixed(number.ToLong(), DisplaySettings::Current());
}
template <std::integral T>
std::string Postfixed(T number) {
  return Postfixed(number, DisplaySettings::Current());
}

// Decimal digits (with "-" in front for a negative number) grouped by the units of the list: each unit
// follows the digit at its power, zeros after a unit are dropped, and everything after the third unit is
// cut. The sign stands before the grouped magnitude.
std::string PostfixedForCurrency(std::string_view decimalText, const CurrencyPostfixList& list);
inline std::string PostfixedForCurrency(UInt128 number, const CurrencyPostfixList& list) {
  return PostfixedForCurrency(number.ToString(), list);
}
template <std::integral T>
std::string PostfixedForCurrency(T number, const CurrencyPostfixList& list) {
  return PostfixedForCurrency(std::to_string(number), list);
}

}  // namespace core::LocalizedTextUtil
