/*
 * Computes integer formulas straight from their text and puts the results into templates. Each
 * level of the grammar is a method that calls the next tighter one, so precedence comes from the
 * call depth, and values are worked out while reading, with no tree in between. The methods share
 * one position in the text, which only moves forward. A syntax or arithmetic fault leaves as an
 * exception that quotes the formula. Template expansion cuts out what stands between braces and
 * runs it through the same evaluation.
 */
#include "Formula.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

namespace contentc {

namespace {

// Recursive descent over: sum := product (('+'|'-') product)*; product := power (('*'|'/'|'%') power)*;
// power := unary ('^' power)?; unary := '-' unary | atom; atom := number | name | '(' sum ')'.
class Parser {
 public:
  Parser(std::string_view text, const FormulaVariables& variables) : text_(text), variables_(variables) {}

  // Sum stops at the first character it cannot use, so the check for a leftover is what rejects "1
  // 2" or "2)".
  int64_t Parse() {
    const int64_t v = Sum();
    Skip();
    if (pos_ != text_.size()) Fail("unexpected '" + std::string(1, text_[pos_]) + "'");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument("formula '" + std::string(text_) + "': " + why);
  }
  void Skip() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
      ++pos_;
  }
  // Skips blanks even when the character does not match, so blanks may stand before an operator or
  // a bracket.
  bool Eat(char c) {
    Skip();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Signed overflow is undefined in C++, so a builtin forms the sum and reports it; Sub and Mul
  // work the same way.
  int64_t Add(int64_t a, int64_t b) const {
    int64_t r = 0;
    if (__builtin_add_overflow(a, b, &r)) Fail("the value overflows 64 bits");
    return r;
  }
  int64_t Sub(int64_t a, int64_t b) const {
    int64_t r = 0;
    if (__builtin_sub_overflow(a, b, &r)) Fail("the value overflows 64 bits");
    return r;
  }
  int64_t Mul(int64_t a, int64_t b) const {
    int64_t r = 0;
    if (__builtin_mul_overflow(a, b, &r)) Fail("the value overflows 64 bits");
    return r;
  }

  int64_t Sum() {
    int64_t v = Product();
    for (;;) {
      if (Eat('+')) {
        v = Add(v, Product());
      } else if (Eat('-')) {
        v = Sub(v, Product());
      } else {
        return v;
      }
    }
  }
  // Works from left to right with truncating division: "7/2*2" gives 6, "-7/2" gives -3 and "-7%2"
  // gives -1.
  int64_t Product() {
    int64_t v = Power();
    for (;;) {
      char op;
      if (Eat('*')) {
        op = '*';
      } else if (Eat('/')) {
        op = '/';
      } else if (Eat('%')) {
        op = '%';
      } else {
        return v;
      }
      const int64_t b = Power();
      if (op == '*') {
        v = Mul(v, b);
        continue;
      }
      if (b == 0) Fail("division by zero");
      // The quotient would be 2^63, one past the largest int64_t, and the remainder is undefined
      // for this pair too.
      if (v == INT64_MIN && b == -1) Fail("the value overflows 64 bits");
      v = op == '/' ? v / b : v % b;
    }
  }
  // The exponent is read by Power itself, so "2^3^2" is 2^9 = 512. The base comes from Unary, so a
  // minus binds tighter: "-2^2" is 4. An exponent of 0 gives 1.
  int64_t Power() {
    const int64_t base = Unary();
    if (!Eat('^')) return base;
    const int64_t exponent = Power();
    if (exponent < 0) Fail("a negative exponent");
    int64_t v = 1;
    for (int64_t k = 0; k < exponent; ++k) {
      v = Mul(v, base);
    }
    return v;
  }
  int64_t Unary() {
    if (Eat('-')) {
      const int64_t v = Unary();
      return Sub(0, v);
    }
    return Atom();
  }
  int64_t Atom() {
    Skip();
    if (Eat('(')) {
      const int64_t v = Sum();
      if (!Eat(')')) Fail("a missing ')'");
      return v;
    }
    const size_t start = pos_;
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      int64_t v = 0;
      while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        v = Add(Mul(v, 10), text_[pos_] - '0');
        ++pos_;
      }
      return v;
    }
    // A name cannot start with a digit, since the branch above takes it: "2x" reads as 2, and
    // Parse then rejects the x.
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
      ++pos_;
    if (start == pos_)
      Fail(pos_ < text_.size() ? "unexpected '" + std::string(1, text_[pos_]) + "'" : "a missing value");
    const std::string_view name = text_.substr(start, pos_ - start);
    auto it = variables_.find(name);
    if (it == variables_.end()) Fail("unknown name '" + std::string(name) + "'");
    return it->second;
  }

  std::string_view text_;
  const FormulaVariables& variables_;
  size_t pos_ = 0;
};

}  // namespace

int64_t EvaluateFormula(std::string_view expression, const FormulaVariables& variables) {
  return Parser(expression, variables).Parse();
}

std::string ExpandTemplate(std::string_view text, const FormulaVariables& variables) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Doubled braces are tested first, so "{{i}}" comes out as "{i}" and is not evaluated.
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    if (c == '}') throw std::invalid_argument("text '" + std::string(text) + "': a '}' without its '{'");
    if (c != '{') {
      out += c;
      continue;
    }
    const size_t close = text.find('}', i);
    if (close == std::string_view::npos) {
      throw std::invalid_argument("text '" + std::string(text) + "': a '{' without its '}'");
    }
    std::string_view inner = text.substr(i + 1, close - i - 1);
    int width = 0;
    if (const size_t colon = inner.find(':'); colon != std::string_view::npos) {
      const std::string_view format = inner.substr(colon + 1);
      if (format.size() < 2 || format[0] != 'D' || !std::isdigit(static_cast<unsigned char>(format[1]))) {
        throw std::invalid_argument("text '" + std::string(text) + "': unknown format '" + std::string(format) + "'");
      }
      width = std::stoi(std::string(format.substr(1)));
      inner = inner.substr(0, colon);
    }
    // The sign stays out of the padding: with i = -7, "{i:D3}" becomes "-007".
    const int64_t v = EvaluateFormula(inner, variables);
    std::string digits = std::to_string(v < 0 ? -v : v);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
    out += (v < 0 ? "-" : "") + digits;
    i = close;
  }
  return out;
}

}  // namespace contentc
