#pragma once

#include <string>
#include <string_view>

namespace core {

// Japanese line-breaking rules for a laid-out text: no line may start with closing punctuation, a
// small kana, the long-vowel mark or an iteration mark, and none may end with opening punctuation.
// Returns the UTF-8 text with an invisible word joiner (U+2060) on each side where a break is not
// allowed, which every text layout honours; plain ASCII is left as it is.
std::string WithKinsoku(std::string_view utf8);

// The word joiner it inserts.
inline constexpr std::string_view kWordJoiner = "\u2060";

}  // namespace core
