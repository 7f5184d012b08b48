// The automatic serving item and the order canceller against the real order area above the board:
// the carrier halves a 6 down to the plate's 4, carries one up to the real plate and fills the order,
// and an order that wants a level the carrier will not serve is called off with a toast.
#include <gtest/gtest.h>

#include "../legends/LegendJourney.h"
#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/orders/OrderPlateRect.h"
#include "automation/serving/AutoServingKelmo.h"
#include "support/LogCapture.h"

namespace {

using automation::AutoCancelOrderKelmo;
using automation::AutoServingKelmo;
using automation::test::LegendJourney;

constexpr const char* kOutOfRangeText = "\\맥반석 계란맛 켈모이 지정된 범위 밖의 켈모 주문을 취소했습니다.";

// An order for these plate levels, 3 gems in two minutes.
core::OrderData2 OrderFor(std::vector<int> levels) {
  core::OrderData2 row;
  row.id = core::QelInt(41);
  std::vector<core::QelInt> wanted;
  for (int level : levels)
    wanted.emplace_back(level);
  row.level = std::move(wanted);
  row.minKelmoLevel = core::QelInt(1);
  row.maxKelmoLevel = core::QelInt(121);
  row.rewardGem = core::QelLong(3);
  row.timeLimitSec = core::QelInt(120);
  row.weight = core::QelInt(1);
  return row;
}

// Range 3..5, one level-6 item, the highest level reached 12, the canceller about; no fakes plugged
// in: the orders are the scene's own, posted through the order area itself.
class RealOrderServingJourney : public LegendJourney {
 protected:
  RealOrderServingJourney() : LegendJourney(Save()) {}
  static kelmo::test::PreparedSave Save() {
    kelmo::test::PreparedSave save = Board({AutoServingKelmo::Id, AutoCancelOrderKelmo::Id});
    save.Items(6, 1);
    save.record.minAutoServingLevel = 3;
    save.record.autoServingLevelLimit = 5;
    return save;
  }
  void SetUp() override {
    ReachSavedBoard();
    Hub().disableKelmoOrder = true;  // only the journey's own orders
    Hub().SetLastKelmoLevel(12);
    orders = dynamic_cast<automation::OrderPlateRect*>(Hub().OrderPlateRect());
    ASSERT_TRUE(orders) << "the scene's order area is the board's";
    carrier = OnBoard<AutoServingKelmo>();
    ASSERT_TRUE(carrier);
  }
  void Post(std::vector<int> levels) {
    orders->LoadOrder(OrderFor(std::move(levels)), nullptr, 120);
    driver.Frame();
  }
  board::IOrderPlate* Plate(size_t k) const {
    const std::vector<board::IOrderPlate*> plates = orders->OrderPlateList();
    return k < plates.size() ? plates[k] : nullptr;
  }

  automation::OrderPlateRect* orders = nullptr;
  AutoServingKelmo* carrier = nullptr;
};

TEST_F(RealOrderServingJourney, HalvesSixIntoFourCarriesOneToTheRealPlateAndThenCancelsAnOrderOutOfRange) {
  Post({4});
  ASSERT_TRUE(orders->Running());
  ASSERT_TRUE(Plate(0));
  const core::UInt128 gemsBefore = Hub().FreeGem() + Hub().PendingFreeGem();

  bool sawTwoFives = false;
  bool sawTwoFours = false;
  bool sawCarrying = false;
  double nearestToPlate = 1e9;
  ASSERT_TRUE(PlayUntil(
      [&] {
        sawTwoFives = sawTwoFives || ItemsOnBoard(5).size() == 2;
        sawTwoFours = sawTwoFours || ItemsOnBoard(4).size() == 2;
        sawCarrying = sawCarrying || carrier->Carrying();
        if (carrier->Carrying() && Plate(0))
          nearestToPlate = std::min(nearestToPlate, Distance(ScreenCentre(carrier), Plate(0)->SceneCentre()));
        return orders->Fulfilled();
      },
      60))
      << "the real plate is filled; the carrier came within " << nearestToPlate << " px of it";
  EXPECT_TRUE(sawTwoFives) << "6 became two 5s";
  EXPECT_TRUE(sawTwoFours) << "one 5 became two 4s";
  EXPECT_TRUE(sawCarrying) << "it carried a 4 on its back";
  EXPECT_TRUE(Plate(0) && Plate(0)->Loaded());
  EXPECT_FALSE(orders->Running()) << "a one-plate order is done with its one load";
  EXPECT_LT(nearestToPlate, 40) << "it set the item down at the plate";
  driver.Advance(0.5);
  EXPECT_FALSE(carrier->Carrying());
  EXPECT_EQ(ItemsOnBoard(5).size(), 1u);
  EXPECT_EQ(ItemsOnBoard(4).size(), 1u) << "the other half stays on the board";
  driver.WaitUntil([&] { return !orders->Showing(); }, QStringLiteral("the plates leaving"), 60 * 5);
  driver.Advance(3);
  EXPECT_GT(Hub().FreeGem() + Hub().PendingFreeGem(), gemsBefore) << "the order paid";
  EXPECT_EQ(Hub().SpawnCount(), 4) << "two legends and the halves; the served 4 is used up";

  // A level-9 plate is beyond 3..5: the canceller calls the order off in its first frame.
  Post({4, 9});
  EXPECT_FALSE(orders->Running());
  EXPECT_FALSE(orders->Fulfilled());
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kOutOfRangeText)));
  driver.WaitUntil([&] { return !orders->Showing(); }, QStringLiteral("the cancelled plates leaving"), 60 * 5);
  EXPECT_EQ(ItemsOnBoard(4).size(), 1u) << "nothing was taken by the cancelled order";
}

// A picture of the carrier with its load on the way to a real plate, into $KELMO_SHOT_DIR; run by
// hand with --gtest_also_run_disabled_tests.
TEST_F(RealOrderServingJourney, DISABLED_CarryingToARealPlate) {
  const char* folder = std::getenv("KELMO_SHOT_DIR");
  ASSERT_TRUE(folder);
  Post({4});
  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 40));
  // On its way up, about halfway from where it lifted the item.
  const double start = Distance(ScreenCentre(carrier), Plate(0)->SceneCentre());
  ASSERT_TRUE(PlayUntil([&] { return Distance(ScreenCentre(carrier), Plate(0)->SceneCentre()) < start / 2; }, 20));
  driver.Screenshot(QString::fromLocal8Bit(folder) + "/carrying-real.png");
}

}  // namespace
