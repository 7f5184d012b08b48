/*
 * Works out what production lines yield over a time, counted in level-1 items, and turns such
 * counts into levels. A line's batch value is multiplied by the batches that fit the duration and
 * by the multiplier, then rounded up to a power of two; the list version adds up these rounded
 * values. Integer products and the sum are checked for overflow, which is reported by a flag or as
 * the largest value.
 */
#include "board/lines/LineValue.h"

#include <algorithm>
#include <cmath>

namespace board::LineValue {

namespace {
constexpr core::UInt128 kTopPower = core::UInt128::One() << 127;

bool Multiply(core::UInt128 a, core::UInt128 b, core::UInt128& out) {
  core::UInt128::Native128 product;
  if (__builtin_mul_overflow(a.Native(), b.Native(), &product)) return false;
  out = core::UInt128::FromNative(product);
  return true;
}

// A non-negative double truncated toward zero; anything not finite or not positive is 0.
core::UInt128 Truncated(double value) {
  // This also absorbs the infinity that comes from dividing by a refill period of 0.
  if (!std::isfinite(value) || value < 1) return {};
  if (value >= 0x1p128) return core::UInt128::MaxValue();
  return core::UInt128::FromDouble(std::trunc(value));
}
}  // namespace

core::UInt128 NextPowerOfTwo(core::UInt128 n) {
  if (n == core::UInt128()) return core::UInt128::One();
  // Must come before the loop: doubling past 2^127 would drop the only bit and never reach n.
  if (n > kTopPower) return kTopPower;
  core::UInt128 power = core::UInt128::One();
  // 5 gives 8, while 8 stays 8.
  while (power < n)
    power = power << 1;
  return power;
}

core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, const KelmoCoreData& line,
                                                 int32_t multiplier, bool& overflow) {
  // A batch is bounded by capacity, tap limit and the line's own count, so a locked line has a
  // batch of 0. Example: a batch of 1 at level 3 is worth 4; with a 20 s refill, 60 s hold 3000
  // thousandths, giving 12 items, and a multiplier of 2 makes 24, rounded up to 32.
  const int64_t batch =
      std::min(line.maxGatherStored.ToLong(), std::min(maxSpawnCount, line.spawnAtOnceCount.ToLong()));
  const int level = line.spawnKelmoLevel.ToInt();
  // A level past 128 is worth more than 2^128 - 1 on its own; one below 1 makes nothing.
  if (batch > 0 && level > 128) {
    overflow = true;
    return {};
  }
  core::UInt128 perBatch;
  if (batch > 0 && level >= 1 &&
      !Multiply(core::UInt128::One() << (level - 1), core::UInt128(static_cast<uint64_t>(batch)), perBatch)) {
    overflow = true;
    return {};
  }
  // Batches in the duration, in thousandths; a line that never refills makes none.
  const float period = static_cast<float>(line.gatherRefillUsec.ToLong()) / 1'000'000.0f * static_cast<float>(batch);
  // Thousandths keep part of a batch: 30 s at 20 s per batch count as 1500, not as one whole
  // batch.
  const float batchesMilli = durationSec / period * 1000.0f;
  const core::UInt128 k = batch > 0 ? Truncated(static_cast<double>(batchesMilli)) : core::UInt128();
  core::UInt128 product;
  if (!Multiply(perBatch, k, product)) {
    overflow = true;
    return {};
  }
  const core::UInt128 items = Truncated(static_cast<double>(product) / 1000.0);
  core::UInt128 value;
  // A negative multiplier counts as 0; cast to unsigned as it is, it would become huge.
  if (!Multiply(items, core::UInt128(static_cast<uint64_t>(std::max(multiplier, 0))), value)) {
    overflow = true;
    return {};
  }
  return NextPowerOfTwo(value);
}

core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, const KelmoCoreData& line,
                                                 int32_t multiplier) {
  bool overflow = false;
  const core::UInt128 value =
      TargetTotalValueInKelmoLevel1Count(maxSpawnCount, durationSec, line, multiplier, overflow);
  // The flag is needed because the 0 returned on overflow would otherwise read as a tiny value.
  return overflow ? core::UInt128::MaxValue() : value;
}

core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, const std::vector<KelmoCoreData>& lines,
                                                 float durationSec, int32_t multiplier) {
  core::UInt128 sum;
  for (const KelmoCoreData& line : lines) {
    bool overflow = false;
    const core::UInt128 term =
        TargetTotalValueInKelmoLevel1Count(maxSpawnCount, durationSec, line, multiplier, overflow);
    core::UInt128::Native128 next;
    // One overflow settles the result, so the remaining lines are skipped. Idle lines add 1 each,
    // and an empty list gives 0.
    if (overflow || __builtin_add_overflow(sum.Native(), term.Native(), &next)) return core::UInt128::MaxValue();
    sum = core::UInt128::FromNative(next);
  }
  return sum;
}

int KelmoLevelFromKelmoLevel1Count(core::UInt128 count) {
  int bits = 0;
  // A level n item is worth 2^(n-1), so 8 gives level 4, and so does 9, as the count rounds down.
  for (; count != core::UInt128(); count = count >> 1)
    ++bits;
  return bits;
}

}  // namespace board::LineValue
