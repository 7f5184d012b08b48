#pragma once

#include "core/numbers/UInt128.h"

namespace progression::DetailRules {

// What one item of a normal level earns a second: 2^(level - 1); nothing for legends and level 0.
core::UInt128 GatherRiceTotal(int level);

// The book bonus of a level after `upgradeCount` upgrades: the step to the next level's earnings,
// shared out over the level's L upgrades, (base(L + 1) - base(L)) * count / L, truncated.
core::UInt128 GatherRiceUpgradePortion(int level, int upgradeCount);
// What one more upgrade adds to the bonus.
core::UInt128 GatherRiceUpgradePortionDiff(int level, int fromCount, int toCount);

// Gems for one book-bonus upgrade of a level: 1.55^(level - 1) truncated, the same for every upgrade of
// the level. From level 103 the price no longer fits in 64 bits. Levels <= 0 are logged and cost 1.
core::UInt128 UpgradeGem(int level);
// The play log holds prices as signed 64-bit numbers: larger ones are written as the largest.
int64_t UpgradeGemForLog(core::UInt128 price);

// The plate under the item: 0 up to level 31 (legends too), 1 for 32..49, 2 from 50.
int PlateIndex(int level);

// The automatic spawning item's interval after one step of `stepMsec`, kept between the fastest the
// shop has bought (`minMsec`) and the shop's starting interval (`maxMsec`); the lower bound wins.
int SteppedSpawnInterval(int currentMsec, int stepMsec, int minMsec, int maxMsec);
constexpr int kSpawnIntervalStepMsec = 50;

}  // namespace progression::DetailRules
