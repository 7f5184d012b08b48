/*
 * Holds the arithmetic behind an item's details: earnings, the book bonus and its gem price, the
 * plate and the spawn interval. The functions keep no state, and both earnings and bonus build on
 * BasePortion.
 */
#include "progression/details/DetailRules.h"

#include <cmath>
#include <limits>

#include <QString>

#include "core/tables/DataSet.h"
#include "engine/Log.h"

namespace progression::DetailRules {

namespace {
constexpr double kUpgradePriceBase = 1.55;

// Earnings of one item; the level above the highest still has one, for the last level's bonus.
core::UInt128 BasePortion(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount + 1) return {};
  // Doubles with each level: level 5 gives 1 << 4 = 16.
  return core::UInt128::One() << (level - 1);
}
}  // namespace

core::UInt128 GatherRiceTotal(int level) {
  if (level < 1 || level > core::DataSet::KelmoDataCount) return {};
  return BasePortion(level);
}

core::UInt128 GatherRiceUpgradePortion(int level, int upgradeCount) {
  if (level < 1 || level > core::DataSet::KelmoDataCount || upgradeCount <= 0) return {};
  const core::UInt128 step = BasePortion(level + 1) - BasePortion(level);
  // Multiplying before dividing truncates just once: at level 5 the step is 32 - 16 = 16, so two
  // upgrades give 32 / 5 = 6.
  return step * core::UInt128(static_cast<uint64_t>(upgradeCount)) / static_cast<uint64_t>(level);
}

core::UInt128 GatherRiceUpgradePortionDiff(int level, int fromCount, int toCount) {
  // Truncation makes the gains uneven: at level 5 each of the first four upgrades adds 3 and the
  // fifth adds 4, together the full step of 16.
  return GatherRiceUpgradePortion(level, toCount) - GatherRiceUpgradePortion(level, fromCount);
}

core::UInt128 UpgradeGem(int level) {
  if (level <= 0) {
    engine::Log::Error(QStringLiteral("Level is 0 or less."));
    return core::UInt128::One();
  }
  return core::UInt128::FromDouble(std::trunc(std::pow(kUpgradePriceBase, level - 1)));
}

int64_t UpgradeGemForLog(core::UInt128 price) {
  constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
  return price < core::UInt128(static_cast<uint64_t>(kLargest)) ? static_cast<int64_t>(price) : kLargest;
}

int PlateIndex(int level) {
  if (level <= 31) return 0;
  return level < 50 ? 1 : 2;
}

int SteppedSpawnInterval(int currentMsec, int stepMsec, int minMsec, int maxMsec) {
  // Widened to 64 bits so that the sum cannot overflow an int before it is clamped.
  const int64_t next = int64_t{currentMsec} + stepMsec;
  if (next < minMsec) return minMsec;
  if (next > maxMsec) return maxMsec;
  return static_cast<int>(next);
}

}  // namespace progression::DetailRules
