/*
 * Works out what a text demands of the code that shows it, and compares those demands between two
 * languages. One pass reads the format items and a second the colour tags, each filling its own
 * fields of the shape, so a broken format does not keep the tags from being read. Problems come
 * back as values for the caller to report. The key check stands apart: it builds a reference and
 * sees whether the parser gives the same key back.
 */
#include "TextRules.h"

#include <algorithm>

#include "core/text/TextReference.h"

namespace contentc {

namespace {

// Codes that change how a number reads: standard ones ("n0", "D3", "F1", "X"), digit patterns ("00",
// "#,##0") and the game's own "msec3" and "usec3". Plural words and date patterns are each language's own.
bool IsNumberCode(std::string_view code) {
  // An item without a code counts as a number code, so that a bare "{0}" can be told from
  // "{0:n0}".
  if (code.empty() || code == "msec3" || code == "usec3") return true;
  // A letter and at most two digits: "D3" and "X" pass, while a plural word such as "day" fails at
  // its second letter.
  if (std::string_view("CcDdEeFfGgNnPpRrXx").find(code[0]) != std::string_view::npos) {
    return code.size() <= 3 && std::all_of(code.begin() + 1, code.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return std::all_of(code.begin(), code.end(),
                     [](char c) { return std::string_view("0#.,%;").find(c) != std::string_view::npos; });
}

// Writes the codes of one argument for a message: the codes "" and "n0" of argument 0 become "{0}
// and {0:n0}".
std::string Item(int index, const std::set<std::string>& codes) {
  std::string out;
  for (const auto& code : codes) {
    if (!out.empty()) out += " and ";
    out += "{" + std::to_string(index) + (code.empty() ? "" : ":" + code) + "}";
  }
  return out;
}

// Walks the format items as the composite formatter does, without arguments.
void ReadFormat(std::string_view text, TextShape& shape) {
  const size_t n = text.size();
  size_t i = 0;
  // Reads the position when called, so the message points to where the walk stopped; for "{x}"
  // that is byte 1.
  auto broken = [&](const std::string& reason) { shape.formatProblem = reason + " at byte " + std::to_string(i); };
  auto digits = [&] {
    const size_t start = i;
    while (i < n && text[i] >= '0' && text[i] <= '9')
      ++i;
    return text.substr(start, i - start);
  };
  auto blanks = [&] {
    while (i < n && text[i] == ' ')
      ++i;
  };
  while (i < n) {
    const char c = text[i];
    if (c == '}') {
      if (i + 1 < n && text[i + 1] == '}') {
        i += 2;
        continue;
      }
      return broken("'}' without its '{' (write '}}' for a brace)");
    }
    if (c != '{') {
      ++i;
      continue;
    }
    if (i + 1 < n && text[i + 1] == '{') {
      i += 2;
      continue;
    }
    ++i;
    const std::string_view index = digits();
    // Six digits at most keep the number within the range of std::stoi below.
    if (index.empty() || index.size() > 6) return broken("'{' without an argument number (write '{{' for a brace)");
    blanks();
    if (i < n && text[i] == ',') {
      ++i;
      blanks();
      if (i < n && text[i] == '-') ++i;
      if (digits().empty()) return broken("a width expected");
      blanks();
    }
    std::string code;
    if (i < n && text[i] == ':') {
      const size_t start = ++i;
      // Stops at an opening brace as well, so "{0:n{1}" is reported as unclosed instead of taking
      // the second item into its code.
      while (i < n && text[i] != '}' && text[i] != '{')
        ++i;
      code = std::string(text.substr(start, i - start));
    }
    if (i >= n || text[i] != '}') return broken("'}' expected");
    ++i;
    // The entry is made even when the code is not kept: "{0:day}" records argument 0 with an empty
    // set, while "{0}" records it with the code "".
    auto& codes = shape.arguments[std::stoi(std::string(index))];
    if (IsNumberCode(code)) codes.insert(code);
  }
}

void ReadColourTags(std::string_view text, TextShape& shape) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  int open = 0;
  // Other tags, such as <b>, match neither branch and are passed over. Colour tags may nest, since
  // just their number is counted.
  for (size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
    if (text.substr(i, kOpen.size()) == kOpen) {
      const size_t end = text.find('>', i);
      if (end == std::string_view::npos) {
        shape.tagProblem = "a <color= tag without its '>'";
        return;
      }
      shape.colours.emplace_back(text.substr(i + kOpen.size(), end - i - kOpen.size()));
      ++open;
    } else if (text.substr(i, kClose.size()) == kClose) {
      if (open == 0) {
        shape.tagProblem = "a </color> without its <color=...>";
        return;
      }
      --open;
    }
  }
  if (open > 0) shape.tagProblem = "a <color=...> without its </color>";
  // Sorted because word order differs between languages. Repeats stay, so a colour used twice must
  // be used twice in the other text too.
  std::sort(shape.colours.begin(), shape.colours.end());
}

}  // namespace

TextShape ShapeOf(std::string_view text) {
  TextShape shape;
  ReadFormat(text, shape);
  ReadColourTags(text, shape);
  return shape;
}

std::optional<std::string> KeyProblem(std::string_view key) {
  const std::string reference = "\\" + std::string(key);
  const auto parsed = core::ParseStrRef(reference);
  if (!parsed) {
    return "the key has a '#' inside it (as in <color=#...>), so the game cannot read a reference to it; "
           "name the colour instead";
  }
  // The key must come back whole and as variant 1. If a part were split off, say as key "gold" and
  // variant 2, the message shows both.
  if (parsed->key != key || parsed->index != 1) {
    return "the key has a '#' inside it: the game reads '" + reference + "' as the key '" + parsed->key +
           "', variant " + std::to_string(parsed->index);
  }
  return std::nullopt;
}

// The problem fields are not looked at: a shape whose reading stopped early is compared by what
// was read up to there.
std::vector<std::string> ShapeDifferences(const TextShape& reference, const TextShape& other,
                                          std::string_view referenceName) {
  const std::string name(referenceName);
  std::vector<std::string> out;
  for (const auto& [index, codes] : reference.arguments) {
    // Codes are compared just when both sides have some, so a plural item agrees with any number
    // code. "{0}" against a reference's "{0:n0}" is a difference, because the bare item has the
    // code "".
    const auto it = other.arguments.find(index);
    if (it == other.arguments.end()) {
      out.push_back("{" + std::to_string(index) + "} is missing (" + name + " has it)");
    } else if (!codes.empty() && !it->second.empty() && codes != it->second) {
      out.push_back("writes " + Item(index, it->second) + " where " + name + " writes " + Item(index, codes));
    }
  }
  // The loop above sees just the reference's arguments, so extra ones in the other text need this
  // second pass.
  for (const auto& [index, codes] : other.arguments) {
    if (!reference.arguments.contains(index)) {
      out.push_back("{" + std::to_string(index) + "} is not in " + name);
    }
  }
  if (reference.colours != other.colours) {
    auto list = [](const std::vector<std::string>& colours) {
      std::string s;
      for (const auto& c : colours)
        s += (s.empty() ? "" : ", ") + c;
      return colours.empty() ? std::string("none") : s;
    };
    out.push_back("its colour tags (" + list(other.colours) + ") differ from " + name + "'s (" +
                  list(reference.colours) + ")");
  }
  return out;
}

}  // namespace contentc
