#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "save/nrbf/Nrbf.h"

// The codes and small encodings that the object-graph reader and writer share: record kinds, the
// wire size of each primitive, strict UTF-8 and the text form of decimals.
namespace save::nrbf::wire {

enum class RecordType : uint8_t {
  StreamHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// The layouts of a general array record; the three offset layouts carry lower bounds.
enum class BinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;
// Ticks of the last moment a date-time can name (the end of year 9999).
inline constexpr int64_t kMaxDateTimeTicks = 3155378975999999999;
// Decimals have at most 29 significant digits; their text adds a sign, a point and leading zeros.
inline constexpr size_t kMaxDecimalTextBytes = 64;

// Primitives that may stand as a value: every code but Null and String (and the unused 4).
bool IsValuePrimitive(uint8_t code);
// Bytes a primitive takes on the wire, or 0 for those of varying size (Char, Decimal).
size_t FixedSize(PrimitiveType type);
// The fewest bytes any value of the primitive can take.
size_t MinimumSize(PrimitiveType type);
// The primitive a value holds, or nullopt for null, strings, classes and arrays.
std::optional<PrimitiveType> PrimitiveOf(const Value& value);

// Well-formed UTF-8: no overlong forms, no surrogate halves, nothing above U+10FFFF.
bool IsValidUtf8(std::span<const uint8_t> bytes);
// One UTF-16 code unit as UTF-8 (1 to 3 bytes); nullopt for a surrogate half, which stands for no
// character on its own.
std::optional<std::string> EncodeChar(char16_t c);
// Bytes that the UTF-8 sequence starting with this lead byte has, or 0 for a byte that cannot lead.
size_t Utf8SequenceLength(uint8_t lead);
// A character of the basic plane from exactly one UTF-8 sequence; nullopt when it is malformed or
// lies beyond the basic plane.
std::optional<char16_t> DecodeChar(std::span<const uint8_t> sequence);

// The invariant text of a decimal: an optional minus, digits, and optionally a point and digits.
bool IsDecimalText(std::string_view text);

}  // namespace save::nrbf::wire
