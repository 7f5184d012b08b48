/*
 * Resolves localised texts and writes amounts in the units of the current language. Text calls go
 * to the published font manager, with the plain text or CompositeFormat as the fallback. Number
 * calls look up the language's unit list and group the decimal digits with it, or write the number
 * in full when there is no list or the notation is off.
 */
#include "core/text/LocalizedTextUtil.h"

#include "core/text/CompositeFormat.h"
#include "core/text/FontManager.h"
#include "core/text/NumberFormat.h"
#include "core/text/TextLog.h"

namespace core::LocalizedTextUtil {

namespace {

// The rest is cut and not rounded, so the shown magnitude is never larger than the real one.
constexpr int kMaxUnits = 3;

}  // namespace

std::string Localized(std::string_view text) {
  const FontManager* fontManager = FontManager::Instance.Get();
  return fontManager ? fontManager->ToLocalizedCurrent(text) : std::string(text);
}

std::string Localized(std::string_view text, FormatArgs args) {
  if (const FontManager* fontManager = FontManager::Instance.Get()) return fontManager->ToLocalizedCurrent(text, args);
  try {
    return CompositeFormat(text, args);
  } catch (const FormatError& e) {
    qCCritical(lcKelmoText).noquote() << "Text '" +
                                             QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) +
                                             "' has format error:"
                                      << e.what();
    return std::string(text);
  }
}

std::string Localized(std::string_view text, std::initializer_list<FormatArg> args) {
  return Localized(text, FormatArgs(args.begin(), args.size()));
}

std::string Localized(const QelString& text) {
  return Localized(text.ToString());
}
std::string Localized(const QelString& text, FormatArgs args) {
  return Localized(text.ToString(), args);
}
std::string Localized(const QelString& text, std::initializer_list<FormatArg> args) {
  return Localized(text.ToString(), FormatArgs(args.begin(), args.size()));
}

std::string PostfixedForCurrency(std::string_view decimalText, const CurrencyPostfixList& list) {
  std::string out;
  // The sign is no digit: it goes first and the magnitude is grouped on its own.
  if (!decimalText.empty() && decimalText.front() == '-') {
    out += '-';
    decimalText.remove_prefix(1);
  }
  // An empty list must return here, since list.size() - 1 below would wrap around.
  if (list.empty()) return out.append(decimalText);
  int units = 0;
  bool skipZeros = false;
  bool space = false;
  const size_t length = decimalText.size();
  // The list is indexed by power of ten. With units only at 3 ("k") and 6 ("m"), 1200034 becomes
  // "1m 200k 34", and 1000000 becomes "1m": its zeros are skipped, and a group of skipped zeros
  // writes no unit either.
  for (size_t i = 0; i < length; ++i) {
    const char digit = decimalText[i];
    const size_t power = length - 1 - i;
    if (!(digit == '0' && skipZeros)) {
      if (space) out += ' ';
      out += digit;
      skipZeros = false;
      space = false;
    }
    // Powers beyond the list read its last entry, which keeps the index in range.
    const std::string_view unit = list[std::min(power, list.size() - 1)];
    if (!unit.empty() && !skipZeros) {
      out += unit;
      if (++units >= kMaxUnits) break;
      skipZeros = true;
      space = true;
    }
  }
  return out;
}

std::string Postfixed(UInt128 number, const DisplaySettings& settings) {
  const CurrencyPostfixList* list = CurrencyPostfixes::ForLanguage(settings.CurrentLanguageCode);
  if (settings.IsBigNumberNotationOn && list) return PostfixedForCurrency(number, *list);
  return number.ToString("n0");
}

std::string Postfixed(int64_t number, const DisplaySettings& settings) {
  const CurrencyPostfixList* list = CurrencyPostfixes::ForLanguage(settings.CurrentLanguageCode);
  if (settings.IsBigNumberNotationOn && list) return PostfixedForCurrency(number, *list);
  return NumberFormat::FormatInteger(number, "n0");
}

}  // namespace core::LocalizedTextUtil
