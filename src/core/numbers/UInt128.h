#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace core {

// Raised when an exact 128-bit sum or product does not fit.
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// A 128-bit unsigned amount of rice or gems. Addition and multiplication are exact and raise
// OverflowError past 2^128 - 1; subtraction wraps, so callers compare before they subtract.
struct UInt128 {
  uint64_t s0 = 0;  // low half
  uint64_t s1 = 0;  // high half

  constexpr UInt128() = default;
  constexpr UInt128(uint64_t low) : s0(low) {}  // NOLINT: amounts convert from plain counts
  constexpr UInt128(uint64_t low, uint64_t high) : s0(low), s1(high) {}

  static constexpr UInt128 MaxValue() { return {~0ULL, ~0ULL}; }
  static constexpr UInt128 Zero() { return {}; }
  static constexpr UInt128 One() { return {1}; }

  // Two's-complement sign extension: -1 becomes 2^128 - 1.
  static constexpr UInt128 FromSigned(int64_t v) { return {static_cast<uint64_t>(v), v < 0 ? ~0ULL : 0ULL}; }
  // Rounds toward zero; negative and NaN give 0, values past the range give MaxValue.
  static UInt128 FromDouble(double v);

  // Exact arithmetic.
  friend UInt128 operator+(UInt128 a, UInt128 b);
  friend UInt128 operator*(UInt128 a, UInt128 b);
  static UInt128 Pow(UInt128 value, uint32_t exponent);
  UInt128& operator+=(UInt128 b) { return *this = *this + b; }
  UInt128& operator*=(UInt128 b) { return *this = *this * b; }
  UInt128& operator++() { return *this = *this + One(); }

  // Addition modulo 2^128, for the few callers that want it.
  static constexpr UInt128 WrappingAdd(UInt128 a, UInt128 b) { return FromNative(a.Native() + b.Native()); }

  // Wrapping arithmetic.
  friend constexpr UInt128 operator-(UInt128 a, UInt128 b) { return FromNative(a.Native() - b.Native()); }
  UInt128& operator-=(UInt128 b) { return *this = *this - b; }
  UInt128& operator--() { return *this = *this - One(); }
  // Division by zero gives zero.
  friend constexpr UInt128 operator/(UInt128 a, uint64_t d) { return d ? FromNative(a.Native() / d) : UInt128{}; }
  friend constexpr uint64_t operator%(UInt128 a, uint64_t d) { return d ? static_cast<uint64_t>(a.Native() % d) : 0; }

  // Bits.
  friend constexpr UInt128 operator<<(UInt128 a, int n) { return n >= 128 ? UInt128{} : FromNative(a.Native() << n); }
  friend constexpr UInt128 operator>>(UInt128 a, int n) { return n >= 128 ? UInt128{} : FromNative(a.Native() >> n); }
  friend constexpr UInt128 operator&(UInt128 a, UInt128 b) { return {a.s0 & b.s0, a.s1 & b.s1}; }
  friend constexpr UInt128 operator|(UInt128 a, UInt128 b) { return {a.s0 | b.s0, a.s1 | b.s1}; }
  // Number of significant bits; 0 for zero.
  int BitLength() const;

  // Comparison. A negative signed operand is smaller than every amount.
  friend constexpr bool operator==(UInt128 a, UInt128 b) = default;
  friend constexpr std::strong_ordering operator<=>(UInt128 a, UInt128 b) {
    if (a.s1 != b.s1) return a.s1 <=> b.s1;
    return a.s0 <=> b.s0;
  }
  friend constexpr bool operator==(UInt128 a, int64_t b) { return b >= 0 && a == UInt128(static_cast<uint64_t>(b)); }
  friend constexpr std::strong_ordering operator<=>(UInt128 a, int64_t b) {
    if (b < 0) return std::strong_ordering::greater;
    return a <=> UInt128(static_cast<uint64_t>(b));
  }
  friend constexpr bool operator==(UInt128 a, int b) { return a == static_cast<int64_t>(b); }
  friend constexpr std::strong_ordering operator<=>(UInt128 a, int b) { return a <=> static_cast<int64_t>(b); }

  // Narrowing keeps the low bits, with no range check.
  explicit constexpr operator uint64_t() const { return s0; }
  explicit constexpr operator int64_t() const { return static_cast<int64_t>(s0); }
  explicit constexpr operator uint32_t() const { return static_cast<uint32_t>(s0); }
  explicit constexpr operator int32_t() const { return static_cast<int32_t>(s0); }
  explicit operator double() const;

  // Decimal digits; exactly the format "n0" puts "," between groups of three.
  std::string ToString(std::string_view format = {}) const;

  // Parses plain decimal digits; nullopt-like failure is reported by returning false.
  static bool TryParse(std::string_view digits, UInt128& out);

  size_t Hash() const { return std::hash<uint64_t>{}(s0 ^ (s1 * 0x9E3779B97F4A7C15ULL)); }

  using Native128 = unsigned __int128;
  constexpr Native128 Native() const { return (static_cast<Native128>(s1) << 64) | s0; }
  static constexpr UInt128 FromNative(Native128 v) {
    return {static_cast<uint64_t>(v), static_cast<uint64_t>(v >> 64)};
  }
};

// Saturating clamps used by leaderboards, logs and counters.
namespace BigIntegerUtil {
int64_t ToClampedLong(UInt128 v);
uint32_t ToClampedUInt(UInt128 v);
}  // namespace BigIntegerUtil

}  // namespace core

template <>
struct std::hash<core::UInt128> {
  size_t operator()(core::UInt128 v) const { return v.Hash(); }
};
