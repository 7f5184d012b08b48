/*
 * Works out rice income from levels and upgrade counts passed in, keeping no state of its own; the
 * item sum adds up base portions, the bonus the gaps between neighbouring ones.
 */
#include "board/hub/RiceIncome.h"

#include <algorithm>

#include "board/wallet/Saturating.h"
#include "core/tables/DataSet.h"

namespace board {

core::UInt128 BasePortion(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount + 1) return {};
  return core::UInt128::One() << (level - 1);
}

core::UInt128 CalculateKelmoRiceGatheringAmountPerSec(std::span<const core::QelInt> levels) {
  core::UInt128 total;
  for (const core::QelInt& level : levels)
    total = SaturatingAdd(total, BasePortion(level.ToInt()));
  return total;
}

core::UInt128 CalculateBonusRiceGatheringAmountPerSec(const std::map<core::QelInt, core::QelInt>& upgradeCount,
                                                      int64_t multiplier) {
  core::UInt128 bonus;
  for (const auto& [level, count] : upgradeCount) {
    const int l = level.ToInt();
    if (l < 1 || l > core::DataSet::KelmoDataCount) continue;
    // Multiplying before dividing keeps precision: level 3 with three upgrades gives (8 - 4) * 3 /
    // 3 = 4, while dividing first would give 3. The last level needs BasePortion(l + 1), hence the
    // extra level allowed there.
    const core::UInt128 portion = (BasePortion(l + 1) - BasePortion(l)) *
                                  core::UInt128(static_cast<uint64_t>(std::max(0, count.ToInt()))) /
                                  static_cast<uint64_t>(l);
    bonus = SaturatingAdd(bonus, portion);
  }
  return SaturatingMultiply(bonus, core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, multiplier))));
}

}  // namespace board
