/*
 * Scans a format once from left to right, copying plain text in runs and turning doubled braces
 * into single ones. For a format item it reads the index, then the optional width and code, and
 * asks the custom formatter first. If that declines, FormatValue picks a writer by the kind of
 * value the argument holds. Padding comes last, so it applies to custom text as well. Syntax
 * errors leave through Broken as a FormatError, and no partial text is returned.
 */
#include "core/text/CompositeFormat.h"

#include "core/text/DateTimeFormat.h"
#include "core/text/NumberFormat.h"

namespace core {

namespace {

// Both limits are exclusive: readNumber accepts at most 999,999.
constexpr int kMaxIndex = 1'000'000;
constexpr int kMaxWidth = 1'000'000;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "만" takes three bytes but
// counts as one, so padding follows characters and not storage size.
size_t CodePointCount(std::string_view text) {
  size_t n = 0;
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

[[noreturn]] void Broken(std::string_view format, size_t at, std::string_view reason) {
  throw FormatError("Format '" + std::string(format) + "' at " + std::to_string(at) + ": " + std::string(reason));
}

template <class... F>
struct Visitor : F... {
  using F::operator()...;
};
// Spelled out for compilers that do not deduce an aggregate's arguments yet.
template <class... F>
Visitor(F...) -> Visitor<F...>;

}  // namespace

// Absent values, bools and texts ignore the code. Masked numbers are read into their plain form
// first, except QelUInt128, which writes itself.
std::string FormatValue(const FormatArg& arg, std::string_view code) {
  using NumberFormat::FormatFloating;
  using NumberFormat::FormatInteger;
  auto integer = [&](int64_t v, int bits) {
    // Negating in unsigned arithmetic keeps the lowest int64_t valid: its magnitude, 2^63, does
    // not fit the signed type.
    const uint64_t magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    return FormatInteger(v < 0, magnitude, bits, code);
  };
  return std::visit(Visitor{
                        [](std::monostate) { return std::string(); },
                        [](bool v) { return std::string(v ? "True" : "False"); },
                        [&](int32_t v) { return integer(v, 32); },
                        [&](int64_t v) { return integer(v, 64); },
                        [&](uint64_t v) { return FormatInteger(false, v, 64, code); },
                        [&](UInt128 v) { return v.ToString(code); },
                        [&](QelInt v) { return integer(v.ToInt(), 32); },
                        [&](QelLong v) { return integer(v.ToLong(), 64); },
                        [&](QelUInt128 v) { return v.ToString(code); },
                        [&](QelFloat v) { return FormatFloating(v.ToFloat(), true, code); },
                        [&](float v) { return FormatFloating(v, true, code); },
                        [&](double v) { return FormatFloating(v, false, code); },
                        [](const std::string& v) { return v; },
                        [&](DateTime v) { return DateTimeFormat::FormatDateTime(v, code); },
                        [&](TimeSpan v) { return DateTimeFormat::FormatTimeSpan(v, code); },
                    },
                    arg.Get());
}

std::string CompositeFormat(std::string_view format, FormatArgs args, const CustomFormatter* custom) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  const size_t n = format.size();
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < n && format[i] == ' ')
      ++i;
  };
  // Reads at least one digit and leaves i on the first character after the number. Blanks are not
  // skipped here, so a space between '-' and the width digits raises an error.
  auto readNumber = [&](int limit, std::string_view what) {
    if (i >= n || format[i] < '0' || format[i] > '9') Broken(format, i, std::string(what) + " expected");
    int v = 0;
    while (i < n && format[i] >= '0' && format[i] <= '9') {
      v = v * 10 + (format[i++] - '0');
      // Checking after each digit also prevents overflow: v is at most 999,999 before the next
      // step, which gives at most 9,999,999.
      if (v >= limit) Broken(format, i, std::string(what) + " too large");
    }
    return v;
  };

  while (i < n) {
    const char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Broken(format, i, "'}' without its '{'");
    }
    if (c != '{') {
      // Takes everything up to the next brace in one piece. The current character is not a brace,
      // so the run has at least one character and the loop moves on.
      const size_t next = format.find_first_of("{}", i);
      const size_t end = next == std::string_view::npos ? n : next;
      out.append(format.substr(i, end - i));
      i = end;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }

    // A format item.
    ++i;
    const int index = readNumber(kMaxIndex, "argument number");
    skipBlanks();
    int width = 0;
    if (i < n && format[i] == ',') {
      ++i;
      skipBlanks();
      const bool left = i < n && format[i] == '-';
      if (left) ++i;
      width = readNumber(kMaxWidth, "width");
      if (left) width = -width;
      skipBlanks();
    }
    std::string_view code;
    if (i < n && format[i] == ':') {
      const size_t start = ++i;
      // A code runs to the first '}', so it cannot contain a brace, not even a doubled one.
      while (i < n && format[i] != '}') {
        if (format[i] == '{') Broken(format, i, "'{' inside a format code");
        ++i;
      }
      code = format.substr(start, i - start);
    }
    if (i >= n || format[i] != '}') Broken(format, i, "'}' expected");
    ++i;
    // The index is checked only after the whole item has parsed, so a syntax error in an item is
    // reported before a missing argument.
    if (index >= static_cast<int>(args.size()))
      Broken(format, i, "argument " + std::to_string(index) + " of " + std::to_string(args.size()) + " given");

    const FormatArg& arg = args[static_cast<size_t>(index)];
    std::optional<std::string> text;
    if (custom) text = custom->Format(code, arg);
    // The custom formatter sees the code even for a text; only the default writer gets an empty
    // one.
    if (!text) text = FormatValue(arg, arg.IsText() ? std::string_view() : code);

    const size_t length = CodePointCount(*text);
    // With "{0,5}" the text "abc" gets two spaces in front, with "{0,-5}" two behind. Text longer
    // than the width is kept whole.
    const size_t pad = static_cast<size_t>(width < 0 ? -width : width);
    if (width > 0 && length < pad) out.append(pad - length, ' ');
    out += *text;
    if (width < 0 && length < pad) out.append(pad - length, ' ');
  }
  return out;
}

}  // namespace core
