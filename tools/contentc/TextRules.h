#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace contentc {

// What a text asks of the code that shows it: its format items and its colour tags.
struct TextShape {
  // The argument numbers the text uses, each with the codes that decide how the number is written
  // ("" for none, "n0", "D3", "usec3", ...). Plural and date codes belong to each language and are left out.
  std::map<int, std::set<std::string>> arguments;
  // The colours of its <color=...> tags, sorted.
  std::vector<std::string> colours;
  // Why the text cannot be formatted ("'}' without its '{'"), or why its tags do not pair up.
  std::optional<std::string> formatProblem;
  std::optional<std::string> tagProblem;
};

// Reads a text as the game's composite formatter and rich-text labels will.
TextShape ShapeOf(std::string_view text);

// Why the reference "\key" cannot name this key (a "#" inside it makes the game read a variant, or
// fail to read one), or nullopt when it can.
std::optional<std::string> KeyProblem(std::string_view key);

// The ways in which one language's text differs from another's in what the code must pass and the
// tags it must show: "{1} is missing", "uses {0:n0} where ko uses {0}", ... Empty when they agree.
std::vector<std::string> ShapeDifferences(const TextShape& reference, const TextShape& other,
                                          std::string_view referenceName);

}  // namespace contentc
