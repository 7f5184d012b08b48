/*
 * Turns the shop's data tables into upgrade ladders that can be searched by current value, and
 * throws if a required table is missing or empty.
 */
#include "EconomyTables.h"

#include <stdexcept>

#include "core/tables/DataLookupGroups.h"

namespace economy {

namespace {
// Both factors become doubles before they are multiplied, since the product can be far beyond a
// 64-bit integer.
double RicePrice(const core::ShopProductData& row) {
  return static_cast<double>(row.ricePriceBase.ToLong()) * static_cast<double>(row.ricePriceMultiplier.ToLong());
}
}  // namespace

// The pointer leads into `steps` and stays valid as long as that vector is not changed.
const UpgradeStep* UpgradeLadder::From(int64_t value) const {
  auto it = byOldValue.find(value);
  return it == byOldValue.end() ? nullptr : &steps[it->second];
}

const UpgradeLadder& EconomyTables::Upgrade(const std::string& id) const {
  auto it = upgrades.find(id);
  if (it == upgrades.end()) throw std::runtime_error("no upgrade '" + id + "'");
  return it->second;
}

EconomyTables EconomyTables::From(const core::DataSet& set) {
  EconomyTables tables;
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
    const auto& table = set.*upgrade.table;
    if (!table || table->empty()) throw std::runtime_error(std::string("the table ") + upgrade.tableName + " is empty");
    UpgradeLadder& ladder = tables.upgrades[upgrade.id];
    for (const auto& row : *table) {
      // The index is taken before the row is appended, so it is the row's own position. If an old
      // value appears twice, emplace keeps the first row.
      ladder.byOldValue.emplace(row.oldValue.ToLong(), ladder.steps.size());
      ladder.steps.push_back({row.oldValue.ToLong(), row.newValue.ToLong(), RicePrice(row),
                              static_cast<double>(row.gemPrice.ToLong()), row.condArg1.ToLong()});
    }
  }
  if (!set.ShopProductData_Free || set.ShopProductData_Free->empty())
    throw std::runtime_error("the free gift has no row");
  tables.freeGiftCooltimeSec = set.ShopProductData_Free->front().cooltime.ToLong();
  // The exchange is optional: without its table the list simply stays empty.
  if (set.ShopProductData_GemToRice) {
    for (const auto& row : *set.ShopProductData_GemToRice) {
      tables.gemToRice.emplace_back(
          static_cast<double>(row.gemPrice.ToLong()),
          static_cast<double>(row.rewardRiceBase.ToLong()) * static_cast<double>(row.rewardRiceMultiplier.ToLong()));
    }
  }
  return tables;
}

}  // namespace economy
