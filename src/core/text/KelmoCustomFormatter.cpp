/*
 * Handles the game's own format codes and returns nullopt for every other code or unsuitable
 * argument, which leaves the choice of another format to the caller. The duration codes parse the
 * argument's default text and pass the result to NumberFormat, while the plural codes just compare
 * that text.
 */
#include "core/text/KelmoCustomFormatter.h"

#include <charconv>
#include <limits>

#include "core/text/NumberFormat.h"

namespace core {

namespace {

// The argument's default text read as a 64-bit integer.
int64_t WholeNumber(const FormatArg& arg, std::string_view code) {
  const std::string text = DefaultText(arg);
  int64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character it cannot read, so the end is checked too; otherwise
  // "12.5" would pass as 12.
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw FormatError("Format code '" + std::string(code) + "' needs a whole number, not '" + text + "'");
  return v;
}

}  // namespace

std::optional<std::string> KelmoCustomFormatter::Format(std::string_view code, const FormatArg& arg) const {
  const bool formattable = arg.IsFormattable();
  const bool textual = formattable || arg.IsText();
  if (code == "msec3" && formattable) {
    const float seconds = static_cast<float>(WholeNumber(arg, code)) / 1000.0f;
    return NumberFormat::FormatFloating(seconds, true, "F3");
  }
  if (code == "usec3" && formattable) {
    const int64_t usec = WholeNumber(arg, code);
    const float seconds = static_cast<float>(usec) / 1'000'000.0f;
    // Negative counts also take this branch: -500 gives -0.0005 seconds and "-2,000". Zero becomes
    // infinity instead of a division by zero and prints as "∞".
    if (usec < 1000) {
      const float perSecond = seconds == 0 ? std::numeric_limits<float>::infinity() : 1.0f / seconds;
      return NumberFormat::FormatFloating(perSecond, true, "n0");
    }
    return NumberFormat::FormatFloating(seconds, true, "F3");
  }
  if (code == "plural_s" && textual) {
    const std::string text = DefaultText(arg);
    return text == "1" || text == "1.000" ? "" : "s";
  }
  if (code == "plural_yies" && textual) return DefaultText(arg) == "1" ? "y" : "ies";
  if (code == "plural_isare" && textual) return DefaultText(arg) == "1" ? "is" : "are";
  return std::nullopt;
}

const KelmoCustomFormatter& KelmoCustomFormatter::Shared() {
  static const KelmoCustomFormatter formatter;
  return formatter;
}

}  // namespace core
