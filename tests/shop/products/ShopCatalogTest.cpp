// Which step of every upgrade the shop offers, when the later production lines open, and what each
// of the four tabs lists, on a hub whose numbers the tests set and tables they pin.
#include <gtest/gtest.h>

#include "ShopFixtures.h"
#include "shop/products/ShopCatalog.h"
#include "shop/products/ShopProductRules.h"
#include "support/LogCapture.h"

namespace shop {
namespace {

using core::ShopProductData;
using test::CatalogHub;
using test::NumberBar;
using test::ShopTables;

// Keeps the order and any repeats, so one comparison checks both which rows a tab has and how they
// are sorted; a tab with nine recipes yields "legendKelmo" nine times.
std::vector<std::string> Ids(const std::vector<ShopProductData>& products) {
  std::vector<std::string> ids;
  for (const ShopProductData& product : products)
    ids.push_back(product.productId.ToString());
  return ids;
}

TEST(ShopCatalog, TheIdOfALineSwapsTheTrailingNumber) {
  // The index counts from 0 while the number in an id counts from 1, and the first line carries no
  // number: index 3 gives "...4", index 0 gives the bare id. Both digits of a trailing 10 must go
  // before the new number is put on. The 2 in "lootBox2CooltimeTotalMsec" stands inside the name,
  // so it stays.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"spawnKelmoLevel", 3, "spawnKelmoLevel4"},
      {"maxGatherStored2", 0, "maxGatherStored"},
      {"maxGatherStored10", 1, "maxGatherStored2"},
      {"gatherRefillUsec", 9, "gatherRefillUsec10"},
      {"lootBox2CooltimeTotalMsec", 0, "lootBox2CooltimeTotalMsec"}};
  for (const auto& [id, coreIndex, expected] : cases)
    EXPECT_EQ(ShopCatalog::GetCoreProductId(QString::fromLatin1(id), coreIndex), QString::fromLatin1(expected));
}

TEST(ShopCatalog, LinesFourToTenSellCopiesOfTheThirdLinesSteps) {
  ShopTables tables;
  tables.Steps("gatherRefillUsec3", {{5'000, 4'000, 1'000, 30}, {4'000, 3'000, 2'000, 0}});
  tables.Publish();

  const auto line3 = ShopCatalog::GatherItemShopProduct(QStringLiteral("gatherRefillUsec"), 2, 5'000);
  ASSERT_TRUE(line3);
  EXPECT_EQ(line3->original, nullptr);
  EXPECT_EQ(ShopProductRules::RicePrice(*line3), core::UInt128(1'000));

  const auto line5 = ShopCatalog::GatherItemShopProduct(QStringLiteral("gatherRefillUsec"), 4, 5'000);
  ASSERT_TRUE(line5);
  EXPECT_EQ(line5->productId.ToString(), "gatherRefillUsec5");
  EXPECT_EQ(line5->oldValue.ToLong(), 5'000);
  EXPECT_EQ(ShopProductRules::RicePrice(*line5), core::UInt128(4'000));
  EXPECT_EQ(ShopProductRules::GemPrice(*line5), 90);
  ASSERT_NE(line5->original, nullptr);
  EXPECT_EQ(line5->original->productId.ToString(), "gatherRefillUsec3");
  EXPECT_EQ(ShopProductRules::Kind(*line5), core::ShopProductType::gatherRefillUsec5);

  // A value with no step from it: the upgrade is finished.
  EXPECT_FALSE(ShopCatalog::GatherItemShopProduct(QStringLiteral("gatherRefillUsec"), 9, 3'000));

  // The developer multi-buy walks the line-3 list and hands out the next step as a line-5 copy.
  const auto next = ShopCatalog::NextStepInOrder(*line5);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->productId.ToString(), "gatherRefillUsec5");
  EXPECT_EQ(next->oldValue.ToLong(), 4'000);
  EXPECT_EQ(ShopProductRules::RicePrice(*next), core::UInt128(8'000));
  // The count includes the step it is asked about: two from 5,000, one from 4,000. A count of 1
  // therefore goes together with no next step.
  EXPECT_EQ(ShopCatalog::RemainingStepsInOrder(*line5), 2);
  EXPECT_EQ(ShopCatalog::RemainingStepsInOrder(*next), 1);
  EXPECT_FALSE(ShopCatalog::NextStepInOrder(*next));
  const auto nextOfLine3 = ShopCatalog::NextStepInOrder(*line3);
  ASSERT_TRUE(nextOfLine3);
  EXPECT_EQ(nextOfLine3->productId.ToString(), "gatherRefillUsec3");
  EXPECT_EQ(nextOfLine3->original, nullptr);
}

// Lines 1 to 3 at refill 30 us, 32,768 in stock and per tap, spawn level `level`, on a board of 100,000.
void SemiFull(CatalogHub& hub, int lines, int64_t level) {
  // Only the first `lines` lines are written; later ones keep what they had, which on a new hub is
  // 1 everywhere and far too little to open the line after them.
  for (int i = 0; i < lines; ++i)
    hub.Line(i, 30, 32'768, 32'768, level);
  // Sets the board on each call too, so a smaller board from an earlier check does not leak into
  // the next one.
  hub.SetMaxSpawnCount(100'000);
}

TEST(ShopCatalog, LinesOpenOneAfterAnotherByTheirThresholds) {
  CatalogHub hub;
  // A refill of 20 seconds with 3 in stock: the first line is available even in this state, the
  // second is not.
  hub.Line(0, 20'000'000, 3, 1, 1);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 0));
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 1));
  // A quick refill alone is not enough while the spawn level is 1. The next state has level 2 but
  // refills 1 us too slowly, and only the third, at 1,000 us, 800 in stock and level 2, opens the
  // line.
  hub.Line(0, 1'000, 3, 1, 1);
  EXPECT_FALSE(ShopCatalog::IsSecondGatherButtonProductAvailable(hub));
  hub.Line(0, 1'001, 3, 1, 2);
  EXPECT_FALSE(ShopCatalog::IsSecondGatherButtonProductAvailable(hub));
  hub.Line(0, 1'000, 800, 1, 2);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 1));

  // The third line also needs line 2 quick and 800 in stock on both, on a board of 800.
  hub.Line(1, 1'000, 800, 1, 2);
  hub.SetMaxSpawnCount(799);
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 2));
  hub.SetMaxSpawnCount(800);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 2));
  // The board stays at 800 here, so the refusal comes from the second line's stock being one
  // short.
  hub.Line(1, 1'000, 799, 1, 2);
  EXPECT_FALSE(ShopCatalog::IsThirdGatherButtonProductAvailable(hub));

  // The fourth line: lines 1 to 3 nearly finished at spawn level 18, a board above 99,999.
  SemiFull(hub, 3, 18);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 3));
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 4));
  // One below the 100,000 that SemiFull sets, with the three lines untouched, so the board alone
  // closes the fourth line.
  hub.SetMaxSpawnCount(99'999);
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 3));
  struct Shortfall {
    const char* what;
    int64_t refill, stored, atOnce, level;
  };
  // Each row misses exactly one of the four limits by one and meets the other three, so a failure
  // names the limit that was not applied.
  const Shortfall shortfalls[] = {{"refill", 31, 32'768, 32'768, 18},
                                  {"stock", 30, 32'767, 32'768, 18},
                                  {"per tap", 30, 32'768, 32'767, 18},
                                  {"level", 30, 32'768, 32'768, 17}};
  for (const Shortfall& s : shortfalls) {
    // Restores all three lines and the board before the third line is spoiled; without it the
    // board of 99,999 from the check above would close the line whatever the row says.
    SemiFull(hub, 3, 18);
    hub.Line(2, s.refill, s.stored, s.atOnce, s.level);
    EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 3)) << s.what;
  }

  // The fifth line on: every earlier line, the fourth too, at spawn level 21.
  SemiFull(hub, 4, 20);
  // Level 20 is enough for the fourth line, which asks for 18, but one short of the 21 that the
  // fifth asks for.
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 3));
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 4));
  SemiFull(hub, 4, 21);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 4));
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 5));
  // Nine full lines, indexes 0 to 8, are what the tenth and last line needs.
  SemiFull(hub, 9, 21);
  EXPECT_TRUE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, 9));

  // The expected message is registered before the call that logs it. A negative index is answered
  // with false rather than read as a line.
  kelmo::test::ExpectLog(QStringLiteral("Core index should be zero or positive."));
  EXPECT_FALSE(ShopCatalog::IsGatherButtonCoreIndexProductAvailable(hub, -1));
}

TEST(ShopCatalog, ANewBoardsItemTabOffersTheFirstUpgradesInOrder) {
  ShopTables tables;
  // No machine yet: the first one is bought from a count of 0.
  tables.EveryUpgradeFrom(1).Steps("autoMergerCount", {{0, 1, 10}}).Publish();
  // The hub and bar read 1 for most values, which matches tables whose steps start at 1. The
  // machine count starts at 0, hence the separate step from 0 above.
  CatalogHub hub;
  NumberBar bar;
  hub.bar = &bar;
  const ItemShopTab tab = ShopCatalog::BuildItemShopTab(hub, false);
  EXPECT_EQ(Ids(tab.products),
            (std::vector<std::string>{"spawnKelmoLevel", "gatherRefillUsec", "maxSpawnCount", "maxGatherStored",
                                      "autoMergerCooltimeTotalMsec", "autoMergerCount", "lootBox2CooltimeTotalMsec",
                                      "stainCleanRewardAmount", "stainCleanFinishRewardAmount", "videoAdRewardAmount",
                                      "freeGemRewardAmount"}));
  // Steps writes a condArg1 of 0 when none is given, so the spawn level step has its condition met
  // and nothing is held back.
  EXPECT_FALSE(tab.firstUnmetSpawnKelmoLevel);
  // A first-kind loot box takes the second kind's rows away; the developer view adds its own.
  bar.boxes = 1;
  const std::vector<std::string> dev = Ids(ShopCatalog::BuildItemShopTab(hub, true).products);
  // The row was in the list above with no box of either kind, so the one first-kind box is what
  // removes it.
  EXPECT_EQ(std::ranges::count(dev, "lootBox2CooltimeTotalMsec"), 0);
  // The developer rows are expected at the very end, so the last two entries are compared without
  // repeating the rest of the list.
  EXPECT_EQ(std::vector<std::string>(dev.end() - 2, dev.end()),
            (std::vector<std::string>{"lootBoxCooltimeTotalMsec", "lootBoxRewardAmount"}));
  // A finished upgrade has no row.
  tables.Steps("maxSpawnCount", {}).Publish();
  // The hub still reads 1 for the board size; the row goes because the emptied table has no step
  // from that value.
  EXPECT_EQ(std::ranges::count(Ids(ShopCatalog::BuildItemShopTab(hub, false).products), "maxSpawnCount"), 0);
}

TEST(ShopCatalog, ALateBoardsItemTabAddsLinesMachinesAndLegends) {
  ShopTables tables;
  tables.EveryUpgradeFrom(1)
      .Steps("spawnKelmoLevel", {{2, 3, 0, 5, 3}})
      .Steps("spawnKelmoLevel2", {{2, 3, 0, 5, 3}})
      .Steps("maxSpawnCount", {{1'000, 1'001, 10}})
      .Steps("maxGatherStored", {{1'000, 1'001, 10}})
      .Steps("maxGatherStored2", {{1'000, 1'001, 10}})
      .Steps("spawnAtOnceCount", {{200, 201, 10}})
      .Steps("autoMergerCount", {{6, 7, 10}});
  // Legendary items 1 to 11 are told apart by their value, since every recipe row shares the id
  // "legendKelmo".
  std::vector<ShopTables::Step> recipes;
  for (int n = 1; n <= 11; ++n)
    recipes.push_back({n, n, 0, 100});
  tables.Steps("legendKelmo", recipes).Publish();

  CatalogHub hub;
  // These values must equal the oldValue of the steps pinned above (level 2, stock 1,000, 200 per
  // tap); a value without a step from it gives no row.
  hub.Line(0, 1, 1'000, 200, 2);
  hub.Line(1, 1, 1'000, 1, 2);
  hub.SetMaxSpawnCount(1'000);
  hub.lastLevel = 24;
  NumberBar bar;
  bar.machines = 6;
  bar.fastGatherCount = 1;
  bar.boxes2 = 1;
  hub.bar = &bar;
  // Legendary item 2 waits in the stash, item 4 on a plate; the rest are nowhere.
  hub.StashedLegendKelmoList().push_back(core::QelInt(-2));
  // Legendary items are held as negative levels, so -4 is item 4. Being on a plate counts as on
  // hand, just like lying in the stash.
  hub.plates.push_back(std::make_unique<test::PlatedLegend>(-4));

  const std::vector<std::string> expected = {
      "spawnKelmoLevel", "gatherRefillUsec", "maxSpawnCount", "maxGatherStored",
      // lines 2 and 3
      "spawnKelmoLevel2", "gatherRefillUsec2", "maxGatherStored2", "spawnKelmoLevel3", "gatherRefillUsec3",
      "maxGatherStored3",
      // the bar
      "autoMergerCooltimeTotalMsec", "autoMergerCount", "autoMergerGatherCount", "lootBox2CooltimeTotalMsec",
      "lootBox2RewardAmount", "stainCleanRewardAmount", "stainCleanFinishRewardAmount", "videoAdRewardAmount",
      "freeGemRewardAmount",
      // items per tap of the lines with more than 15 in stock
      "spawnAtOnceCount", "spawnAtOnceCount2",
      // a fast board with six machines
      "fastAutoMergerGatherCount", "autoMergerStackCount", "kelmoMergeCooltimeTotalMsec", "autoMergerMoveSpeed",
      // recipes of the legendary items nowhere in the game, then the upgrades of those on hand
      "legendKelmo", "legendKelmo", "legendKelmo", "legendKelmo", "legendKelmo", "legendKelmo", "legendKelmo",
      "legendKelmo", "legendKelmo", "autoSpawnCooltimeTotalMsec", "autoLootBox2OpeningMaxSpeed"};
  const ItemShopTab tab = ShopCatalog::BuildItemShopTab(hub, false);
  // Compares the whole list, so a row that is missing, added or out of order fails. Eleven recipes
  // less items 2 and 4 leave nine.
  EXPECT_EQ(Ids(tab.products), expected);
  std::vector<int64_t> recipeLegends;
  for (const ShopProductData& product : tab.products)
    if (product.productId.ToString() == "legendKelmo") recipeLegends.push_back(product.newValue.ToLong());
  EXPECT_EQ(recipeLegends, (std::vector<int64_t>{1, 3, 5, 6, 7, 8, 9, 10, 11}));

  // Below level 24 and with no legendary item ever seen, no recipe is sold.
  hub.lastLevel = 23;
  // Items 2 and 4 are still in the stash and on the plate, yet no recipe shows: having them on
  // hand does not stand in for the level or for the set of items once spawned.
  EXPECT_EQ(std::ranges::count(Ids(ShopCatalog::BuildItemShopTab(hub, false).products), "legendKelmo"), 0);
  hub.AtLeastOnceSpawnedLegendKelmoSet().insert(core::QelInt(-7));
  // Item 7 has been seen but is not on hand, so its own recipe is still sold; the count is again
  // 11 less items 2 and 4.
  EXPECT_EQ(std::ranges::count(Ids(ShopCatalog::BuildItemShopTab(hub, false).products), "legendKelmo"), 9);

  // Slow merge machines make the board no longer fast.
  bar.mergerMsec = 101;
  const std::vector<std::string> slow = Ids(ShopCatalog::BuildItemShopTab(hub, false).products);
  EXPECT_EQ(std::ranges::count(slow, "fastAutoMergerGatherCount"), 0);
  EXPECT_EQ(std::ranges::count(slow, "kelmoMergeCooltimeTotalMsec"), 0);
  // This row stays because it does not depend on the merge machines being quick.
  EXPECT_EQ(std::ranges::count(slow, "autoMergerStackCount"), 1);
}

TEST(ShopCatalog, ItemsPerTapStayWithinTheStockAndWhatOneFrameSpawns) {
  struct Case {
    int64_t stored;
    int fastGatherCount;
    int64_t newValue;
    bool offered;
  };
  // With no fast gathering the limit is the 512 items the hub spawns per frame, so 513 is refused
  // though 1,000 are in stock. With a fast count of 2 the step to 1,000 is offered and 1,001
  // exceeds the stock. A stock of 15 gets no row even for a step to 2.
  const Case cases[] = {
      {1'000, 0, 512, true}, {1'000, 0, 513, false}, {1'000, 2, 1'000, true}, {1'000, 2, 1'001, false},
      {16, 0, 16, true},     {16, 0, 17, false},     {15, 0, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stock " << c.stored << " fast " << c.fastGatherCount << " to " << c.newValue);
    ShopTables tables;
    tables.EveryUpgradeFrom(1).Steps("maxGatherStored", {}).Steps("spawnAtOnceCount", {{1, c.newValue, 10}}).Publish();
    CatalogHub hub;
    NumberBar bar;
    bar.fastGatherCount = c.fastGatherCount;
    hub.bar = &bar;
    // One item per tap matches the step's oldValue, so whether the row shows depends only on the
    // case's numbers.
    hub.Line(0, 20'000'000, c.stored, 1, 1);
    EXPECT_EQ(std::ranges::count(Ids(ShopCatalog::BuildItemShopTab(hub, false).products), "spawnAtOnceCount"),
              c.offered ? 1 : 0);
  }
}

TEST(ShopCatalog, TheNextSpawnLevelShowsOnceTheHighestLevelAndTheBuffReachIt) {
  ShopTables tables;
  tables.EveryUpgradeFrom(1).Steps("spawnKelmoLevel", {{2, 3, 0, 5, 10}}).Publish();
  CatalogHub hub;
  hub.Line(0, 20'000'000, 3, 1, 2);
  hub.lastLevel = 7;

  // The step to level 3 has a condArg1 of 10. Highest level 7 plus a buff of 2 makes 9, one short,
  // so the row is withheld and kept as the first unmet step.
  hub.SetSpawnKelmoLevelCondArg1Buff(2);
  ItemShopTab tab = ShopCatalog::BuildItemShopTab(hub, false);
  EXPECT_EQ(std::ranges::count(Ids(tab.products), "spawnKelmoLevel"), 0);
  ASSERT_TRUE(tab.firstUnmetSpawnKelmoLevel);
  auto tip = ShopCatalog::GetSpawnKelmoLevelTip(hub, tab);
  ASSERT_TRUE(tip);
  // The tip takes the buff into account: 10 less 2 is 8, the level the player must really reach.
  EXPECT_EQ(tip->neededLevel, 8);
  EXPECT_EQ(tip->hideKey,
            QStringLiteral("nextSpawnKelmoLevelConditionTip%1").arg(tab.firstUnmetSpawnKelmoLevel->id.ToInt()));
  // A tip the player closed stays closed.
  hub.HideTipKeys().insert(tip->hideKey.toStdString());
  EXPECT_FALSE(ShopCatalog::GetSpawnKelmoLevelTip(hub, tab));

  // Now 7 plus 3 makes exactly 10, which is enough. The tab has to be built again, because the
  // unmet step is stored in it and not looked up by the tip.
  hub.SetSpawnKelmoLevelCondArg1Buff(3);
  tab = ShopCatalog::BuildItemShopTab(hub, false);
  EXPECT_EQ(tab.products.front().productId.ToString(), "spawnKelmoLevel");
  EXPECT_FALSE(tab.firstUnmetSpawnKelmoLevel);
  EXPECT_FALSE(ShopCatalog::GetSpawnKelmoLevelTip(hub, tab));
}

TEST(ShopCatalog, TheRiceTabSellsOnlyWhatBeatsTheIncome) {
  ShopTables tables;
  std::vector<ShopProductData> offers;
  // With a multiplier of 1 the three rewards are plain 100, 200 and 300, easy to set against an
  // income.
  for (int64_t reward : {100, 200, 300}) {
    ShopProductData offer;
    offer.productId = core::QelString("gemToRice");
    offer.gemPrice = 10;
    offer.rewardRiceBase = reward;
    offer.rewardRiceMultiplier = 1;
    offers.push_back(offer);
  }
  tables.Table(&core::DataSet::ShopProductData_GemToRice) = offers;
  tables.Publish();
  CatalogHub hub;
  EXPECT_EQ(ShopCatalog::BuildRiceShopTab(hub).size(), 3u);
  // The reward must be greater than the income: at 200 the offer of 200 drops out as well, and at
  // 300 nothing is left.
  hub.income = core::UInt128(200);
  const auto tab = ShopCatalog::BuildRiceShopTab(hub);
  ASSERT_EQ(tab.size(), 1u);
  EXPECT_EQ(ShopProductRules::RewardRice(tab[0]), core::UInt128(300));
  hub.income = core::UInt128(300);
  EXPECT_TRUE(ShopCatalog::BuildRiceShopTab(hub).empty());
}

TEST(ShopCatalog, TheGemTabListsTheGiftThenTheVideos) {
  ShopTables tables;
  tables.Publish();
  // Taken after Publish, so the sizes and ids compared below come from the same tables the catalog
  // reads.
  const auto& data = *core::Data::DataSet;
  const std::vector<ShopProductData> tab = ShopCatalog::BuildGemShopTab();
  ASSERT_EQ(tab.size(), data.ShopProductData_Free->size() + data.ShopProductData_RewardVideo->size());
  EXPECT_EQ(tab.front().productId.ToString(), "free");
  EXPECT_EQ(tab[1].id, data.ShopProductData_RewardVideo->front().id);
  const ShopProductData* fever = ShopCatalog::FirstFeverTimeRewardVideoProduct();
  ASSERT_NE(fever, nullptr);
  EXPECT_TRUE(ShopProductRules::IsFeverTimeRewardVideo(*fever));

  // Constructing a second ShopTables resets the shared tables, so the checks on the first set,
  // including the one through the `fever` pointer, are finished before this point.
  ShopTables noFever;
  auto& videos = *noFever.Table(&core::DataSet::ShopProductData_RewardVideo);
  std::erase_if(videos, [](const ShopProductData& v) { return ShopProductRules::IsFeverTimeRewardVideo(v); });
  noFever.Publish();
  EXPECT_EQ(ShopCatalog::FirstFeverTimeRewardVideoProduct(), nullptr);
}

TEST(ShopCatalog, MusicIsSoldFromItsLevelWhileFloorsAndBackgroundsAlwaysAre) {
  ShopTables tables;
  std::vector<ShopProductData> music;
  for (int64_t level : {0, 10, 20}) {
    ShopProductData row;
    row.productId = core::QelString("music");
    row.condArg1 = level;
    music.push_back(row);
  }
  tables.Table(&core::DataSet::ShopProductData_Music) = music;
  tables.Publish();
  const auto& data = *core::Data::DataSet;
  // Counted from the loaded tables, so adding a floor or a background does not break the test;
  // only the music rows are pinned.
  const size_t floorsAndBackgrounds = data.ShopProductData_Floor->size() + data.ShopProductData_Background->size();
  CatalogHub hub;
  // The limit is inclusive: level 9 still lists one track and level 10 lists two. The floors and
  // backgrounds are counted in full at each level.
  for (const auto& [level, musicRows] : {std::pair{1, 1}, {9, 1}, {10, 2}, {20, 3}}) {
    hub.lastLevel = level;
    const auto tab = ShopCatalog::BuildSkinShopTab(hub);
    EXPECT_EQ(tab.size(), floorsAndBackgrounds + static_cast<size_t>(musicRows)) << "level " << level;
    EXPECT_EQ(tab.front().productId.ToString(), "floor");
  }
}

}  // namespace
}  // namespace shop
