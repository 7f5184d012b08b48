#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/tables/DataSet.h"

namespace economy {

// One step of an upgrade as the shop sells it: from `oldValue` to `newValue` for a price in rice or
// gems. Rice prices reach 2^128, so the simulator keeps them as doubles; pacing needs no more.
struct UpgradeStep {
  int64_t oldValue = 0;
  int64_t newValue = 0;
  double ricePrice = 0;
  double gemPrice = 0;
  int64_t condArg1 = 0;
};

// The steps of one upgrade in table order, with the lookup by current value that the shop uses.
struct UpgradeLadder {
  std::vector<UpgradeStep> steps;
  std::map<int64_t, size_t> byOldValue;

  // The value a new game starts from: row 0's oldValue.
  int64_t Start() const { return steps.empty() ? 0 : steps.front().oldValue; }
  // The step that upgrades from `value`, or none once the upgrade is finished.
  const UpgradeStep* From(int64_t value) const;
};

// The parts of the compiled tables that the economy simulator plays with: the 35 upgrades by id,
// the free gift and the gem-to-rice exchange.
struct EconomyTables {
  std::map<std::string, UpgradeLadder> upgrades;
  int64_t freeGiftCooltimeSec = 0;
  // Gem price and rice reward of every exchange row, in table order.
  std::vector<std::pair<double, double>> gemToRice;

  const UpgradeLadder& Upgrade(const std::string& id) const;

  // Throws std::runtime_error when an upgrade table or the free gift is missing.
  static EconomyTables From(const core::DataSet& set);
};

}  // namespace economy
