#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"

namespace automation::test {

// The shipped tables with the steps of some upgrades replaced by a test's own, so that prices and
// starting values are the test's whatever the designers do to the ladders.
class UpgradeTables {
 public:
  struct Step {
    int64_t oldValue;
    int64_t newValue;
    int64_t ricePriceBase;
    int64_t ricePriceMultiplier = 1;
  };
  struct Upgrade {
    std::string_view id;
    std::vector<Step> steps;
  };

  explicit UpgradeTables(const std::vector<Upgrade>& upgrades) {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
    for (const Upgrade& upgrade : upgrades) {
      for (const auto& table : core::DataLookupGroups::kUpgradeTables) {
        if (std::string_view(table.id) != upgrade.id) continue;
        auto& rows = (*tables).*table.table;
        const core::ShopProductData model = rows && !rows->empty() ? rows->front() : core::ShopProductData{};
        std::vector<core::ShopProductData> steps;
        for (const Step& s : upgrade.steps) {
          core::ShopProductData row = model;
          row.oldValue = core::QelLong(s.oldValue);
          row.newValue = core::QelLong(s.newValue);
          row.ricePriceBase = core::QelLong(s.ricePriceBase);
          row.ricePriceMultiplier = core::QelLong(s.ricePriceMultiplier);
          steps.push_back(row);
        }
        rows = std::move(steps);
      }
    }
    core::Data::AssignDataSet(std::move(tables));
  }
  ~UpgradeTables() { core::Data::ResetSharedDataSetForTests(); }
  UpgradeTables(const UpgradeTables&) = delete;
  UpgradeTables& operator=(const UpgradeTables&) = delete;

  // The recalled box's two upgrades: 100 + 600 + 2,000 rice of cooldown steps, 50 + 70 of reward steps.
  static std::vector<Upgrade> RecalledBox() {
    return {
        {"lootBoxCooltimeTotalMsec", {{30'000, 25'000, 100}, {25'000, 20'000, 200, 3}, {20'000, 15'000, 1'000, 2}}},
        {"lootBoxRewardAmount", {{1, 2, 50}, {2, 3, 70}}},
    };
  }
};

}  // namespace automation::test
