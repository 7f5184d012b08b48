/*
 * Builds the pointer indexes that let shop, board and achievement code find table rows by id or by
 * current value. Two constant arrays pair each id with a member of DataSet; Build walks them,
 * takes addresses inside the given DataSet, and groups the franchise rows itself because one table
 * mixes its products. No row is copied, so the result is usable only while that DataSet stays
 * alive and its vectors are not resized. A broken table rule throws DataLoadError before anything
 * is returned, so the caller gets complete groups or none.
 */
#include "core/tables/DataLookupGroups.h"

#include <string>

#include "core/tables/DataLoadError.h"

namespace core {

// Build walks this array in order, so it decides both the order in which ids are added and which
// absent table is reported first. A new upgrade needs an entry here and a larger size both here
// and in the header. A size larger than the list would leave trailing entries with null ids and
// null member pointers, which Build would use.
const std::array<DataLookupGroups::TableOf<ShopProductData>, 35> DataLookupGroups::kUpgradeTables{{
    {"autoMergerStackCount", "ShopProductData_AutoMergerStackCount", &DataSet::ShopProductData_AutoMergerStackCount},
    {"fastAutoMergerGatherCount", "ShopProductData_FastAutoMergerGatherCount",
     &DataSet::ShopProductData_FastAutoMergerGatherCount},
    {"lootBox2RewardAmount", "ShopProductData_LootBox2RewardAmount", &DataSet::ShopProductData_LootBox2RewardAmount},
    {"lootBox2CooltimeTotalMsec", "ShopProductData_LootBox2CooltimeTotalMsec",
     &DataSet::ShopProductData_LootBox2CooltimeTotalMsec},
    {"spawnKelmoLevel", "ShopProductData_SpawnKelmoLevel", &DataSet::ShopProductData_SpawnKelmoLevel},
    {"spawnAtOnceCount", "ShopProductData_SpawnAtOnceCount", &DataSet::ShopProductData_SpawnAtOnceCount},
    {"freeGemRewardAmount", "ShopProductData_FreeGemRewardAmount", &DataSet::ShopProductData_FreeGemRewardAmount},
    {"videoAdRewardAmount", "ShopProductData_VideoAdRewardAmount", &DataSet::ShopProductData_VideoAdRewardAmount},
    {"stainCleanFinishRewardAmount", "ShopProductData_StainCleanFinishRewardAmount",
     &DataSet::ShopProductData_StainCleanFinishRewardAmount},
    {"stainCleanRewardAmount", "ShopProductData_StainCleanRewardAmount",
     &DataSet::ShopProductData_StainCleanRewardAmount},
    {"lootBoxRewardAmount", "ShopProductData_LootBoxRewardAmount", &DataSet::ShopProductData_LootBoxRewardAmount},
    {"lootBoxCooltimeTotalMsec", "ShopProductData_LootBoxCooltimeTotalMsec",
     &DataSet::ShopProductData_LootBoxCooltimeTotalMsec},
    {"autoMergerGatherCount", "ShopProductData_AutoMergerGatherCount", &DataSet::ShopProductData_AutoMergerGatherCount},
    {"autoMergerCount", "ShopProductData_AutoMergerCount", &DataSet::ShopProductData_AutoMergerCount},
    {"gatherRefillUsec", "ShopProductData_GatherRefillUsec", &DataSet::ShopProductData_GatherRefillUsec},
    {"maxSpawnCount", "ShopProductData_MaxSpawnCount", &DataSet::ShopProductData_MaxSpawnCount},
    {"maxGatherStored", "ShopProductData_MaxGatherStored", &DataSet::ShopProductData_MaxGatherStored},
    {"autoMergerCooltimeTotalMsec", "ShopProductData_AutoMergerCooltimeTotalMsec",
     &DataSet::ShopProductData_AutoMergerCooltimeTotalMsec},
    {"kelmoMergeCooltimeTotalMsec", "ShopProductData_KelmoMergeCooltimeTotalMsec",
     &DataSet::ShopProductData_KelmoMergeCooltimeTotalMsec},
    {"autoMergerMoveSpeed", "ShopProductData_AutoMergerMoveSpeed", &DataSet::ShopProductData_AutoMergerMoveSpeed},
    {"legendKelmo", "ShopProductData_LegendKelmo", &DataSet::ShopProductData_LegendKelmo},
    {"autoCleaningMaxSpeed", "ShopProductData_AutoCleaningMaxSpeed", &DataSet::ShopProductData_AutoCleaningMaxSpeed},
    {"autoSpawnCooltimeTotalMsec", "ShopProductData_AutoSpawnCooltimeTotalMsec",
     &DataSet::ShopProductData_AutoSpawnCooltimeTotalMsec},
    {"autoServingMaxSpeed", "ShopProductData_AutoServingMaxSpeed", &DataSet::ShopProductData_AutoServingMaxSpeed},
    {"autoServingNextTargetMsec", "ShopProductData_AutoServingNextTargetMsec",
     &DataSet::ShopProductData_AutoServingNextTargetMsec},
    {"autoLootBox2OpeningMaxSpeed", "ShopProductData_AutoLootBox2OpeningMaxSpeed",
     &DataSet::ShopProductData_AutoLootBox2OpeningMaxSpeed},
    {"autoFeverTouchMsec", "ShopProductData_AutoFeverTouchMsec", &DataSet::ShopProductData_AutoFeverTouchMsec},
    {"spawnKelmoLevel2", "ShopProductData_SpawnKelmoLevel2", &DataSet::ShopProductData_SpawnKelmoLevel2},
    {"spawnAtOnceCount2", "ShopProductData_SpawnAtOnceCount2", &DataSet::ShopProductData_SpawnAtOnceCount2},
    {"gatherRefillUsec2", "ShopProductData_GatherRefillUsec2", &DataSet::ShopProductData_GatherRefillUsec2},
    {"maxGatherStored2", "ShopProductData_MaxGatherStored2", &DataSet::ShopProductData_MaxGatherStored2},
    {"spawnKelmoLevel3", "ShopProductData_SpawnKelmoLevel3", &DataSet::ShopProductData_SpawnKelmoLevel3},
    {"spawnAtOnceCount3", "ShopProductData_SpawnAtOnceCount3", &DataSet::ShopProductData_SpawnAtOnceCount3},
    {"gatherRefillUsec3", "ShopProductData_GatherRefillUsec3", &DataSet::ShopProductData_GatherRefillUsec3},
    {"maxGatherStored3", "ShopProductData_MaxGatherStored3", &DataSet::ShopProductData_MaxGatherStored3},
}};

// The array size has to match the list here too. Unlike an upgrade table, a table named here may
// be absent: Build then stores a null pointer under its id.
const std::array<DataLookupGroups::TableOf<AchievementData>, 10> DataLookupGroups::kAchievementTables{{
    {"maxKelmoLevel", "AchievementData_MaxKelmoLevel", &DataSet::AchievementData_MaxKelmoLevel},
    {"kelmoMergeCount", "AchievementData_KelmoMergeCount", &DataSet::AchievementData_KelmoMergeCount},
    {"kelmoGatherCount", "AchievementData_KelmoGatherCount", &DataSet::AchievementData_KelmoGatherCount},
    {"lootBoxOpenCount", "AchievementData_LootBoxOpenCount", &DataSet::AchievementData_LootBoxOpenCount},
    {"lootBox2OpenCount", "AchievementData_LootBox2OpenCount", &DataSet::AchievementData_LootBox2OpenCount},
    {"whacACatMinigamePlayCount", "AchievementData_WhacACatMinigamePlayCount",
     &DataSet::AchievementData_WhacACatMinigamePlayCount},
    {"whacACatMinigameHighscore", "AchievementData_WhacACatMinigameHighscore",
     &DataSet::AchievementData_WhacACatMinigameHighscore},
    {"orderFulfillCount", "AchievementData_OrderFulfillCount", &DataSet::AchievementData_OrderFulfillCount},
    {"stainCleanFinishCount", "AchievementData_StainCleanFinishCount", &DataSet::AchievementData_StainCleanFinishCount},
    {"riceRate", "AchievementData_RiceRate", &DataSet::AchievementData_RiceRate},
}};

namespace {

// Keys the steps by the value they start from, so a current value leads straight to its next step.
// That works only if the value picks one row: oldValues 1, 2, 3 give three entries, while 1, 2, 2
// throw at the third row. The text in what begins the error message. No rows give an empty map.
DataLookupGroups::StepsByOldValue StepsOf(const std::vector<const ShopProductData*>& rows, const std::string& what) {
  DataLookupGroups::StepsByOldValue steps;
  for (const ShopProductData* row : rows) {
    if (steps.Contains(row->oldValue)) {
      throw DataLoadError(what + " has two rows that start from oldValue " + row->oldValue.ToString());
    }
    steps.Add(row->oldValue, row);
  }
  return steps;
}

// Gives a whole table the pointer list that StepsOf takes, the same form as the collected
// franchise rows. Both references matter: a copied table or row would leave the pointers aimed at
// objects that are gone after the return.
std::vector<const ShopProductData*> Pointers(const std::vector<ShopProductData>& rows) {
  std::vector<const ShopProductData*> out;
  out.reserve(rows.size());
  for (const auto& row : rows)
    out.push_back(&row);
  return out;
}

}  // namespace

DataLookupGroups DataLookupGroups::Build(const DataSet& dataSet) {
  DataLookupGroups g;
  for (const auto& upgrade : kUpgradeTables) {
    // This has to be a reference, since the address stored below must be that of the vector inside
    // dataSet and not of a local copy.
    const auto& table = dataSet.*upgrade.table;
    if (!table) throw DataLoadError(std::string("the upgrade table ") + upgrade.tableName + " is absent");
    g.nonpurchaseProductOrderedGroup.Add(QelString(upgrade.id), &*table);
  }
  // The first loop has thrown for an absent table, so this one may dereference every optional
  // without testing it. An absent table is therefore reported ahead of a duplicate oldValue.
  for (const auto& upgrade : kUpgradeTables) {
    g.nonpurchaseProductGroup.Add(
        QelString(upgrade.id),
        StepsOf(Pointers(*(dataSet.*upgrade.table)), std::string("the upgrade table ") + upgrade.tableName));
  }
  // This table may be absent, and readers then find a null pointer; the free table below must
  // exist and have a row, because its front row is taken.
  g.riceShopProductList = dataSet.ShopProductData_GemToRice ? &*dataSet.ShopProductData_GemToRice : nullptr;
  if (!dataSet.ShopProductData_Free) throw DataLoadError("the table ShopProductData_Free is absent");
  if (dataSet.ShopProductData_Free->empty()) throw DataLoadError("the table ShopProductData_Free is empty");
  g.freeShopProduct = &dataSet.ShopProductData_Free->front();
  g.GatherStoredShopProductList =
      dataSet.ShopProductData_GatherStored ? &*dataSet.ShopProductData_GatherStored : nullptr;
  if (dataSet.FranchiseShopProductData) {
    OrderedMap<QelString, std::vector<const ShopProductData*>> byProduct;
    // An unordered_map has no dependable iteration order, so order remembers the ids as they first
    // appear. Rows with products A, B, A give order A, B, with A holding rows 0 and 2 and B
    // holding row 1; rows of one product need not be adjacent.
    std::vector<QelString> order;
    std::unordered_map<QelString, std::vector<const ShopProductData*>> rows;
    for (const auto& row : *dataSet.FranchiseShopProductData) {
      auto [it, added] = rows.try_emplace(row.productId);
      if (added) order.push_back(row.productId);
      it->second.push_back(&row);
    }
    OrderedMap<QelString, StepsByOldValue> steps;
    for (const auto& id : order) {
      // The steps must be built before the next line moves the row list away. An oldValue has to
      // be unique only within one product.
      steps.Add(id, StepsOf(rows[id], "the franchise product " + id.ToString()));
      byProduct.Add(id, std::move(rows[id]));
    }
    // Both optionals are filled together, so they are either both present or both empty. A
    // franchise table without rows still gives two present, empty maps.
    g.franchiseShopProductOrderedGroup = std::move(byProduct);
    g.franchiseShopProductGroup = std::move(steps);
  }
  for (const auto& condition : kAchievementTables) {
    const auto& table = dataSet.*condition.table;
    g.achievementOrderedGroup.Set(QelString(condition.id), table ? &*table : nullptr);
  }
  return g;
}

}  // namespace core
