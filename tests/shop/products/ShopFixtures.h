/*
 * Lets a test fix the shop's numbers on both sides: the product tables it reads and the hub state
 * it compares them with. ShopTables edits its own copy of the shipped tables, and the edits count
 * once Publish has handed that copy over. CatalogHub answers the catalog's questions from plain
 * fields and passes on the NumberBar and PlatedLegend objects a test gives it. The two sides meet
 * in a step's oldValue, which has to equal what the hub or bar reports for the upgrade to be
 * offered. Pin the steps, publish, set the hub, then build a tab.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <QtCore/QObject>

#include "board/features/IPlatedReward.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesUpgrades.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"

namespace shop::test {

// The shipped tables with some upgrades' steps and some product tables replaced by a test's own, so
// that what a test counts does not move when the designers retune the ladders.
class ShopTables {
 public:
  // One rung of an upgrade: the value it starts from, the value it gives, its prices and its
  // condition. The trailing fields default to 0, so {1, 2, 10} is a step from 1 to 2 for 10 rice,
  // no gems and no condition.
  struct Step {
    int64_t oldValue;
    int64_t newValue;
    int64_t ricePrice = 0;
    int64_t gemPrice = 0;
    int64_t condArg1 = 0;
  };

  ShopTables() {
    // The reset comes before the load, so the copy starts from the shipped tables and not from
    // what an earlier test published.
    core::Data::ResetSharedDataSetForTests();
    tables_ = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
  }
  // Published tables are shared by the whole process, so they are reset when the test's tables go;
  // the next test then starts without these pins.
  ~ShopTables() { core::Data::ResetSharedDataSetForTests(); }
  // A copy would point at the same tables and reset the shared ones a second time when it is
  // destroyed, so copying is ruled out.
  ShopTables(const ShopTables&) = delete;
  ShopTables& operator=(const ShopTables&) = delete;

  // Replaces the steps of one upgrade; each keeps the first shipped step's texts and picture.
  ShopTables& Steps(std::string_view upgradeId, const std::vector<Step>& steps) {
    // An id that matches no upgrade changes nothing and raises no error, so a misspelt id shows up
    // only as an unexpected row count.
    for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
      if (std::string_view(upgrade.id) != upgradeId) continue;
      auto& rows = (*tables_).*upgrade.table;
      // Copied by value because the rows it comes from are replaced below. When the upgrade has no
      // rows, for instance after an earlier call with an empty list, a default product serves as
      // the model.
      const core::ShopProductData model = rows && !rows->empty() ? rows->front() : core::ShopProductData{};
      std::vector<core::ShopProductData> replaced;
      // Numbering restarts at 9000 in each call, so ids are unique within one upgrade but repeat
      // between upgrades.
      int id = 9000;
      for (const Step& s : steps) {
        core::ShopProductData row = model;
        row.id = core::QelInt(id++);
        row.productId = core::QelString(std::string(upgradeId));
        row.oldValue = s.oldValue;
        row.newValue = s.newValue;
        row.ricePriceBase = s.ricePrice;
        // A multiplier of 1 keeps the price equal to the base, so a test can compare it directly
        // with the number it pinned.
        row.ricePriceMultiplier = 1;
        row.gemPrice = s.gemPrice;
        row.condArg1 = s.condArg1;
        replaced.push_back(row);
      }
      // An empty step list leaves an empty table, which is how a test marks an upgrade as
      // finished.
      rows = std::move(replaced);
    }
    return *this;
  }
  // Every upgrade with one step from `oldValue`, bar the ones a test sets afterwards.
  ShopTables& EveryUpgradeFrom(int64_t oldValue) {
    // Goes through Steps for each upgrade and so overwrites earlier pins; call it first. From 1 it
    // gives each upgrade a single step, 1 to 2 for 10 rice.
    for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
      Steps(upgrade.id, {{oldValue, oldValue + 1, 10}});
    return *this;
  }
  // Gives write access to a whole product table, chosen by pointer to member. Change it before
  // Publish, so that the lookup groups are built from the changed rows.
  core::Table<core::ShopProductData>& Table(core::Table<core::ShopProductData> core::DataSet::*table) {
    return (*tables_).*table;
  }
  // Publishes the tables with their lookup groups.
  void Publish() { core::Data::AssignDataSet(tables_); }

 private:
  std::shared_ptr<core::DataSet> tables_;
};

// A legendary item waiting on a plate.
class PlatedLegend : public board::IPlatedReward {
 public:
  explicit PlatedLegend(int level) : level_(level) {}
  RewardType Type() const override { return RewardType::Kelmo; }
  int Level() const override { return level_; }
  core::UInt128 Amount() const override { return {}; }
  void SetLevel(int level) override { level_ = level; }
  void SetRice(core::UInt128) override {}
  void SetGem(core::UInt128) override {}
  void SetFreeLuckyDrawTicket(core::UInt128) override {}
  void SetFreeLuckyDrawRefillTicket(core::UInt128) override {}
  void SetFreeLuckyDrawDoubleTicket(core::UInt128) override {}

 private:
  int level_;
};

// The special-features bar as numbers: its machines and boxes counted, its upgrades' values.
class NumberBar : public QObject, public board::ISpecialFeaturesGroup, public board::ISpecialFeaturesUpgrades {
 public:
  int FastAutoMergerGatherCount() const override { return fastGatherCount; }
  int AutoMergerStackCount() const override { return stackCount; }
  int GetAutoMergerCount() const override { return machines; }
  // Empty whatever the counts say: with `machines` at 6 the count reads 6 but there are no machine
  // objects to walk.
  std::vector<board::IAutoMerger*> AutoMergerList() const override { return {}; }
  std::vector<board::ILootBox*> LootBoxList() const override { return {}; }
  std::vector<board::ILootBox*> LootBox2List() const override { return {}; }
  void DestroyAllFeatures() override {}

  int64_t GetAutoMergerCooltimeTotalMsec() const override { return mergerMsec; }
  int GetAutoMergerGatherCount() const override { return gatherCount; }
  int64_t GetLootBoxCooltimeTotalMsec() const override { return boxMsec; }
  int64_t GetLootBox2CooltimeTotalMsec() const override { return box2Msec; }
  int64_t GetLootBoxRewardGem() const override { return boxGem; }
  int64_t GetLootBox2RewardGem() const override { return box2Gem; }
  int GetLootBoxCount() const override { return boxes; }
  int GetLootBox2Count() const override { return boxes2; }
  void CreateAutoMergerList(const std::vector<core::QelLong>&, const std::vector<bool>&, int64_t, int,
                            const std::vector<core::QelInt>&) override {}
  // The create and reward calls do nothing; the counts and values change only when a test writes
  // the fields, apart from the two setters below.
  void CreateOrUpdateAutoMerger(int64_t, int) override {}
  void CreateOrUpdateLootBox(int64_t) override {}
  void CreateOrUpdateLootBox2(int64_t) override {}
  void UpdateLootBoxReward(int64_t) override {}
  void UpdateLootBox2Reward(int64_t) override {}
  void SetFastAutoMergerGatherCount(int value) override { fastGatherCount = value; }
  void SetAutoMergerStackCount(int value) override { stackCount = value; }

  // Values start at 1 to match EveryUpgradeFrom(1), while machines, boxes and the fast gather
  // count start at 0, as on a board that has none yet.
  int fastGatherCount = 0, stackCount = 1, machines = 0, gatherCount = 1, boxes = 0, boxes2 = 0;
  int64_t mergerMsec = 1, boxMsec = 1, box2Msec = 1, boxGem = 1, box2Gem = 1;
};

// A hub whose lines, levels, income and plates a test sets directly; every other value reads 1, so
// that tables starting every upgrade from 1 offer each upgrade once.
class CatalogHub : public board::KelmoSpawnerBase {
 public:
  static constexpr int kLines = 10;

  CatalogHub() {
    refill.fill(1);
    stored.fill(1);
    atOnce.fill(1);
    level.fill(1);
    SetMaxSpawnCount(1);
    SetStainCleanRewardGem(1);
    SetStainCleanFinishRewardGem(1);
    SetVideoAdRewardGem(1);
    SetFreeGemRewardGem(1);
    // The buff is the exception to the ones around it: it counts towards the level a spawn step
    // asks for, so a 1 here would shift each such condition by a level.
    SetSpawnKelmoLevelCondArg1Buff(0);
    // These setters share one signature, so a list of member pointers sets them all to the common
    // starting value.
    for (auto set : {&CatalogHub::SetAutoCleaningMaxSpeedMax, &CatalogHub::SetAutoSpawnCooltimeTotalMsecMin,
                     &CatalogHub::SetAutoServingMaxSpeedMax, &CatalogHub::SetAutoServingNextTargetMsecMin,
                     &CatalogHub::SetAutoLootBox2OpeningMaxSpeedMax})
      (this->*set)(core::QelInt(1));
  }

  int64_t GetGatherButtonGatherRefillUsec(int i) override { return At(refill, i); }
  int64_t GetGatherButtonMaxGatherStored(int i) override { return At(stored, i); }
  int64_t GetGatherButtonSpawnAtOnceCount(int i) override { return At(atOnce, i); }
  int GetGatherButtonSpawnKelmoLevel(int i) override { return static_cast<int>(At(level, i)); }
  int LastKelmoLevel() const override { return lastLevel; }
  core::UInt128 RiceGatheringAmountPerSec() const override { return income; }
  // The cap on items per tap that the tests rely on when fast gathering is off.
  int64_t SpawnInstanceLimitPerFrame() const override { return 512; }
  int KelmoMergeCooltimeTotalMsec() const override { return 1; }
  int AutoMergerMoveSpeed() const override { return 1; }
  board::ISpecialFeaturesGroup* SpecialFeatureGroup() const override { return bar; }
  std::vector<board::IPlatedReward*> GetPlatedRewardList() override {
    std::vector<board::IPlatedReward*> list;
    // Hands out plain pointers while `plates` keeps ownership, so they are valid only as long as
    // the entries stay in it.
    for (auto& reward : plates)
      list.push_back(reward.get());
    return list;
  }

  // A line in a given state.
  void Line(int i, int64_t refillUsec, int64_t maxStored, int64_t spawnAtOnce, int64_t spawnLevel) {
    // Writes are not range-checked as the reads through At are, so `i` must be from 0 to 9.
    refill[i] = refillUsec;
    stored[i] = maxStored;
    atOnce[i] = spawnAtOnce;
    level[i] = spawnLevel;
  }

  std::array<int64_t, kLines> refill{}, stored{}, atOnce{}, level{};
  int lastLevel = 1;
  core::UInt128 income;
  // Not owned, and null until a test sets it; the bar has to live for as long as the hub is asked
  // about it.
  board::ISpecialFeaturesGroup* bar = nullptr;
  std::vector<std::unique_ptr<PlatedLegend>> plates;

 private:
  static int64_t At(const std::array<int64_t, kLines>& values, int i) {
    // An index outside 0 to 9, such as -1 or 10, reads as 0 instead of reaching past the array.
    return i >= 0 && i < kLines ? values[static_cast<size_t>(i)] : 0;
  }
};

}  // namespace shop::test
