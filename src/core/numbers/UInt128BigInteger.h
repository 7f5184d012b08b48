#pragma once

#include "core/numbers/BigInteger.h"
#include "core/numbers/UInt128.h"

namespace core {

// Conversions between 128-bit amounts and big integers, used by old save data and the cloud summary.
namespace UInt128BigInteger {

BigInteger ToBigInteger(UInt128 v);
// Exact for 0 .. 2^128 - 1. Throws OverflowError for 2^128 and above and for negative values, which
// no amount can hold.
UInt128 FromBigInteger(const BigInteger& b);

}  // namespace UInt128BigInteger

}  // namespace core
