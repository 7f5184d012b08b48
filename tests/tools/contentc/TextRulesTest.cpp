/*
 * Checks the rules that texts and their keys must follow, using short literal strings and no
 * files. ShapeOf reduces a text to its arguments, their format codes and its colour tags;
 * ShapeDifferences then compares two such shapes, and KeyProblem judges a key on its own. Messages
 * are part of what is tested, so rewording one can fail a test here.
 */
#include <gtest/gtest.h>

#include "TextRules.h"

using contentc::KeyProblem;
using contentc::ShapeDifferences;
using contentc::ShapeOf;

namespace {

// Joins all differences with "; " so one comparison checks both their number and wording. An empty
// result means the shapes agree. The Korean goes first, as the side the other is measured against.
std::string Differences(const char* ko, const char* other) {
  std::string out;
  for (const auto& d : ShapeDifferences(ShapeOf(ko), ShapeOf(other), "ko"))
    out += (out.empty() ? "" : "; ") + d;
  return out;
}

}  // namespace

TEST(TextRulesTest, ReadsArgumentsAndTheCodesThatChangeANumber) {
  const auto shape = ShapeOf("{0:n0}개 {1,-8} {2:usec3}초 {3:plural_s} {4:yyyy-MM-dd} {{5}} }}");
  ASSERT_FALSE(shape.formatProblem);
  EXPECT_EQ(shape.arguments.size(), 5u);  // {{5}} is a brace, not an argument
  EXPECT_EQ(shape.arguments.at(0), std::set<std::string>{"n0"});
  // The width -8 is dropped, and an argument without a code is recorded as one empty code. That
  // differs from the empty sets below, where the argument is present but has no code to compare.
  EXPECT_EQ(shape.arguments.at(1), std::set<std::string>{""});
  EXPECT_EQ(shape.arguments.at(2), std::set<std::string>{"usec3"});
  // Plural words and date patterns are each language's own.
  EXPECT_TRUE(shape.arguments.at(3).empty());
  EXPECT_TRUE(shape.arguments.at(4).empty());
}

TEST(TextRulesTest, FindsTextsTheFormatterOrTheLabelsCannotRead) {
  struct Case {
    const char* text;
    const char* formatProblem;
    const char* tagProblem;
  };
  // A null column means that problem must be absent, so a broken tag must not count as a format
  // problem, nor the reverse. The last row has neither.
  const Case cases[] = {
      {"{0", "'}' expected", nullptr},
      {"a } b", "'}' without its '{'", nullptr},
      {"{x}", "without an argument number", nullptr},
      {"{0,}", "a width expected", nullptr},
      {"<color=red>경고", nullptr, "a <color=...> without its </color>"},
      {"경고</color>", nullptr, "a </color> without its <color=...>"},
      {"<color=red경고", nullptr, "without its '>'"},
      {"<color=red>a</color> <color=green>b</color>", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    const auto shape = ShapeOf(c.text);
    EXPECT_EQ(shape.formatProblem.has_value(), c.formatProblem != nullptr) << c.text;
    // A mismatch was already reported above; this guard avoids reading an empty optional or
    // searching for a null string.
    if (c.formatProblem && shape.formatProblem) {
      EXPECT_NE(shape.formatProblem->find(c.formatProblem), std::string::npos) << *shape.formatProblem;
    }
    EXPECT_EQ(shape.tagProblem.has_value(), c.tagProblem != nullptr) << c.text;
    if (c.tagProblem && shape.tagProblem) {
      EXPECT_NE(shape.tagProblem->find(c.tagProblem), std::string::npos) << *shape.tagProblem;
    }
  }
}

TEST(TextRulesTest, ComparesALanguageWithTheKorean) {
  // Order is free, and the extra {0:plural_s} adds no code, so argument 0 still has just n0 on
  // both sides.
  EXPECT_EQ(Differences("{0:n0}개 {1}", "{1} and {0:n0} item{0:plural_s}"), "");
  // Only the colours used are compared, not which words they enclose.
  EXPECT_EQ(Differences("<color=red>{0}</color>", "{0} <color=red>!</color>"), "");
  EXPECT_EQ(Differences("{0}초 {1}", "{0} seconds"), "{1} is missing (ko has it)");
  EXPECT_EQ(Differences("{0}초", "{0} of {2}"), "{2} is not in ko");
  EXPECT_EQ(Differences("{0:n0}개", "{0} items"), "writes {0} where ko writes {0:n0}");
  EXPECT_EQ(Differences("{0:usec3}초", "{0:msec3} s"), "writes {0:msec3} where ko writes {0:usec3}");
  EXPECT_EQ(Differences("<color=red>경고</color>", "Warning"), "its colour tags (none) differ from ko's (red)");
}

// In a reference, an inner '#' separates the key from a variant number, so 순위#2 would be read as
// variant 2 of 순위.
TEST(TextRulesTest, AKeyWithAnInnerHashCannotBeNamed) {
  EXPECT_FALSE(KeyProblem("확인"));
  EXPECT_FALSE(KeyProblem("#3"));    // a '#' right after the backslash belongs to the key
  EXPECT_FALSE(KeyProblem("abc#"));  // and so does a '#' at the end
  const auto colour = KeyProblem("<color=#ff0000>경고</color>");
  ASSERT_TRUE(colour);
  EXPECT_NE(colour->find("cannot read a reference"), std::string::npos) << *colour;
  const auto variant = KeyProblem("순위#2");
  ASSERT_TRUE(variant);
  EXPECT_NE(variant->find("as the key '순위', variant 2"), std::string::npos) << *variant;
}
