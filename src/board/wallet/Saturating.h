#pragma once

#include "core/numbers/UInt128.h"

namespace board {

// Amounts of rice and gems stop at 2^128 - 1 instead of failing: a board of top-level items earns more
// than that, and the income must keep being credited and shown.
inline core::UInt128 SaturatingAdd(core::UInt128 a, core::UInt128 b) {
  core::UInt128::Native128 sum;
  if (__builtin_add_overflow(a.Native(), b.Native(), &sum)) return core::UInt128::MaxValue();
  return core::UInt128::FromNative(sum);
}

inline core::UInt128 SaturatingMultiply(core::UInt128 a, core::UInt128 b) {
  core::UInt128::Native128 product;
  if (__builtin_mul_overflow(a.Native(), b.Native(), &product)) return core::UInt128::MaxValue();
  return core::UInt128::FromNative(product);
}

}  // namespace board
