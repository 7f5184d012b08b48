/*
 * Keeps one unit table per language, built on first use and shared from then on. Build spreads a
 * short list of power and unit pairs over a list indexed by power, and ForLanguage chooses the
 * table for a language code.
 */
#include "core/text/CurrencyPostfixes.h"

#include <utility>

namespace core::CurrencyPostfixes {

namespace {

// Every power must be below size, since the write is unchecked. The entries are views that own no
// text, so units must outlive the list, as string literals do. For English, index 3 holds "k"
// while 4 and 5 stay empty.
CurrencyPostfixList Build(size_t size, std::initializer_list<std::pair<size_t, std::string_view>> units) {
  CurrencyPostfixList list(size);
  for (const auto& [power, unit] : units)
    list[power] = unit;
  return list;
}

constexpr size_t kEastAsianSize = 38;
constexpr size_t kEnglishSize = 26;

}  // namespace

const CurrencyPostfixList& Korean() {
  static const CurrencyPostfixList list =
      Build(kEastAsianSize,
            {{4, "만"}, {8, "억"}, {12, "조"}, {16, "경"}, {20, "해"}, {24, "자"}, {28, "양"}, {32, "구"}, {36, "간"}});
  return list;
}

const CurrencyPostfixList& Japanese() {
  static const CurrencyPostfixList list = Build(
      kEastAsianSize,
      {{4, "万"}, {8, "億"}, {12, "兆"}, {16, "京"}, {20, "垓"}, {24, "じょ"}, {28, "穣"}, {32, "溝"}, {36, "澗"}});
  return list;
}

const CurrencyPostfixList& Chinese() {
  static const CurrencyPostfixList list =
      Build(kEastAsianSize,
            {{4, "万"}, {8, "亿"}, {12, "兆"}, {16, "京"}, {20, "垓"}, {24, "秭"}, {28, "A"}, {32, "B"}, {36, "C"}});
  return list;
}

const CurrencyPostfixList& Taiwan() {
  static const CurrencyPostfixList list =
      Build(kEastAsianSize,
            {{4, "萬"}, {8, "億"}, {12, "兆"}, {16, "京"}, {20, "垓"}, {24, "秭"}, {28, "A"}, {32, "B"}, {36, "C"}});
  return list;
}

const CurrencyPostfixList& English() {
  static const CurrencyPostfixList list =
      Build(kEnglishSize, {{3, "k"}, {6, "m"}, {9, "g"}, {12, "t"}, {15, "p"}, {18, "e"}, {21, "z"}, {24, "y"}});
  return list;
}

// The pointer refers to a function-local static, so it stays valid between calls and the caller
// must not delete it. Callers have to handle null.
const CurrencyPostfixList* ForLanguage(KelmoLanguageCode code) {
  switch (code) {
    case KelmoLanguageCode::Ko:
      return &Korean();
    case KelmoLanguageCode::Ja:
      return &Japanese();
    case KelmoLanguageCode::Ch:
      return &Chinese();
    case KelmoLanguageCode::Tw:
      return &Taiwan();
    case KelmoLanguageCode::En:
      return &English();
    default:
      return nullptr;
  }
}

}  // namespace core::CurrencyPostfixes
