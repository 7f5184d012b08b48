#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/masked/Masked.h"
#include "core/tables/AchievementData.h"
#include "core/tables/DataSet.h"
#include "core/tables/OrderedMap.h"
#include "core/tables/ShopProductData.h"

namespace core {

// Indexes over the loaded tables that the shop, the board and the achievements use in place of
// scans. Every pointer points into the DataSet they were built from, which must outlive them.
struct DataLookupGroups {
  using Rows = std::vector<ShopProductData>;
  using StepsByOldValue = OrderedMap<QelLong, const ShopProductData*>;

  // The 35 upgrades: id ("maxSpawnCount", ...) to its steps in table order.
  OrderedMap<QelString, const Rows*> nonpurchaseProductOrderedGroup;
  // The same ids to the step that upgrades from a given current value.
  OrderedMap<QelString, StepsByOldValue> nonpurchaseProductGroup;
  const Rows* riceShopProductList = nullptr;
  // Row 0 of ShopProductData_Free, hidden or not.
  const ShopProductData* freeShopProduct = nullptr;
  const Rows* GatherStoredShopProductList = nullptr;
  // Present only when the franchise table is: productId to its rows, and to its steps by oldValue.
  std::optional<OrderedMap<QelString, std::vector<const ShopProductData*>>> franchiseShopProductOrderedGroup;
  std::optional<OrderedMap<QelString, StepsByOldValue>> franchiseShopProductGroup;
  // The 10 achievement conditions to their tier tables; an absent table is a null entry.
  OrderedMap<QelString, const std::vector<AchievementData>*> achievementOrderedGroup;

  // One upgrade or condition id and the table that holds its rows.
  template <class R>
  struct TableOf {
    const char* id;
    const char* tableName;
    Table<R> DataSet::*table;
  };
  // The 35 upgrades, in the groups' order.
  static const std::array<TableOf<ShopProductData>, 35> kUpgradeTables;
  // The 10 achievement conditions, in the group's order.
  static const std::array<TableOf<AchievementData>, 10> kAchievementTables;

  // Throws DataLoadError when an upgrade table or ShopProductData_Free is absent, the free table is
  // empty, or two steps of one upgrade start from the same oldValue.
  static DataLookupGroups Build(const DataSet& dataSet);
};

}  // namespace core
