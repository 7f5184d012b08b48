/*
 * Answers small questions about wire codes, character bytes and decimal text, using functions that
 * share no state and can be called in any order. UTF-8 is judged in two steps: Utf8SequenceLength
 * looks at the lead byte alone, then DecodeSequence checks the remaining bytes and the resulting
 * code point. DecodeSequence relies on that order, since it neither checks the lead byte nor knows
 * where the buffer ends. Bad input comes back as false, zero or nullopt, and the caller decides
 * how to report it.
 */
#include "save/nrbf/WireFormat.h"

namespace save::nrbf::wire {

bool IsValuePrimitive(uint8_t code) {
  return code >= 1 && code <= 16 && code != 4;
}

size_t FixedSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
      return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
      return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
      return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
      return 8;
    // Null, String and unknown codes also land here, so 0 alone does not prove a valid primitive
    // of varying size.
    default:
      return 0;
  }
}

size_t MinimumSize(PrimitiveType type) {
  const size_t fixed = FixedSize(type);
  return fixed ? fixed : 1;  // a one-byte character, or a decimal's length prefix
}

std::optional<PrimitiveType> PrimitiveOf(const Value& value) {
  using P = PrimitiveType;
  // The match is on the exact stored type, without widening: an int32_t gives Int32, so the
  // writer's CheckFits refuses it in an Int64 slot.
  return std::visit(
      [](const auto& v) -> std::optional<PrimitiveType> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>) return P::Boolean;
        if constexpr (std::is_same_v<T, uint8_t>) return P::Byte;
        if constexpr (std::is_same_v<T, int8_t>) return P::SByte;
        if constexpr (std::is_same_v<T, char16_t>) return P::Char;
        if constexpr (std::is_same_v<T, int16_t>) return P::Int16;
        if constexpr (std::is_same_v<T, uint16_t>) return P::UInt16;
        if constexpr (std::is_same_v<T, int32_t>) return P::Int32;
        if constexpr (std::is_same_v<T, uint32_t>) return P::UInt32;
        if constexpr (std::is_same_v<T, int64_t>) return P::Int64;
        if constexpr (std::is_same_v<T, uint64_t>) return P::UInt64;
        if constexpr (std::is_same_v<T, float>) return P::Single;
        if constexpr (std::is_same_v<T, double>) return P::Double;
        if constexpr (std::is_same_v<T, DateTimeValue>) return P::DateTime;
        if constexpr (std::is_same_v<T, TimeSpanValue>) return P::TimeSpan;
        if constexpr (std::is_same_v<T, DecimalValue>) return P::Decimal;
        return std::nullopt;
      },
      value);
}

size_t Utf8SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  // C0 and C1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

namespace {

// The code point of one sequence of the given length, or nullopt when a continuation byte is wrong
// or the form is overlong, a surrogate half or beyond U+10FFFF.
std::optional<uint32_t> DecodeSequence(const uint8_t* s, size_t length) {
  if (length == 1) return s[0];
  for (size_t i = 1; i < length; ++i) {
    if ((s[i] & 0xC0) != 0x80) return std::nullopt;
  }
  // No range check is needed here: the smallest lead, C2, already gives 0x80.
  if (length == 2) return ((s[0] & 0x1Fu) << 6) | (s[1] & 0x3Fu);
  if (length == 3) {
    const uint32_t c = ((s[0] & 0x0Fu) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
    // E0 80 80 decodes to 0 and is refused as overlong; ED A0 80 decodes to 0xD800, a surrogate
    // half.
    if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return c;
  }
  const uint32_t c = ((s[0] & 0x07u) << 18) | ((s[1] & 0x3Fu) << 12) | ((s[2] & 0x3Fu) << 6) | (s[3] & 0x3Fu);
  // F4 is an allowed lead, yet F4 90 80 80 gives 0x110000, so the upper bound must be tested here.
  if (c < 0x10000 || c > 0x10FFFF) return std::nullopt;
  return c;
}

}  // namespace

bool IsValidUtf8(std::span<const uint8_t> bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    const size_t length = Utf8SequenceLength(bytes[i]);
    // This must come before decoding, which would otherwise read past the end of a truncated
    // sequence.
    if (length == 0 || length > bytes.size() - i) return false;
    if (!DecodeSequence(bytes.data() + i, length)) return false;
    i += length;
  }
  return true;
}

std::optional<std::string> EncodeChar(char16_t c) {
  const uint32_t u = c;
  std::string out;
  if (u < 0x80) {
    out.push_back(static_cast<char>(u));
  } else if (u < 0x800) {
    // U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
    out.push_back(static_cast<char>(0xC0 | (u >> 6)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  } else if (u >= 0xD800 && u <= 0xDFFF) {
    return std::nullopt;
  } else {
    out.push_back(static_cast<char>(0xE0 | (u >> 12)));
    out.push_back(static_cast<char>(0x80 | ((u >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (u & 0x3F)));
  }
  return out;
}

std::optional<char16_t> DecodeChar(std::span<const uint8_t> sequence) {
  // Requiring the exact size refuses trailing bytes as well as truncation, and the limit of three
  // keeps the result within 16 bits for the cast below.
  if (sequence.empty() || sequence.size() > 3 || Utf8SequenceLength(sequence[0]) != sequence.size()) {
    return std::nullopt;
  }
  const auto c = DecodeSequence(sequence.data(), sequence.size());
  if (!c) return std::nullopt;
  return static_cast<char16_t>(*c);
}

bool IsDecimalText(std::string_view text) {
  if (text.empty() || text.size() > kMaxDecimalTextBytes) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  // Advances the shared position past a run of digits and tells whether there was at least one.
  const auto digits = [&] {
    const size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
      ++i;
    return i > start;
  };
  if (!digits()) return false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) return false;
  }
  // Anything left over refuses the text: "1e5" stops at position 1 of 3.
  return i == text.size();
}

}  // namespace save::nrbf::wire
