#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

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
// The same with the process-wide display settings.
std::string Postfixed(UInt128 number);
std::string Postfixed(QelUInt128 number);
std::string Postfixed(QelInt number);
std::string Postfixed(QelLong number);
std::string Postfixed(int32_t number);
std::string Postfixed(int64_t number);

// Decimal digits (with "-" in front for a negative number) grouped by the units of the list: each unit
// follows the digit at its power, zeros after a unit are dropped, and everything after the third unit is
// cut. The sign stands before the grouped magnitude.
std::string PostfixedForCurrency(std::string_view decimalText, const CurrencyPostfixList& list);
std::string PostfixedForCurrency(UInt128 number, const CurrencyPostfixList& list);
std::string PostfixedForCurrency(int64_t number, const CurrencyPostfixList& list);

}  // namespace core::LocalizedTextUtil
