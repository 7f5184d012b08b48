#pragma once

#include <cstdint>
#include <vector>

#include "board/lines/KelmoCoreData.h"
#include "core/numbers/UInt128.h"

namespace board {

// What the production lines are worth in level-1 items: the lucky draw sizes its prizes by it, and the
// hub turns one second of it into the core-efficiency level, the highest level the magic pot takes.
namespace LineValue {

// One line's output over `durationSec`, in level-1 items, times `multiplier`, rounded up to a power of
// two (a line that makes nothing counts 1; above 2^127 it is 2^127). The batch count in thousandths is
// worked out in single precision, as the draw machine always has, so the levels stay where players know
// them. Sets `overflow` (and returns 0) when a product passes 2^128 - 1.
core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, const KelmoCoreData& line,
                                                 int32_t multiplier, bool& overflow);
// The same, with an overflow reading 2^128 - 1.
core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, const KelmoCoreData& line,
                                                 int32_t multiplier);
// The sum over the lines; an overflow in any line or in the sum keeps it at 2^128 - 1.
core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, const std::vector<KelmoCoreData>& lines,
                                                 float durationSec, int32_t multiplier);
// The item level worth that many level-1 items: the value's bit length (0 for 0).
int KelmoLevelFromKelmoLevel1Count(core::UInt128 count);
// 1 for 0, else the smallest power of two not below n; 2^127 above 2^127.
core::UInt128 NextPowerOfTwo(core::UInt128 n);

}  // namespace LineValue

}  // namespace board
