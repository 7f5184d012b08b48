#include "board/lines/LineValue.h"

#include <algorithm>
#include <cmath>

#include "board/wallet/Saturating.h"

namespace board::LineValue {

namespace {
constexpr int kLevelBits = 127;
}  // namespace

core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, double durationSec, const KelmoCoreData& line,
                                                 int multiplier) {
  const int64_t batch =
      std::min(line.maxGatherStored.ToLong(), std::min(maxSpawnCount, line.spawnAtOnceCount.ToLong()));
  const int level = line.spawnKelmoLevel.ToInt();
  const int64_t refillUsec = line.gatherRefillUsec.ToLong();
  double value = 0;
  if (batch > 0 && level >= 1 && level <= kLevelBits + 1 && refillUsec > 0) {
    const core::UInt128 perBatch =
        SaturatingMultiply(core::UInt128(1) << (level - 1), core::UInt128(static_cast<uint64_t>(batch)));
    // Batches in the duration, in thousandths, as the draw machine counts them.
    const double batchesMilli =
        std::trunc(durationSec / (static_cast<double>(refillUsec) / 1'000'000.0 * static_cast<double>(batch)) * 1000);
    value = static_cast<double>(perBatch.Native()) * batchesMilli / 1000.0 * std::max(multiplier, 0);
  }
  core::UInt128 power(1);
  while (static_cast<double>(power.Native()) < value) {
    if (power >= (core::UInt128(1) << kLevelBits)) return core::UInt128::MaxValue();
    power = power << 1;
  }
  return power;
}

core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, const std::vector<KelmoCoreData>& lines,
                                                 double durationSec, int multiplier) {
  core::UInt128 sum;
  for (const KelmoCoreData& line : lines)
    sum = SaturatingAdd(sum, TargetTotalValueInKelmoLevel1Count(maxSpawnCount, durationSec, line, multiplier));
  return sum;
}

int KelmoLevelFromKelmoLevel1Count(core::UInt128 count) {
  int bits = 0;
  for (; count != core::UInt128(); count = count >> 1)
    ++bits;
  return bits;
}

}  // namespace board::LineValue
