#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"

namespace board {

// What a board earns per second, worked out from its saved shape alone: the hub's income and the lucky
// draw's rice prizes both come from here. Every sum stops at 2^128 - 1.

// Income per second of one item of `level`: 2^(level - 1) for 1..122, nothing for others (legends).
core::UInt128 BasePortion(int level);
// The sum of the item incomes of the given levels.
core::UInt128 CalculateKelmoRiceGatheringAmountPerSec(std::span<const core::QelInt> levels);
// The bought upgrades' income: per item level, its share of the next level's income for each upgrade,
// summed, times `multiplier` (0 when it is negative).
core::UInt128 CalculateBonusRiceGatheringAmountPerSec(const std::map<core::QelInt, core::QelInt>& upgradeCount,
                                                      int64_t multiplier);

}  // namespace board
