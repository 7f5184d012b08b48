#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/StrBaseData.h"

namespace core {

// The large-number units of a language, indexed by the power of ten of the digit they follow;
// an empty entry means no unit at that power.
using CurrencyPostfixList = std::vector<std::string_view>;

namespace CurrencyPostfixes {
const CurrencyPostfixList& Korean();    // 만 억 조 경 해 자 양 구 간, powers 0 to 37
const CurrencyPostfixList& Japanese();  // 万 億 兆 京 垓 じょ 穣 溝 澗
const CurrencyPostfixList& Chinese();   // 万 亿 兆 京 垓 秭 A B C
const CurrencyPostfixList& Taiwan();    // 萬 億 兆 京 垓 秭 A B C
const CurrencyPostfixList& English();   // k m g t p e z y, powers 0 to 25
// The list of a language; none for a value that is no language.
const CurrencyPostfixList* ForLanguage(KelmoLanguageCode code);
}  // namespace CurrencyPostfixes

}  // namespace core
