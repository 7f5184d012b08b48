/*
 * Writes integers and floating-point values as text under standard codes such as "F2" and custom
 * patterns such as "#,##0.0". Values become a Decimal, a digit string with a decimal exponent, so
 * rounding, scaling and grouping work on digits and not in binary arithmetic. ParseStandard picks
 * the path: standard codes go to CommonStandard and then to a switch for letters that depend on
 * the kind of number, and the rest go through Tokenize and FormatCustom. Rounding must come before
 * the digits are laid out, because a carry can add a digit and a small value can become zero.
 */
#include "core/text/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/text/FormatError.h"

namespace core::NumberFormat {

namespace {

// Larger precisions raise FormatError in ParseStandard, which bounds the zero padding a standard
// code can ask for.
constexpr int kMaxPrecision = 99;

// A decimal number: value = 0.digits × 10^exponent, so exponent counts the digits before the point.
struct Decimal {
  // May stay set when the value is zero or has been rounded to zero; Sign ignores it then.
  bool negative = false;
  std::string digits;  // significant digits, no leading or trailing zeros; empty for zero
  // 1234.5 is "12345" with exponent 4, and 0.00025 is "25" with exponent -3.
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
};

// Restores the form the other helpers rely on after parsing or rounding. Each leading zero removed
// lowers the exponent: "0025" with exponent 1, as read from "0.025", becomes "25" with exponent
// -1. Trailing zeros go without a change to the exponent.
void Normalize(Decimal& d) {
  const size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  d.digits.erase(0, lead);
  d.exponent -= static_cast<int>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal d{negative, std::to_string(magnitude), 0};
  // Taken before the zeros are stripped, so 1200 becomes "12" with exponent 4.
  d.exponent = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// Splits "[-]digits[.digits]" or "[-]d[.ddd]e±x" as written by std::to_chars.
Decimal FromCharsText(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  int scientificExponent = 0;
  bool scientific = false;
  if (const size_t e = text.find('e'); e != std::string_view::npos) {
    // std::from_chars does not accept a leading plus, so it is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), scientificExponent);
    text = text.substr(0, e);
    scientific = true;
  }
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  d.digits = std::string(whole);
  if (point != std::string_view::npos) d.digits += text.substr(point + 1);
  // Scientific text has one digit before the point, hence the extra one: "2.5e-04" gives "25" with
  // exponent -3.
  d.exponent = scientific ? scientificExponent + 1 : static_cast<int>(whole.size());
  Normalize(d);
  return d;
}

// Every digit of the binary value.
Decimal ExactDecimal(double v) {
  // 1100 decimals cover the smallest double, which needs 1074, and the largest has 309 digits
  // before the point, so the text always fits in 1600 characters. The buffer is reused by later
  // calls on the thread; FromCharsText copies the digits out first.
  static thread_local std::vector<char> buffer(1600);
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::fixed, 1100);
  return FromCharsText(std::string_view(buffer.data(), static_cast<size_t>(result.ptr - buffer.data())));
}

// The fewest digits that read back as the same double, or float.
Decimal ShortestDecimal(double v, bool singlePrecision) {
  char buffer[64];
  // The cast to float matters: the float 0.1 widened to double would need many more digits than
  // "0.1" to read back.
  const auto result = singlePrecision ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v),
                                                      std::chars_format::scientific)
                                      : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
  return FromCharsText(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)));
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The value is below a tenth of the last kept place, so it rounds to zero.
  if (keep < 0) {
    d.digits.clear();
    Normalize(d);
    return;
  }
  // One digit is enough to decide, as half goes away from zero. On exact digits 0.125 to two
  // decimals gives 0.13, while 2.675 gives 2.67 because its binary value lies just below the half.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
      d.digits[static_cast<size_t>(i--)] = '0';
    // The carry ran through every kept digit: "9996" with exponent 1 (9.996) cut to three digits
    // becomes "1000" with exponent 2, which is 10. With keep 0 the inserted 1 is the only digit,
    // so 0.6 becomes 1.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  Normalize(d);
}

void RoundToFraction(Decimal& d, int fractionDigits) {
  // Significant digits to keep are those before the point plus the decimals: 1234.567 to two
  // decimals keeps 4 + 2 and gives 1234.57.
  if (!d.IsZero()) RoundDigits(d, d.exponent + fractionDigits);
}

std::string IntegerDigits(const Decimal& d) {
  // Values below one give an empty text, and each caller decides whether to show a "0". Otherwise
  // zeros fill up to the point, so "12" with exponent 4 gives "1200".
  if (d.exponent <= 0) return {};
  std::string out =
      d.digits.substr(0, static_cast<size_t>(std::min<int>(d.exponent, static_cast<int>(d.digits.size()))));
  out.append(static_cast<size_t>(d.exponent) - out.size(), '0');
  return out;
}

char FractionDigit(const Decimal& d, int i) {
  // Index 0 is the first decimal. Positions outside the stored digits are zeros: 0.025 has
  // exponent -1, so its first decimal falls at -1 and reads '0', and the next reads '2'.
  const int index = d.exponent + i;
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

std::string Sign(const Decimal& d) {
  // Called after rounding, this keeps a minus off a value that became zero: -0.001 with "F2" is
  // "0.00".
  return d.negative && !d.IsZero() ? "-" : "";
}

std::string Fixed(Decimal d, int precision, bool grouping) {
  RoundToFraction(d, precision);
  std::string whole = IntegerDigits(d);
  if (whole.empty()) whole = "0";
  std::string out = Sign(d) + (grouping ? Grouped(whole) : whole);
  if (precision > 0) {
    out += '.';
    for (int i = 0; i < precision; ++i)
      out += FractionDigit(d, i);
  }
  return out;
}

std::string ExponentText(int exponent, char letter, int minDigits) {
  std::string digits = std::to_string(std::abs(exponent));
  if (static_cast<int>(digits.size()) < minDigits)
    digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
  return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

std::string Scientific(Decimal d, int precision, char letter) {
  // One digit stands before the point, so precision + 1 are kept: 12345 with "E2" gives
  // "1.23E+004".
  RoundDigits(d, precision + 1);
  std::string out = Sign(d);
  out += d.IsZero() ? '0' : d.digits[0];
  if (precision > 0) {
    out += '.';
    for (int i = 1; i <= precision; ++i)
      out += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
  }
  return out + ExponentText(d.IsZero() ? 0 : d.exponent - 1, letter, 3);
}

// Fixed notation while the power of ten lies in (-5, threshold), else scientific; no trailing zeros.
std::string General(const Decimal& d, int threshold, char letter) {
  if (d.IsZero()) return "0";
  const int exponent = d.exponent - 1;
  std::string out = Sign(d);
  if (exponent > -5 && exponent < threshold) {
    const std::string whole = IntegerDigits(d);
    out += whole.empty() ? "0" : whole;
    if (static_cast<int>(d.digits.size()) > d.exponent) {
      out += '.';
      // Zeros between the point and the first digit: 0.00012 has exponent -3, so three zeros
      // precede "12".
      if (d.exponent < 0) out.append(static_cast<size_t>(-d.exponent), '0');
      out += d.digits.substr(static_cast<size_t>(std::max(d.exponent, 0)));
    }
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) out += '.' + d.digits.substr(1);
  return out + ExponentText(exponent, letter, 2);
}

struct Standard {
  char letter;
  std::optional<int> precision;
};

// A standard code is one letter and up to nine digits; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view code) {
  // At most nine digits follow the letter, so the number parsed below fits in an int.
  if (code.empty() || code.size() > 10) return std::nullopt;
  const char letter = code[0];
  // Any single letter counts as standard, so an unknown one ends in Unsupported and is not printed
  // as a literal.
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  for (size_t i = 1; i < code.size(); ++i)
    if (code[i] < '0' || code[i] > '9') return std::nullopt;
  Standard s{letter, std::nullopt};
  if (code.size() > 1) {
    int p = 0;
    std::from_chars(code.data() + 1, code.data() + code.size(), p);
    if (p > kMaxPrecision) throw FormatError("Format code '" + std::string(code) + "' asks for more than 99 digits");
    s.precision = p;
  }
  return s;
}

[[noreturn]] void Unsupported(std::string_view code, std::string_view kind) {
  throw FormatError("Format code '" + std::string(code) + "' does not apply to " + std::string(kind));
}

// Codes that read integers and floating-point numbers alike.
std::optional<std::string> CommonStandard(const Decimal& d, const Standard& s) {
  switch (s.letter) {
    case 'F':
    case 'f':
      return Fixed(d, s.precision.value_or(2), false);
    case 'N':
    case 'n':
      return Fixed(d, s.precision.value_or(2), true);
    case 'E':
    case 'e':
      return Scientific(d, s.precision.value_or(6), s.letter);
    default:
      return std::nullopt;
  }
}

// --- custom patterns ---

struct Token {
  enum Kind { Literal, Zero, Hash, Point, Comma, Percent } kind;
  std::string text;  // for literals
};

// Splits a pattern at its semicolons into one to three token lists; the first list exists even for
// an empty pattern. Quoted or escaped characters become literals, so they never count as
// placeholders or separators.
std::vector<std::vector<Token>> Tokenize(std::string_view pattern) {
  std::vector<std::vector<Token>> sections(1);
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    auto& tokens = sections.back();
    switch (c) {
      case '0':
        tokens.push_back({Token::Zero, {}});
        break;
      case '#':
        tokens.push_back({Token::Hash, {}});
        break;
      case '.':
        tokens.push_back({Token::Point, {}});
        break;
      case ',':
        tokens.push_back({Token::Comma, {}});
        break;
      case '%':
        tokens.push_back({Token::Percent, {}});
        break;
      case ';':
        if (sections.size() == 3)
          throw FormatError("Format '" + std::string(pattern) + "' has more than three sections");
        sections.emplace_back();
        break;
      case '\\':
        // A backslash at the very end has nothing to escape and is dropped.
        if (i + 1 < pattern.size()) tokens.push_back({Token::Literal, std::string(1, pattern[++i])});
        break;
      case '\'':
      case '"': {
        const size_t end = pattern.find(c, i + 1);
        if (end == std::string_view::npos) throw FormatError("Format '" + std::string(pattern) + "' has an open quote");
        // An empty pair of quotes still adds a token, so a section holding just that is not empty
        // and prints nothing, whereas a truly empty section falls back to the first.
        tokens.push_back({Token::Literal, std::string(pattern.substr(i + 1, end - i - 1))});
        i = end;
        break;
      }
      case 'E':
      case 'e':
        if (i + 1 < pattern.size() && (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-'))
          throw FormatError("Format '" + std::string(pattern) + "': exponents in patterns are not supported");
        [[fallthrough]];
      default:
        tokens.push_back({Token::Literal, std::string(1, c)});
    }
  }
  return sections;
}

// Works in two passes over the chosen section. The first counts placeholders, commas and percent
// signs, which must be known before the value can be scaled and rounded; the second writes the
// tokens with the finished digits.
std::string FormatCustom(Decimal d, std::string_view pattern) {
  const auto sections = Tokenize(pattern);
  const std::vector<Token>* tokens = &sections[0];
  bool sectionWritesSign = false;
  // A negative section writes its own sign or brackets: -5 with "0;(0)" gives "(5)". When the
  // first section serves a negative number, the minus is added in front.
  if (d.negative && !d.IsZero() && sections.size() >= 2 && !sections[1].empty()) {
    tokens = &sections[1];
    sectionWritesSign = true;
  } else if (d.IsZero() && sections.size() >= 3 && !sections[2].empty()) {
    tokens = &sections[2];
  }

  // Shape of the pattern.
  int intPlaceholders = 0, firstIntZero = -1, fracPlaceholders = 0, lastFracZero = -1;
  int pendingCommas = 0, scaleCommas = 0, percents = 0;
  bool grouping = false, inFraction = false;
  for (const Token& t : *tokens) {
    const bool placeholder = t.kind == Token::Zero || t.kind == Token::Hash;
    if (t.kind == Token::Percent) ++percents;
    if (inFraction) {
      if (placeholder) {
        // Index of the last '0' among the decimals; decimals up to it are shown even when they are
        // zero.
        if (t.kind == Token::Zero) lastFracZero = fracPlaceholders;
        ++fracPlaceholders;
      }
      continue;
    }
    if (t.kind == Token::Comma) {
      ++pendingCommas;
    } else if (placeholder) {
      // A comma between integer placeholders turns on grouping, as in "#,##0". Commas with no
      // placeholder after them before the point or the end divide by a thousand each, so "0,,"
      // shows 12345678 as "12".
      if (pendingCommas > 0 && intPlaceholders > 0) grouping = true;
      pendingCommas = 0;
      if (t.kind == Token::Zero && firstIntZero < 0) firstIntZero = intPlaceholders;
      ++intPlaceholders;
    } else if (t.kind == Token::Point) {
      inFraction = true;
      scaleCommas += intPlaceholders > 0 ? pendingCommas : 0;
      pendingCommas = 0;
    }
  }
  if (intPlaceholders > 0) scaleCommas += pendingCommas;

  // Shifting the exponent scales without loss: 0.256 under "0.0%" moves from exponent 0 to 2 and
  // prints "25.6%". This has to precede the rounding, which counts decimals of the scaled value.
  if (!d.IsZero()) d.exponent += 2 * percents - 3 * scaleCommas;
  RoundToFraction(d, fracPlaceholders);

  std::string whole = IntegerDigits(d);
  // Places from the first '0' to the point are always filled: "#00" requires two digits, so 5
  // becomes "05".
  const int minInt = firstIntZero >= 0 ? intPlaceholders - firstIntZero : 0;
  if (static_cast<int>(whole.size()) < minInt) whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
  std::string fraction;
  for (int i = 0; i < fracPlaceholders; ++i)
    fraction += FractionDigit(d, i);
  // Drops trailing zeros that stand under '#': with "0.0##", 1.5 yields "500" and keeps "5".
  while (static_cast<int>(fraction.size()) > lastFracZero + 1 && fraction.back() == '0')
    fraction.pop_back();

  std::string out = sectionWritesSign ? "" : Sign(d);
  const int wholeSize = static_cast<int>(whole.size());
  auto emitDigit = [&](int positionFromRight) {
    // Positions count from the right, so a comma follows a digit that has a multiple of three
    // digits after it.
    out += whole[static_cast<size_t>(wholeSize - 1 - positionFromRight)];
    if (grouping && positionFromRight > 0 && positionFromRight % 3 == 0) out += ',';
  };
  int intIndex = 0, fracIndex = 0;
  bool pointSeen = false;
  for (const Token& t : *tokens) {
    switch (t.kind) {
      case Token::Literal:
        out += t.text;
        break;
      case Token::Percent:
        out += '%';
        break;
      case Token::Comma:
        break;
      case Token::Point:
        if (pointSeen) break;
        pointSeen = true;
        // No placeholder will write the integer part, so it goes out here: ".00" shows 12.5 as
        // "12.50" and 0.5 as ".50".
        if (intPlaceholders == 0) out += whole;
        if (!fraction.empty()) out += '.';
        break;
      case Token::Zero:
      case Token::Hash:
        if (pointSeen) {
          if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracIndex)];
          ++fracIndex;
        } else {
          const int position = intPlaceholders - 1 - intIndex;
          // The first placeholder also takes the digits for which the pattern has no place, so
          // none are lost: "0-00" shows 12345 as "123-45". Later placeholders write one digit
          // each, or nothing when the number is too short.
          if (intIndex == 0) {
            for (int p = wholeSize - 1; p >= position; --p)
              emitDigit(p);
          } else if (position < wholeSize) {
            emitDigit(position);
          }
          ++intIndex;
        }
        break;
    }
  }
  return out;
}

}  // namespace

std::string FormatInteger(bool negative, uint64_t magnitude, int bits, std::string_view code) {
  const Decimal d = FromInteger(negative, magnitude);
  const std::string sign = Sign(d);
  if (code.empty()) return sign + std::to_string(magnitude);
  const auto standard = ParseStandard(code);
  if (!standard) return FormatCustom(d, code);
  if (auto common = CommonStandard(d, *standard)) return *common;
  switch (standard->letter) {
    case 'D':
    case 'd': {
      std::string digits = std::to_string(magnitude);
      const int width = standard->precision.value_or(0);
      if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
      return sign + digits;
    }
    case 'X':
    case 'x': {
      // Negative numbers print as two's complement in the given width: -2 in 8 bits with "X2" is
      // "FE". Widths of 64 get their mask separately because shifting a 64-bit value by 64 is
      // undefined.
      const uint64_t mask = bits >= 64 ? ~0ull : (1ull << bits) - 1;
      const uint64_t word = (negative ? ~magnitude + 1 : magnitude) & mask;
      char buffer[24];
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, word, 16);
      std::string digits(buffer, result.ptr);
      if (standard->letter == 'X')
        for (char& c : digits)
          c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      const int width = standard->precision.value_or(0);
      if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
      return digits;
    }
    case 'G':
    case 'g': {
      const int precision = standard->precision.value_or(0);
      if (precision == 0) return sign + std::to_string(magnitude);
      Decimal rounded = d;
      // The precision is also the limit for fixed notation, so 12345 with "G2" rounds to 12000 and
      // prints "1.2E+04".
      RoundDigits(rounded, precision);
      return General(rounded, precision, standard->letter == 'g' ? 'e' : 'E');
    }
    case 'R':
    case 'r':
      return sign + std::to_string(magnitude);
    default:
      Unsupported(code, "an integer");
  }
}

std::string FormatInteger(int64_t value, std::string_view code) {
  // Negating in unsigned arithmetic keeps the smallest int64_t valid, whose magnitude does not fit
  // in the signed type.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  return FormatInteger(value < 0, magnitude, 64, code);
}

std::string FormatFloating(double value, bool singlePrecision, std::string_view code) {
  // These leave before the code is looked at, since they have no digits for a Decimal; even an
  // invalid code raises nothing for them.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
  // An empty code means "G" here; ParseStandard would report it as a custom pattern.
  const auto standard = code.empty() ? std::optional<Standard>(Standard{'G', std::nullopt}) : ParseStandard(code);
  if (!standard) return FormatCustom(ExactDecimal(value), code);
  if (auto common = CommonStandard(ExactDecimal(value), *standard)) return *common;
  switch (standard->letter) {
    case 'G':
    case 'g':
    case 'R':
    case 'r': {
      // Zero selects the shortest digits that read back; "R" always does so, whatever precision
      // follows it.
      const int precision = standard->letter == 'R' || standard->letter == 'r' ? 0 : standard->precision.value_or(0);
      const char letter = standard->letter == 'g' ? 'e' : 'E';
      if (precision == 0) {
        // Fixed notation holds every shortest digit, and whole numbers up to 15 digits (7 for a float).
        const Decimal shortest = ShortestDecimal(value, singlePrecision);
        // For a double, 1e14 has power 14, below the limit of 15, and prints in full, while 1e15
        // prints "1E+15".
        return General(shortest, std::max<int>(static_cast<int>(shortest.digits.size()), singlePrecision ? 7 : 15),
                       letter);
      }
      Decimal d = ExactDecimal(value);
      RoundDigits(d, precision);
      return General(d, precision, letter);
    }
    default:
      // Integer codes such as "D" and "X" end here.
      Unsupported(code, "a floating-point number");
  }
}

}  // namespace core::NumberFormat
