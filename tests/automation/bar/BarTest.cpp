// The bar's building, upgrades and reading back, with stand-in loot boxes.
#include <gtest/gtest.h>

#include "BarFixture.h"
#include "core/tables/DataSet.h"
#include "support/LogCapture.h"

namespace automation::test {
namespace {

using BarTest = BarFixture;

std::vector<core::QelLong> Msec(std::initializer_list<int64_t> values) {
  return {values.begin(), values.end()};
}

// Expected values are read from the same tables the bar uses, so a change of balance in the data
// does not break these tests.
int64_t Starting(const char* upgrade) {
  return core::DataSet::GetShopProductIdInitialValue(upgrade);
}

TEST_F(BarTest, AsManyMachinesAreMadeAsThereAreBothCooldownsAndSwitches) {
  // The shorter list decides: 3 cooldowns with 4 switches make 3 machines, and 0 cooldowns make
  // none, whatever the switches.
  const struct {
    size_t cooldowns;
    size_t switches;
    size_t made;
  } cases[] = {{3, 4, 3}, {4, 3, 3}, {0, 2, 0}, {2, 2, 2}};
  for (const auto& c : cases) {
    // Creation adds to what is there, so the bar is emptied to let each case count from zero.
    bar->DestroyAllFeatures();
    // The cooldowns go in as milliseconds and are held as microseconds: 5'000 becomes 5'000'000.
    // Four charges are passed in each case, and those beyond the machines made are ignored.
    bar->CreateAutoMergerList(std::vector<core::QelLong>(c.cooldowns, core::QelLong(5'000)),
                              std::vector<bool>(c.switches, false), 30'000, 4,
                              std::vector<core::QelInt>(4, core::QelInt(1)));
    EXPECT_EQ(bar->GetAutoMergerCount(), static_cast<int>(c.made)) << c.cooldowns << " and " << c.switches;
    for (AutoMerger* machine : bar->AutoMergers()) {
      EXPECT_EQ(machine->cooltimeRemainUsec.ToLong(), 5'000'000);
      EXPECT_EQ(machine->cooltimeTotalUsec.ToLong(), 30'000'000);
      EXPECT_EQ(machine->maxGatherCountCapacity.ToInt(), 4);
      EXPECT_EQ(machine->Stack().ToInt(), 1);
      EXPECT_FALSE(machine->IsActivated());
    }
  }
  Frames(1);
  // The last case of the table leaves two machines, and the property must agree with them.
  EXPECT_EQ(bar->property("autoMergerCount").toInt(), 2);
}

TEST_F(BarTest, TheFourthMachineNarrowsAllFourAndTightensTheRow) {
  Machines({30'000, 30'000, 30'000}, 30'000, 2, {0, 0, 0});
  Frames(1);
  auto namesShown = [&] {
    int shown = 0;
    // The search finds hidden items too, so visibility has to be counted. It is repeated on each
    // call and therefore includes machines added since the last one.
    for (QQuickItem* item : barItem->findChildren<QQuickItem*>(QStringLiteral("Auto Merger Name")))
      shown += item->isVisible() ? 1 : 0;
    return shown;
  };
  EXPECT_EQ(bar->Spacing(), SpecialFeaturesGroup::kWideSpacing);
  EXPECT_EQ(namesShown(), 3);
  for (AutoMerger* machine : bar->AutoMergers())
    EXPECT_EQ(machine->InfoWidth(), MergerTuning::kWideInfoWidth);
  // Measured while there are three machines, because all of them, the first included, turn narrow
  // when the fourth arrives.
  const double wideWidth = qobject_cast<QQuickItem*>(bar->AutoMergers().front()->Owner())->width();

  // The machine-count upgrade: a machine like the others, with a full cooldown and no charge.
  bar->CreateAutoMergerList({core::QelLong(bar->GetAutoMergerCooltimeTotalMsec())}, {true},
                            bar->GetAutoMergerCooltimeTotalMsec(), bar->GetAutoMergerGatherCount(), {core::QelInt(0)});
  Frames(1);
  EXPECT_EQ(bar->Spacing(), SpecialFeaturesGroup::kNarrowSpacing);
  EXPECT_EQ(namesShown(), 0);
  for (AutoMerger* machine : bar->AutoMergers())
    EXPECT_TRUE(machine->Narrow());
  auto* row = barItem->findChild<QQuickItem*>(QStringLiteral("Special Features Row"));
  ASSERT_TRUE(row);
  // The negative spacing makes neighbours overlap by 35, which saves room on top of the narrower
  // machines.
  EXPECT_EQ(row->property("spacing").toDouble(), -35);
  EXPECT_LT(row->width(), 4 * wideWidth) << "four narrow machines take less room than four wide ones";
}

TEST_F(BarTest, TheCooldownUpgradeShortensOnlyWhatIsLeftBeyondTheNewTotal) {
  // With a new total of 20,000 the two machines fall on either side of it: 25,000 left is cut to
  // 20,000, while 10,000 left stays as it is.
  std::vector<AutoMerger*> machines = Machines({25'000, 10'000}, 30'000, 2, {1, 0});
  // Machines start switched on, so one is switched off to prove that the upgrades keep the switch
  // rather than set it again.
  machines[1]->SetActivated(false);
  bar->CreateOrUpdateAutoMerger(20'000, bar->GetAutoMergerGatherCount());
  EXPECT_EQ(machines[0]->cooltimeRemainUsec.ToLong(), 20'000'000);
  EXPECT_EQ(machines[1]->cooltimeRemainUsec.ToLong(), 10'000'000);
  // This call passes the current total back in and changes only the gather count; the first call
  // did the reverse. Each upgrade has to hand over the other value unchanged.
  bar->CreateOrUpdateAutoMerger(bar->GetAutoMergerCooltimeTotalMsec(), 8);
  for (AutoMerger* machine : machines) {
    EXPECT_EQ(machine->cooltimeTotalUsec.ToLong(), 20'000'000);
    EXPECT_EQ(machine->maxGatherCountCapacity.ToInt(), 8);
  }
  EXPECT_EQ(machines[0]->Stack().ToInt(), 1) << "charges stay";
  EXPECT_FALSE(machines[1]->IsActivated()) << "and so does the switch";
}

TEST_F(BarTest, WithoutMachinesOrBoxesTheUpgradesStartingValuesAreReadAndTheFirstPurchaseUsesThem) {
  // With nothing on the bar to read from, each getter falls back to its upgrade's starting value
  // in the tables.
  EXPECT_EQ(bar->GetAutoMergerCooltimeTotalMsec(), Starting("autoMergerCooltimeTotalMsec"));
  EXPECT_EQ(bar->GetAutoMergerGatherCount(), Starting("autoMergerGatherCount"));
  EXPECT_EQ(bar->GetLootBoxCooltimeTotalMsec(), Starting("lootBoxCooltimeTotalMsec"));
  EXPECT_EQ(bar->GetLootBox2CooltimeTotalMsec(), Starting("lootBox2CooltimeTotalMsec"));
  EXPECT_EQ(bar->GetLootBoxRewardGem(), Starting("lootBoxRewardAmount"));
  EXPECT_EQ(bar->GetLootBox2RewardGem(), Starting("lootBox2RewardAmount"));

  // The doubled count differs from the starting value, so the check below can tell that the
  // machine took the argument and not the fallback.
  bar->CreateOrUpdateAutoMerger(bar->GetAutoMergerCooltimeTotalMsec(), bar->GetAutoMergerGatherCount() * 2);
  ASSERT_EQ(bar->GetAutoMergerCount(), 1);
  const AutoMerger* first = bar->AutoMergers().front();
  EXPECT_EQ(first->cooltimeRemainUsec.ToLong(), Starting("autoMergerCooltimeTotalMsec") * 1000) << "a full cooldown";
  EXPECT_EQ(first->Stack().ToInt(), 0);
  EXPECT_TRUE(first->IsActivated());
  EXPECT_EQ(first->maxGatherCountCapacity.ToInt(), Starting("autoMergerGatherCount") * 2);

  // The first call finds no box and makes one with its full 12,000 ms still to run. The second
  // finds that box, and the shorter total of 9,000 cuts what is left to 9,000.
  bar->CreateOrUpdateLootBox2(12'000);
  ASSERT_EQ(bar->GetLootBox2Count(), 1);
  EXPECT_EQ(bar->GetLootBox2CooltimeRemainMsecList(), Msec({12'000}));
  EXPECT_EQ(bar->GetLootBox2RewardGem(), Starting("lootBox2RewardAmount"));
  bar->CreateOrUpdateLootBox2(9'000);
  EXPECT_EQ(bar->GetLootBox2Count(), 1) << "the upgrade changes the box it made";
  EXPECT_EQ(bar->GetLootBox2CooltimeRemainMsecList(), Msec({9'000}));
  bar->UpdateLootBox2Reward(77);
  EXPECT_EQ(bar->GetLootBox2RewardGem(), 77);
  EXPECT_EQ(bar->GetLootBoxCount(), 0) << "the other kind is untouched";
}

TEST_F(BarTest, RemainingCooldownsAreSavedInWholeMillisecondsTowardsZero) {
  std::vector<AutoMerger*> machines = Machines({0, 0, 0}, 30'000, 2, {0, 0, 0});
  // Set directly on the machines, since whole milliseconds cannot express these values. Division
  // by 1,000 drops the fraction: 1'999 gives 1, -500 gives 0 and -1'999 gives -1, where rounding
  // down would give -1 and -2 for the last two.
  machines[0]->cooltimeRemainUsec = 1'999;
  machines[1]->cooltimeRemainUsec = -500;
  machines[2]->cooltimeRemainUsec = -1'999;
  EXPECT_EQ(bar->GetAutoMergerCooltimeRemainMsecList(), Msec({1, 0, -1}));
}

TEST_F(BarTest, TheMostChargesAreAtLeastOne) {
  // 1 is the lowest value taken as it is. Anything below it, such as 0 or -3, is stored as 1 and
  // logged.
  const struct {
    int set;
    int stored;
    bool logged;
  } cases[] = {{0, 1, true}, {-3, 1, true}, {1, 1, false}, {5, 5, false}};
  for (const auto& c : cases) {
    if (c.logged) kelmo::test::ExpectLog("Gotcha!!!");
    bar->SetAutoMergerStackCount(c.set);
    EXPECT_EQ(bar->AutoMergerStackCount(), c.stored) << c.set;
  }
}

TEST_F(BarTest, TheRecallRemovesOnlyFirstKindBoxes) {
  Machines({30'000}, 30'000, 2, {0});
  bar->CreateLootBoxList(Msec({0, 4'000}), 60'000, 3);
  // The second kind gets a total of 0 on purpose: the bar must turn it into the disabled mark and
  // not into a box that is ready all the time.
  bar->CreateLootBox2List(Msec({7'000}), 0, 9);
  ASSERT_EQ(bar->LootBoxList().size(), 2u);
  ASSERT_EQ(bar->LootBox2List().size(), 1u);
  EXPECT_EQ(bar->LootBoxList()[1]->CooltimeTotalMsec().ToLong(), 60'000);
  EXPECT_EQ(bar->LootBox2List()[0]->CooltimeTotalMsec().ToLong(), board::KelmoSpawner::COOLTIME_DISABLED)
      << "a total of 0 disables a box";
  Frames(1);

  bar->DestroyAllLootBox1s();
  // A frame is stepped before the checks, which look at the items in the scene as well as at the
  // bar's own lists.
  Frames(1);
  EXPECT_TRUE(bar->LootBoxList().empty());
  EXPECT_EQ(bar->LootBox2List().size(), 1u);
  EXPECT_EQ(bar->GetAutoMergerCount(), 1);
  EXPECT_TRUE(barItem->findChildren<QQuickItem*>(QStringLiteral("first box")).isEmpty());
  EXPECT_EQ(barItem->findChildren<QQuickItem*>(QStringLiteral("second box")).size(), 1);

  bar->DestroyAllFeatures();
  Frames(1);
  EXPECT_TRUE(bar->LootBox2List().empty());
  EXPECT_EQ(bar->GetAutoMergerCount(), 0);
  EXPECT_TRUE(barItem->findChildren<QQuickItem*>(QStringLiteral("Auto Merger")).isEmpty());
}

TEST_F(BarTest, WhatTheBarSavesItRebuildsInTheSameOrder) {
  // Each machine differs from the others in remaining time and charges, so a swap of two entries
  // in saving or rebuilding would show up.
  std::vector<AutoMerger*> machines = Machines({30'000, 12'345, 0}, 30'000, 4, {0, 2, 1});
  machines[1]->SetActivated(false);
  bar->CreateLootBoxList(Msec({0}), 60'000, 3);
  bar->CreateLootBox2List(Msec({7'000, 8'000}), 90'000, 9);
  bar->SetFastAutoMergerGatherCount(4);
  // This is the limit for the whole bar, saved apart from the charges each machine holds, which
  // are 0, 2 and 1 here.
  bar->SetAutoMergerStackCount(3);

  const board::SpecialFeaturesSaved saved = bar->GatherSaved();
  EXPECT_EQ(saved.autoMergerCooltimeRemainMsecList, Msec({30'000, 12'345, 0}));
  EXPECT_EQ(saved.autoMergerActivatedList, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(saved.autoMergerStackCountList, (std::vector<core::QelInt>{0, 2, 1}));
  EXPECT_EQ(saved.autoMergerCooltimeTotalMsec, 30'000);
  EXPECT_EQ(saved.autoMergerGatherCount, 4);
  EXPECT_EQ(saved.lootBox2CooltimeRemainMsecList, Msec({7'000, 8'000}));
  EXPECT_EQ(saved.lootBox2CooltimeTotalMsec, 90'000);
  EXPECT_EQ(saved.lootBoxRewardGem, 3);

  // Applying an empty save clears the bar first, so whatever is read back later can only have come
  // from `saved`.
  bar->ApplySaved(board::SpecialFeaturesSaved{});
  Frames(1);
  EXPECT_EQ(bar->GetAutoMergerCount(), 0);
  // Read back before a frame lets the machines tick.
  bar->ApplySaved(saved);
  const board::SpecialFeaturesSaved again = bar->GatherSaved();
  EXPECT_EQ(again.autoMergerCooltimeRemainMsecList, saved.autoMergerCooltimeRemainMsecList);
  EXPECT_EQ(again.autoMergerActivatedList, saved.autoMergerActivatedList);
  EXPECT_EQ(again.autoMergerStackCountList, saved.autoMergerStackCountList);
  EXPECT_EQ(again.lootBoxCooltimeRemainMsecList, saved.lootBoxCooltimeRemainMsecList);
  EXPECT_EQ(again.lootBox2CooltimeRemainMsecList, saved.lootBox2CooltimeRemainMsecList);
  EXPECT_EQ(again.fastAutoMergerGatherCount, 4);
  EXPECT_EQ(again.autoMergerStackCount, 3);
}

TEST_F(BarTest, LootBoxesWithoutATemplateAreKeptForTheNextSave) {
  // Without a template no box object can be made, so the list of boxes is empty. The count and the
  // saved values come from the numbers passed in, and a save made in this state loses nothing.
  bar->lootBoxTemplate = nullptr;
  bar->CreateLootBoxList(Msec({100, 200}), 60'000, 5);
  EXPECT_TRUE(bar->LootBoxList().empty()) << "nothing to show or open";
  EXPECT_EQ(bar->GetLootBoxCount(), 2);
  const board::SpecialFeaturesSaved saved = bar->GatherSaved();
  EXPECT_EQ(saved.lootBoxCooltimeRemainMsecList, Msec({100, 200}));
  EXPECT_EQ(saved.lootBoxCooltimeTotalMsec, 60'000);
  EXPECT_EQ(saved.lootBoxRewardGem, 5);
}

}  // namespace
}  // namespace automation::test
