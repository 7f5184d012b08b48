/*
 * Joins two 64-bit halves into a big integer and splits one back.
 */
#include "core/numbers/UInt128BigInteger.h"

namespace core::UInt128BigInteger {

BigInteger ToBigInteger(UInt128 v) {
  if (v.s1 == 0) return BigInteger(v.s0);
  return (BigInteger(v.s1) << 64) | BigInteger(v.s0);
}

UInt128 FromBigInteger(const BigInteger& b) {
  // Checked before splitting, so both halves fit: 2^64 + 5 gives s0 = 5 and s1 = 1.
  if (b < 0 || b > ToBigInteger(UInt128::MaxValue())) {
    throw OverflowError("Value was either too large or too small for a UInt64.");
  }
  const BigInteger lowMask = (BigInteger(1) << 64) - 1;
  return {static_cast<uint64_t>(b & lowMask), static_cast<uint64_t>(b >> 64)};
}

}  // namespace core::UInt128BigInteger
