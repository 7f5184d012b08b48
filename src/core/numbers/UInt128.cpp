/*
 * Implements 128-bit amounts on the compiler's native 128-bit integer, with conversions to and
 * from doubles and decimal text. Sums and products throw on overflow, and Pow and TryParse build
 * on those checked operators.
 */
#include "core/numbers/UInt128.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {
constexpr const char* kDigits = "0123456789";
}

UInt128 operator+(UInt128 a, UInt128 b) {
  UInt128::Native128 sum;
  if (__builtin_add_overflow(a.Native(), b.Native(), &sum)) throw OverflowError("UInt128 addition overflow");
  return UInt128::FromNative(sum);
}

UInt128 operator*(UInt128 a, UInt128 b) {
  UInt128::Native128 product;
  if (__builtin_mul_overflow(a.Native(), b.Native(), &product)) {
    throw OverflowError("UInt128 multiplication overflow");
  }
  return UInt128::FromNative(product);
}

// Multiplies once per exponent step; exponent 0 gives 1, even for value 0.
UInt128 UInt128::Pow(UInt128 value, uint32_t exponent) {
  UInt128 result = One();
  for (uint32_t i = 0; i < exponent; ++i)
    result = result * value;
  return result;
}

UInt128 UInt128::FromDouble(double v) {
  // Written as a negation so that NaN, which fails every comparison, also gives 0.
  if (!(v > 0)) return {};
  // As a double this literal rounds to 2^128, so whatever passes has a high half that fits in 64
  // bits.
  if (v >= 340282366920938463463374607431768211455.0) return MaxValue();
  const double high = std::floor(v / 18446744073709551616.0);
  const double low = v - high * 18446744073709551616.0;
  return {static_cast<uint64_t>(low), static_cast<uint64_t>(high)};
}

int UInt128::BitLength() const {
  // __builtin_clzll is undefined for 0, hence the tests. With s1 = 1 it counts 63 zeros, giving 65
  // bits.
  if (s1) return 128 - __builtin_clzll(s1);
  if (s0) return 64 - __builtin_clzll(s0);
  return 0;
}

UInt128::operator double() const {
  return static_cast<double>(s1) * 18446744073709551616.0 + static_cast<double>(s0);
}

std::string UInt128::ToString(std::string_view format) const {
  const bool grouped = format == "n0";
  std::string out;
  Native128 v = Native();
  int digit = 1;
  for (;;) {
    out.push_back(kDigits[static_cast<int>(v % 10)]);
    v /= 10;
    if (v == 0) break;
    // Placed after the exit test so that no comma leads the number: 123 stays "123", while 1234
    // collects "432,1" and reverses to "1,234".
    if (grouped && digit % 3 == 0) out.push_back(',');
    ++digit;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

bool UInt128::TryParse(std::string_view digits, UInt128& out) {
  if (digits.empty()) return false;
  UInt128 v;
  try {
    for (char c : digits) {
      if (c < '0' || c > '9') return false;
      v = v * UInt128(10) + UInt128(static_cast<uint64_t>(c - '0'));
    }
  } catch (const OverflowError&) {
    return false;
  }
  // Written only on success, so a failed parse leaves the caller's value alone.
  out = v;
  return true;
}

namespace BigIntegerUtil {
int64_t ToClampedLong(UInt128 v) {
  // Compares at full width before narrowing, since 2^64 has a low half of 0.
  return v > UInt128(static_cast<uint64_t>(INT64_MAX)) ? INT64_MAX : static_cast<int64_t>(v.s0);
}
uint32_t ToClampedUInt(UInt128 v) {
  return v > UInt128(uint64_t{UINT32_MAX}) ? UINT32_MAX : static_cast<uint32_t>(v.s0);
}
}  // namespace BigIntegerUtil

}  // namespace core
