#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ActivePlayer.h"
#include "EconomyTables.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"

namespace {

using core::ShopProductData;
using economy::EconomyTables;
using economy::PacingReport;
using economy::PlayerHabits;
using economy::SimulateActivePlayer;
using u128 = unsigned __int128;

// The tables the build compiled, loaded once as the game loads them.
const core::DataSet& Shipped() {
  static const std::shared_ptr<const core::DataSet> set = [] {
    core::Data::SetDataFolder(core::Data::DefaultDataFolder());
    return core::Data::LoadSharedDataSet();
  }();
  return *set;
}

// Every shop table by name, the 43 of the file.
std::map<std::string, const std::vector<ShopProductData>*> ShopTables(const core::DataSet& set) {
  std::map<std::string, const std::vector<ShopProductData>*> tables;
  std::apply(
      [&](const auto&... table) {
        (
            [&] {
              using V = typename std::decay_t<decltype(table)>::Value;
              if constexpr (std::is_same_v<V, core::Table<ShopProductData>>) {
                const std::string name(table.name);
                if (name.starts_with("ShopProductData_") && table.Of(set)) tables[name] = &*table.Of(set);
              }
            }(),
            ...);
      },
      core::DataSet::Tables());
  return tables;
}

u128 RicePrice(const ShopProductData& row) {
  return static_cast<u128>(row.ricePriceBase.ToLong()) * static_cast<u128>(row.ricePriceMultiplier.ToLong());
}

TEST(ShopTables, EveryShopTableIsThereWithUniqueIdsAndOneCurrencyARow) {
  const auto tables = ShopTables(Shipped());
  EXPECT_EQ(tables.size(), 43u);
  EXPECT_FALSE(Shipped().FranchiseShopProductData.has_value());
  std::map<int32_t, std::string> ids;
  for (const auto& [name, rows] : tables) {
    const bool gems = name.starts_with("ShopProductData_SpawnKelmoLevel") || name == "ShopProductData_LegendKelmo" ||
                      name == "ShopProductData_GemToRice";
    const bool free = name == "ShopProductData_Free" || name == "ShopProductData_RewardVideo";
    for (const auto& row : *rows) {
      const auto [it, added] = ids.emplace(row.id.ToInt(), name);
      EXPECT_TRUE(added) << name << " reuses id " << row.id.ToInt() << " of " << it->second;
      EXPECT_GE(row.ricePriceBase.ToLong(), 0) << name;
      EXPECT_GE(row.ricePriceMultiplier.ToLong(), 0) << name;
      EXPECT_GE(row.gemPrice.ToLong(), 0) << name;
      if (gems) {
        EXPECT_EQ(RicePrice(row), 0u) << name << " row " << row.id.ToInt() << " is paid in gems";
        EXPECT_GT(row.gemPrice.ToLong(), 0) << name << " row " << row.id.ToInt();
      } else if (free) {
        EXPECT_EQ(RicePrice(row), 0u) << name;
        EXPECT_EQ(row.gemPrice.ToLong(), 0) << name;
      } else {
        EXPECT_EQ(row.gemPrice.ToLong(), 0) << name << " row " << row.id.ToInt() << " is paid in rice";
      }
    }
  }
}

TEST(ShopTables, RicePricesFitTheLineCopies) {
  // Lines 4 to 10 pay up to 128 times the line-3 steps, which must stay within 128 bits.
  const u128 lineThreeLimit = static_cast<u128>(1) << 121;
  for (const auto& [name, rows] : ShopTables(Shipped())) {
    const bool lineThree = name.ends_with("3") && !name.ends_with("LootBox2RewardAmount");
    for (const auto& row : *rows) {
      if (lineThree) {
        EXPECT_LT(RicePrice(row), lineThreeLimit) << name << " row " << row.id.ToInt();
      }
      EXPECT_LT(row.gemPrice.ToLong() * (lineThree ? 8 : 1), std::numeric_limits<int64_t>::max() / 2) << name;
    }
  }
}

// What each upgrade starts from, must reach and may never leave, as the shop, the board and the
// loader need it.
struct UpgradeRule {
  const char* id;
  int64_t start;  // row 0's oldValue; 0 means "any value above 0" where `positiveStart` is set
  std::vector<int64_t> mustReach;
  int64_t min = 0;
  int64_t max = std::numeric_limits<int64_t>::max();
  bool positiveStart = false;
  bool powersOfTwo = false;
  bool falling = false;
};

TEST(ShopTables, UpgradesStartWhereTheGameStartsAndReachWhatItNeeds) {
  const std::vector<UpgradeRule> rules = {
      {"maxSpawnCount", 3, {128, 800, 100000}, 3, 20971520},
      {"gatherRefillUsec", 20000000, {1000, 30}, 1, 20000000, false, false, true},
      {"gatherRefillUsec2", 0, {1000, 30}, 2, 20000000, true, false, true},
      {"gatherRefillUsec3", 0, {1000, 30}, 2, 20000000, true, false, true},
      {"maxGatherStored", 3, {16, 800, 32768}, 3, 1048576},
      {"maxGatherStored2", 0, {16, 800, 32768}, 0, 1048576},
      {"maxGatherStored3", 0, {16, 800, 32768}, 0, 1048576},
      {"spawnAtOnceCount", 1, {128, 32768}, 1, 32768},
      {"spawnAtOnceCount2", 0, {128, 32768}, 1, 32768, true},
      {"spawnAtOnceCount3", 0, {128, 32768}, 1, 32768, true},
      {"spawnKelmoLevel", 1, {2, 18, 21}, 1, 121},
      {"spawnKelmoLevel2", 0, {2, 18, 21}, 1, 121, true},
      {"spawnKelmoLevel3", 0, {18, 21}, 1, 121, true},
      {"fastAutoMergerGatherCount", 0, {64}, 0, 256},
      {"autoMergerCooltimeTotalMsec", 0, {100}, 1, 999999998, true, false, true},
      {"autoMergerCount", 0, {3, 6}},
      {"autoMergerGatherCount", 2, {}, 2, 256, false, true},
      {"autoMergerStackCount", 1, {}, 1},
      {"autoMergerMoveSpeed", 0, {4000}, 1, std::numeric_limits<int32_t>::max(), true},
      {"kelmoMergeCooltimeTotalMsec", 0, {500}, 0, std::numeric_limits<int32_t>::max(), true, false, true},
      {"lootBoxCooltimeTotalMsec", 0, {}, 1, 999999998, true, false, true},
      {"lootBox2CooltimeTotalMsec", 0, {}, 1, 3599999, true, false, true},
      {"lootBoxRewardAmount", 0, {}, 1, std::numeric_limits<int64_t>::max(), true},
      {"lootBox2RewardAmount", 0, {}, 1, std::numeric_limits<int64_t>::max(), true},
      {"stainCleanRewardAmount", 1, {}, 1},
      {"stainCleanFinishRewardAmount", 5, {}, 1},
      {"videoAdRewardAmount", 5, {}, 5},
      {"freeGemRewardAmount", 1, {}, 1},
      {"autoCleaningMaxSpeed", 100, {}, 1, std::numeric_limits<int32_t>::max()},
      {"autoServingMaxSpeed", 100, {}, 1, std::numeric_limits<int32_t>::max()},
      {"autoLootBox2OpeningMaxSpeed", 100, {}, 1, std::numeric_limits<int32_t>::max()},
      {"autoSpawnCooltimeTotalMsec", 5000, {}, 1, 5000, false, false, true},
      {"autoServingNextTargetMsec", 5000, {}, 1, 5000, false, false, true},
      {"autoFeverTouchMsec", 100, {}, 1, 100, false, false, true},
  };
  const EconomyTables tables = EconomyTables::From(Shipped());
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.id);
    const auto& steps = tables.Upgrade(rule.id).steps;
    ASSERT_FALSE(steps.empty());
    if (rule.positiveStart) {
      EXPECT_GT(steps.front().oldValue, 0);
    } else {
      EXPECT_EQ(steps.front().oldValue, rule.start);
    }
    std::set<int64_t> values;
    for (const auto& step : steps) {
      values.insert(step.oldValue);
      values.insert(step.newValue);
      EXPECT_NE(step.oldValue, step.newValue);
      if (rule.falling) {
        EXPECT_LT(step.newValue, step.oldValue);
      } else {
        EXPECT_GT(step.newValue, step.oldValue);
      }
      EXPECT_GE(step.newValue, rule.min);
      EXPECT_LE(step.newValue, rule.max);
      if (rule.powersOfTwo) {
        EXPECT_TRUE(std::has_single_bit(static_cast<uint64_t>(step.newValue))) << step.newValue;
      }
    }
    for (int64_t target : rule.mustReach) {
      const bool reached = rule.falling ? *values.begin() <= target : *values.rbegin() >= target;
      EXPECT_TRUE(reached) << "never reaches " << target;
    }
  }
  // Machines come one at a time; the fast merge gathers in powers of two from 2.
  for (const auto& step : tables.Upgrade("autoMergerCount").steps)
    EXPECT_EQ(step.newValue, step.oldValue + 1);
  for (const auto& step : tables.Upgrade("fastAutoMergerGatherCount").steps)
    EXPECT_TRUE(step.newValue >= 2 && std::has_single_bit(static_cast<uint64_t>(step.newValue)));
  // Locked lines hold refill periods of 0, so no later line's step may start there.
  for (const char* id : {"gatherRefillUsec2", "gatherRefillUsec3"})
    for (const auto& step : tables.Upgrade(id).steps)
      EXPECT_GT(step.oldValue, 1) << id;
}

TEST(ShopTables, SpawnLevelsRevealInOrderAndStayClearOfTheTop) {
  const EconomyTables tables = EconomyTables::From(Shipped());
  const int64_t topFast = tables.Upgrade("fastAutoMergerGatherCount").steps.back().newValue;
  for (const char* id : {"spawnKelmoLevel", "spawnKelmoLevel2", "spawnKelmoLevel3"}) {
    SCOPED_TRACE(id);
    int64_t reveal = 0;
    for (const auto& step : tables.Upgrade(id).steps) {
      EXPECT_EQ(step.newValue, step.oldValue + 1);
      EXPECT_GT(step.condArg1, step.newValue);
      EXPECT_LE(step.condArg1, 121);
      EXPECT_GE(step.condArg1, reveal);
      reveal = step.condArg1;
    }
    // A pre-merge of the top fast count from the top spawn level stays within the item levels.
    EXPECT_LE(tables.Upgrade(id).steps.back().newValue + std::countr_zero(static_cast<uint64_t>(topFast)), 121);
  }
  // Legend recipes: one row for each legend, selling the legend of its number.
  std::set<int64_t> legends;
  for (const auto& step : tables.Upgrade("legendKelmo").steps) {
    EXPECT_EQ(step.newValue, step.oldValue);
    legends.insert(step.oldValue);
  }
  EXPECT_EQ(legends, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(ShopTables, GiftsVideosExchangesAndSkins) {
  const core::DataSet& set = Shipped();
  ASSERT_TRUE(set.ShopProductData_Free && !set.ShopProductData_Free->empty());
  ASSERT_TRUE(set.ShopProductData_RewardVideo);
  std::multiset<int64_t> markers;
  for (const auto* table : {&*set.ShopProductData_Free, &*set.ShopProductData_RewardVideo}) {
    for (const auto& row : *table) {
      EXPECT_GE(row.cooltime.ToLong(), 1);
      EXPECT_LE(row.cooltime.ToLong(), 86399);
    }
  }
  for (const auto& row : *set.ShopProductData_RewardVideo) {
    EXPECT_EQ(row.productId.ToString(), "rewardVideo");
    markers.insert(row.rewardGem.ToLong());
  }
  EXPECT_EQ(markers, (std::multiset<int64_t>{1, 10, 100}));

  // The exchange hides a row once income reaches its reward, so rewards climb to the last level.
  ASSERT_TRUE(set.ShopProductData_GemToRice && !set.ShopProductData_GemToRice->empty());
  u128 previous = 0;
  for (const auto& row : *set.ShopProductData_GemToRice) {
    const u128 reward =
        static_cast<u128>(row.rewardRiceBase.ToLong()) * static_cast<u128>(row.rewardRiceMultiplier.ToLong());
    EXPECT_GT(reward, previous);
    previous = reward;
  }
  EXPECT_GE(previous, static_cast<u128>(1) << 120);

  struct Skins {
    const core::Table<ShopProductData>* table;
    const char* productId;
    int64_t count;
    int64_t maxCondition;
  };
  for (const Skins& skins : {Skins{&set.ShopProductData_Floor, "floor", 15, 200},
                             Skins{&set.ShopProductData_Background, "background", 16, 200},
                             Skins{&set.ShopProductData_Music, "music", 6, 121}}) {
    SCOPED_TRACE(skins.productId);
    ASSERT_TRUE(*skins.table);
    std::set<int64_t> indexes;
    for (const auto& row : **skins.table) {
      EXPECT_EQ(row.productId.ToString(), skins.productId);
      indexes.insert(row.newValue.ToLong());
      EXPECT_GE(row.condArg1.ToLong(), 0);
      EXPECT_LE(row.condArg1.ToLong(), skins.maxCondition);
      // The first skin of a kind is owned from the start and switches back for free.
      if (row.newValue.ToLong() == 0)
        EXPECT_EQ(RicePrice(row), 0u);
      else
        EXPECT_GT(RicePrice(row), 0u);
    }
    EXPECT_EQ(indexes.size(), static_cast<size_t>(skins.count));
    EXPECT_EQ(*indexes.begin(), 0);
    EXPECT_EQ(*indexes.rbegin(), skins.count - 1);
  }
}

// An active player over the shipped tables: the pacing the game aims for, within generous bands so
// that only a real drift fails. The simulation is the proof that line 10 can be bought.
TEST(Pacing, AnActivePlayerMeetsTheAims) {
  const PacingReport r = SimulateActivePlayer(EconomyTables::From(Shipped()));
  const std::string report = economy::DescribePacing(r);
  const double minute = 60;
  const double hour = 3600;
  EXPECT_GE(r.firstPurchaseSec, 0) << report;
  EXPECT_LE(r.firstPurchaseSec, 1 * minute) << report;
  EXPECT_GE(r.LevelSec(10), 5 * minute) << report;
  EXPECT_LE(r.LevelSec(10), 20 * minute) << report;
  EXPECT_GE(r.LevelSec(25), 1 * hour) << report;
  EXPECT_LE(r.LevelSec(25), 4 * hour) << report;
  EXPECT_GE(r.LevelSec(50), 8 * hour) << report;
  EXPECT_LE(r.LevelSec(50), 40 * hour) << report;
  EXPECT_GE(r.LevelSec(121), 80 * hour) << report;
  EXPECT_LE(r.LevelSec(121), 300 * hour) << report;
  // Every production line opens, one after another, and the tenth before the player gives up.
  for (int line = 2; line <= 10; ++line) {
    EXPECT_GE(r.LineSec(line), 0) << "line " << line << "\n" << report;
    if (line > 2) {
      EXPECT_GE(r.LineSec(line), r.LineSec(line - 1)) << report;
    }
  }
  // Something new to buy or reach within any hour of play.
  EXPECT_LE(r.longestWaitSec, 75 * minute) << report;
}

// The simulator plays by the shop's rules: a second line opens only once the first refills within
// a millisecond, so a refill ladder that stops short keeps it shut however rich the player gets.
TEST(Pacing, TheSecondLineWaitsForTheFirstLinesRefill) {
  EconomyTables tables = EconomyTables::From(Shipped());
  auto& refill = tables.upgrades.at("gatherRefillUsec");
  while (!refill.steps.empty() && refill.steps.back().newValue <= 1000) {
    refill.byOldValue.erase(refill.steps.back().oldValue);
    refill.steps.pop_back();
  }
  PlayerHabits habits;
  habits.limitHours = 40;
  const PacingReport r = SimulateActivePlayer(tables, habits);
  EXPECT_LT(r.LineSec(2), 0) << economy::DescribePacing(r);
  EXPECT_GT(r.purchases, 100);
}

}  // namespace
