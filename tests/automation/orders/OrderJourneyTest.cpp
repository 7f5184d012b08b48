// A player serving orders: the lottery posts an order above the board, items dragged onto its plates
// fill it, a quick finish pays several gems over, a slow one once; a restart keeps the order, and at
// its time-out the served items come back.
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QTemporaryDir>

#include "automation/orders/OrderPlate.h"
#include "automation/orders/OrderPlateRect.h"
#include "automation/orders/RestartJourney.h"
#include "board/achievements/AchievementRecord5.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "journeys/BoardJourney.h"
#include "save/load/SaveLoadManager.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::BoardJourney;
using kelmo::test::PreparedSave;

constexpr const char* kFastFulfilledText = "\\빠르게 주문된 켈모을 완성시켰습니다! {0}배 보상!";
constexpr const char* kFulfilledText = "\\주문된 켈모을 완성시켰습니다!";
constexpr int kTimeLimitSec = 120;
constexpr int kRewardGem = 5;

// The one order of the fixture: a level-5, a level-6 and a level-7 item for 5 gems in 120 s, drawn at
// any level from 11 on.
core::OrderData2 ThreePlateOrder() {
  core::OrderData2 row;
  row.id = core::QelInt(7);
  row.level = std::vector<core::QelInt>{core::QelInt(5), core::QelInt(6), core::QelInt(7)};
  row.minKelmoLevel = core::QelInt(11);
  row.maxKelmoLevel = core::QelInt(121);
  row.rewardGem = core::QelLong(kRewardGem);
  row.timeLimitSec = core::QelInt(kTimeLimitSec);
  row.weight = core::QelInt(1);
  return row;
}

// Highest level 30, and one item for each plate.
PreparedSave LevelThirtyBoard() {
  PreparedSave save;
  save.Items(30, 1).Items(5, 1).Items(6, 1).Items(7, 1);
  save.record.maxSpawnCount = core::QelLong(10);
  return save;
}

automation::OrderPlateRect& Orders() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  auto* orders = hub ? dynamic_cast<automation::OrderPlateRect*>(hub->OrderPlateRect()) : nullptr;
  if (!orders) throw std::runtime_error("no order area on the board");
  return *orders;
}

// What the journeys below share: the order table of the fixture and the player's hands on the plates.
class OrderJourney : public BoardJourney {
 protected:
  explicit OrderJourney(const PreparedSave& save = LevelThirtyBoard()) : BoardJourney(save) {
    auto tables = std::make_shared<core::DataSet>(*core::Data::DataSet);
    tables->OrderData = std::vector<core::OrderData2>{ThreePlateOrder()};
    core::Data::AssignDataSet(std::move(tables));
  }

  // The shown plates, left to right.
  std::vector<QQuickItem*> Plates() const {
    std::vector<QQuickItem*> plates =
        driver.FindAll([](QQuickItem* i) { return i->objectName() == QLatin1String("orderPlate"); });
    std::ranges::sort(plates, {}, [](QQuickItem* p) { return ScreenCentre(p).x(); });
    return plates;
  }
  static automation::OrderPlate* PlateOf(QQuickItem* plate) { return plate->findChild<automation::OrderPlate*>(); }
  // Drags the first item of `level` onto plate `k`.
  void Serve(int level, size_t k) {
    const std::vector<board::Kelmo*> items = ItemsOnBoard(level);
    ASSERT_FALSE(items.empty()) << "no item of level " << level;
    const std::vector<QQuickItem*> plates = Plates();
    ASSERT_GT(plates.size(), k);
    driver.DragAt(ScreenCentre(items.front()), ScreenCentre(plates[k]), 0.3);
  }
  void WaitForOrder() {
    driver.WaitUntil([] { return Orders().Running(); }, QStringLiteral("an order"), 60 * 400);
    driver.Advance(0.6);  // the plates spring in
  }
  void WaitForExit() {
    driver.WaitUntil([] { return !Orders().Showing(); }, QStringLiteral("the plates leaving"), 60 * 5);
  }
};

TEST_F(OrderJourney, AQuickOrderPaysFourFlightsAndTheServedItemsLeaveWithThePlates) {
  ReachSavedBoard();
  WaitForOrder();
  Hub().disableKelmoOrder = true;  // no second order while this one is judged
  ASSERT_EQ(Plates().size(), 3u);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("rewardGemMultiplier")));
  EXPECT_TRUE(ShowsExactly(QStringLiteral("x4"))) << "level 30 with no upgrade pays four times";
  EXPECT_TRUE(ShowsExactly(QStringLiteral("5")));
  EXPECT_TRUE(ShowsExactly(QStringLiteral("02:00")) || ShowsExactly(QStringLiteral("01:59")));
  const int count = Hub().SpawnCount();
  EXPECT_EQ(count, 4);

  // The first two loads each give ten more seconds; the item leaves the board but stays counted.
  for (const auto& [level, k] : {std::pair{5, size_t{0}}, std::pair{6, size_t{1}}}) {
    const int before = Orders().OrderRemainSec();
    Serve(level, k);
    EXPECT_TRUE(PlateOf(Plates()[k])->Loaded());
    EXPECT_TRUE(ItemsOnBoard(level).empty());
    EXPECT_GE(Orders().OrderRemainSec(), before + 9);
    EXPECT_LE(Orders().OrderRemainSec(), before + 10);
    EXPECT_EQ(Hub().SpawnCount(), count);
  }

  const core::UInt128 gems = Hub().FreeGem();
  ASSERT_GT(Orders().OrderRemainSec(), 61);
  Serve(7, 2);
  EXPECT_FALSE(Orders().Running());
  EXPECT_TRUE(Orders().Fulfilled());
  EXPECT_EQ(CountShown(QStringLiteral("orderRewardGemFlying")), 4) << "four gems fly to the counter";
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kFastFulfilledText, {4})));
  EXPECT_EQ(Hub().SpawnCount(), count) << "until the plates have left";
  WaitForExit();
  EXPECT_EQ(Hub().SpawnCount(), count - 3);
  driver.Advance(3);
  EXPECT_EQ(Hub().FreeGem(), gems + core::UInt128(4 * kRewardGem));
  EXPECT_EQ(Hub().PendingFreeGem(), core::UInt128());
  EXPECT_EQ(Hub().AchievementGathered()->OrderFulfillCount(), core::UInt128(1));
  EXPECT_EQ(ItemsOnBoard().size(), 1u) << "the served items are used up";
}

// An order restored with two plates served and half its time gone: the last load pays once.
PreparedSave SlowOrderBoard() {
  PreparedSave save;
  save.Items(30, 1).Items(7, 1);
  save.record.maxSpawnCount = core::QelLong(10);
  save.record.currentOrderData = std::make_shared<core::OrderData2>(ThreePlateOrder());
  save.record.currentOrderRemainSec = core::QelInt(40);
  save.record.currentOrderLoaded = std::vector<bool>{true, true, false};
  return save;
}

class SlowOrderJourney : public OrderJourney {
 protected:
  SlowOrderJourney() : OrderJourney(SlowOrderBoard()) {}
};

TEST_F(SlowOrderJourney, ASlowFinishPaysOnceWithNoBadge) {
  ReachSavedBoard();
  Hub().disableKelmoOrder = true;
  ASSERT_TRUE(Orders().Running());
  EXPECT_EQ(Hub().SpawnCount(), 4) << "two items on restored plates count with the two on the board";
  EXPECT_FALSE(driver.IsShown(QStringLiteral("rewardGemMultiplier")));
  const core::UInt128 gems = Hub().FreeGem();
  Serve(7, 2);
  EXPECT_TRUE(Orders().Fulfilled());
  EXPECT_EQ(CountShown(QStringLiteral("orderRewardGemFlying")), 1);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kFulfilledText)));
  WaitForExit();
  driver.Advance(3);
  EXPECT_EQ(Hub().FreeGem(), gems + core::UInt128(kRewardGem));
  EXPECT_EQ(Hub().SpawnCount(), 1);
}

TEST_F(SlowOrderJourney, ANewOrderOverFulfilledPlatesUsesTheirItemsUpAndCountsDownAlone) {
  ReachSavedBoard();
  Hub().disableKelmoOrder = true;
  Serve(7, 2);
  ASSERT_TRUE(Orders().Fulfilled());
  // The contest posts its next order at once, while the old plates are still leaving.
  int timeouts = 0;
  Orders().StartNewOrder(ThreePlateOrder(), {}, [&] { ++timeouts; });
  EXPECT_EQ(Hub().SpawnCount(), 1) << "the three paid-for items are not given back";
  EXPECT_EQ(ItemsOnBoard().size(), 1u);
  ASSERT_EQ(Plates().size(), 3u);
  driver.Advance(10.2);
  EXPECT_EQ(Orders().OrderRemainSec(), kTimeLimitSec - 10) << "one second a second, whatever ran before";
  EXPECT_TRUE(Orders().Showing());

  Orders().TerminateOrder();
  EXPECT_TRUE(ShowsExactly(QStringLiteral("00:00")));
  driver.Advance(1.1);
  EXPECT_EQ(timeouts, 1);
  EXPECT_FALSE(Orders().Showing());
}

class OrderRestartJourney : public kelmo::test::RestartJourney {
 protected:
  // The shown plate that wants `level`.
  QQuickItem* PlateFor(int level) const {
    for (QQuickItem* plate : driver->FindAll([](QQuickItem* i) { return i->objectName() == "orderPlate"; })) {
      if (plate->findChild<automation::OrderPlate*>()->KelmoLevel() == level) return plate;
    }
    return nullptr;
  }
  static double PictureOpacity(const QQuickItem* plate) {
    const auto* picture = plate->findChild<QQuickItem*>(QStringLiteral("orderPlatePicture"));
    return picture ? picture->opacity() : -1;
  }
};

TEST_F(OrderRestartJourney, ARestartKeepsTheTimeAndTheServedPlateAndTheTimeOutGivesTheItemBack) {
  PreparedSave save = LevelThirtyBoard();
  save.record.currentOrderData = std::make_shared<core::OrderData2>(ThreePlateOrder());
  save.record.currentOrderRemainSec = core::QelInt(30);
  save.record.currentOrderLoaded = std::vector<bool>{false, false, false};
  Prepare(save);
  Start();
  ASSERT_TRUE(Orders().Running());
  QQuickItem* first = PlateFor(5);
  ASSERT_TRUE(first);
  EXPECT_LT(PictureOpacity(first), 1) << "a wanted item shows faint";
  ASSERT_EQ(Items(5).size(), 1u);
  driver->DragAt(ScreenCentre(Items(5).front()->Rt()), ScreenCentre(first), 0.3);
  ASSERT_EQ(Orders().LoadedList(), (std::vector<bool>{true, false, false}));
  const int remain = Orders().OrderRemainSec();
  const int count = Hub().SpawnCount();
  Quit();

  Start();
  ASSERT_TRUE(Orders().Running()) << "the order comes back";
  EXPECT_EQ(Orders().OrderRemainSec(), remain);
  EXPECT_EQ(Orders().LoadedList(), (std::vector<bool>{true, false, false}));
  ASSERT_TRUE(PlateFor(5) && PlateFor(6));
  EXPECT_EQ(PictureOpacity(PlateFor(5)), 1) << "the served plate shows its item bright";
  EXPECT_LT(PictureOpacity(PlateFor(6)), 1);
  EXPECT_TRUE(Items(5).empty()) << "the served item stays on its plate";
  EXPECT_EQ(Hub().SpawnCount(), count);

  driver->Advance(remain + 1.5);
  EXPECT_EQ(Items(5).size(), 1u) << "the item comes back at the time-out";
  EXPECT_EQ(Hub().SpawnCount(), count);
}

}  // namespace

namespace {

// Writes a board with an order under way and rewards on plates into KELMO_SHOT_DATA (default
// /tmp/kelmo-orders-shot), for `kelmo-drive --data` to take pictures of.
TEST(OrderScreenshots, DISABLED_WriteABoardWithAnOrderAndPlatedRewards) {
  PreparedSave save = LevelThirtyBoard();
  save.Items(12, 2).Items(20, 1);
  save.record.currentOrderData = std::make_shared<core::OrderData2>(ThreePlateOrder());
  save.record.currentOrderData->blink = true;
  save.record.currentOrderRemainSec = core::QelInt(95);
  save.record.currentOrderLoaded = std::vector<bool>{true, false, false};
  save.record.platedKelmoLevelList = std::vector<core::QelInt>{core::QelInt(12), core::QelInt(40)};
  save.record.platedRiceQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(125'000))};
  save.record.platedGemQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(30))};
  save.record.platedFreeLuckyDrawTicketList = std::vector<core::QelInt>{core::QelInt(2)};
  save.record.platedFreeLuckyDrawRefillTicketList = std::vector<core::QelInt>{core::QelInt(1)};
  save.WriteInto(qEnvironmentVariable("KELMO_SHOT_DATA", QStringLiteral("/tmp/kelmo-orders-shot")));
}

}  // namespace

namespace {

// Not a check: a game well under way with everything of the board's automation at work at once, for
// pictures taken with kelmo-drive --data (the folder KELMO_SHOT_DATA, or /tmp/kelmo-played-board).
TEST(BoardPictures, DISABLED_WriteAPlayedBoardWithEverythingAtWork) {
  PreparedSave save;
  save.Items(1, 3).Items(3, 2).Items(5, 2).Items(8, 1).Items(12, 2).Items(16, 1).Items(24, 1);
  for (int legend : {-1, -2, -3, -4})
    save.Items(legend, 1);
  save.record.maxSpawnCount = core::QelLong(60);
  save.record.autoMergerMoveSpeed = core::QelInt(1000);
  save.record.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{12'000, 0, 25'000};
  save.record.autoMergerActivatedList = std::vector<bool>{true, true, false};
  save.record.autoMergerStackCountList = std::vector<core::QelInt>{2, 3, 1};
  save.record.autoMergerCooltimeTotalMsec = core::QelLong(30'000);
  save.record.autoMergerGatherCount = core::QelInt(2);
  save.record.autoMergerStackCount = core::QelInt(3);
  save.record.lootBox2CooltimeRemainMsecList = std::vector<core::QelLong>{0, 14'000};
  save.record.lootBox2CooltimeTotalMsec = core::QelLong(30'000);
  save.record.lootBox2RewardGem = core::QelLong(5);
  save.record.currentOrderData = std::make_shared<core::OrderData2>(ThreePlateOrder());
  save.record.currentOrderRemainSec = core::QelInt(95);
  save.record.currentOrderLoaded = std::vector<bool>{true, false, false};
  save.record.platedKelmoLevelList = std::vector<core::QelInt>{core::QelInt(12), core::QelInt(40)};
  save.record.platedGemQelUInt128List = std::vector<core::QelUInt128>{core::QelUInt128(core::UInt128(30))};
  save.WriteInto(qEnvironmentVariable("KELMO_SHOT_DATA", QStringLiteral("/tmp/kelmo-played-board")));
}

}  // namespace
