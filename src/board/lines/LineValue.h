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
// two (a line that makes nothing counts 1). Past 2^128 - 1 it is that maximum.
core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, double durationSec, const KelmoCoreData& line,
                                                 int multiplier);
// The sum over the lines, stopping at 2^128 - 1.
core::UInt128 TargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, const std::vector<KelmoCoreData>& lines,
                                                 double durationSec, int multiplier);
// The item level worth that many level-1 items: the value's bit length (0 for 0).
int KelmoLevelFromKelmoLevel1Count(core::UInt128 count);

}  // namespace LineValue

}  // namespace board
