// The automatic serving item at work on the real board: it halves items down to a plate's level,
// carries one to the plate and sets it down, and puts its load back when the plate goes away.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include "../legends/LegendJourney.h"
#include "automation/legends/AutoCancelOrderKelmo.h"
#include "automation/serving/AutoServingKelmo.h"
#include "board/drag/KelmoPointerEvent.h"
#include "board/popups/KelmoBookEntryName.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "save/load/SaveLoadManager.h"
#include "support/LogCapture.h"

namespace {

using automation::AutoCancelOrderKelmo;
using automation::AutoServingKelmo;
using automation::test::LegendJourney;

constexpr const char* kOutOfRangeText = "\\맥반석 계란맛 켈모이 지정된 범위 밖의 켈모 주문을 취소했습니다.";

// Range 3..5, one level-6 item, the highest level reached 12; the order canceller is about too.
class ServingJourney : public LegendJourney {
 protected:
  ServingJourney() : LegendJourney(Save()) {}
  static kelmo::test::PreparedSave Save() {
    kelmo::test::PreparedSave save = Board({AutoServingKelmo::Id, AutoCancelOrderKelmo::Id});
    save.Items(6, 1);
    save.record.minAutoServingLevel = 3;
    save.record.autoServingLevelLimit = 5;
    return save;
  }
  void SetUp() override {
    ReachBoardWithFakes();
    Hub().SetLastKelmoLevel(12);
    carrier = OnBoard<AutoServingKelmo>();
    ASSERT_TRUE(carrier);
  }
  AutoServingKelmo* carrier = nullptr;
};

TEST_F(ServingJourney, HalvesSixIntoFiveIntoFourCarriesOneAndLoadsThePlateThenCancelsAnOrderOutOfRange) {
  EXPECT_EQ(Hub().MinAutoServingLevel(), 3);
  EXPECT_EQ(Hub().MaxAutoServingLevel(), 5);
  order.Start({{4, PlatePoint(1)}});

  bool sawTwoFives = false;
  bool sawTwoFours = false;
  bool sawCarrying = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        sawTwoFives = sawTwoFives || ItemsOnBoard(5).size() == 2;
        sawTwoFours = sawTwoFours || ItemsOnBoard(4).size() == 2;
        sawCarrying = sawCarrying || carrier->Carrying();
        return order.plates[0]->loaded;
      },
      60))
      << "the plate is loaded";
  EXPECT_TRUE(sawTwoFives) << "6 became two 5s";
  EXPECT_TRUE(sawTwoFours) << "one 5 became two 4s";
  EXPECT_TRUE(sawCarrying) << "it carried a 4 on its back";
  EXPECT_GE(order.checks, 1) << "the order checked its plates";
  driver.Advance(0.5);
  EXPECT_FALSE(carrier->Carrying());
  EXPECT_EQ(ItemsOnBoard(6).size(), 0u);
  EXPECT_EQ(ItemsOnBoard(5).size(), 1u);
  EXPECT_EQ(ItemsOnBoard(4).size(), 1u) << "the other half stays on the board";
  EXPECT_EQ(Hub().SpawnCount(), 5) << "two legends, two halves and the plated item, still counted";

  // An order with a plate outside 3..5 is called off the moment it runs.
  order.Start({{4, PlatePoint(0)}, {9, PlatePoint(1)}});
  driver.Frame();
  EXPECT_FALSE(order.running);
  EXPECT_EQ(order.terminated, 1);
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsTextVisible(Localized(kOutOfRangeText)));
}

TEST_F(ServingJourney, PutsItsLoadBackWhenThePlateIsFilledOrTheOrderStopsRunning) {
  // Plate 5 and the 6 split once: the carrier lifts a 5.
  order.Start({{5, PlatePoint(1)}});
  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 40));
  board::Kelmo* load = carrier->MountedKelmo();
  ASSERT_TRUE(load);
  EXPECT_EQ(load->Level(), 5);

  // The player fills the plate first: the load goes back on the board and the carrier rests.
  order.plates[0]->loaded = true;
  driver.Frame();
  EXPECT_FALSE(carrier->Carrying());
  EXPECT_EQ(load->MountedOn(), nullptr);
  EXPECT_TRUE(load->IsOnSpawnKelmoRect());
  EXPECT_NEAR(carrier->NextTargetRemainTime(), AutoServingKelmo::NextTargetTime(), 0.02);

  // An order that has timed out but still shows its plates is no order to serve: the carrier neither
  // seeks for it nor sets a load down on it, which would give the dead order ten more seconds.
  order.Start({{5, PlatePoint(1)}});
  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 40));
  order.running = false;
  driver.Frame();
  EXPECT_FALSE(carrier->Carrying()) << "the load is put back";
  const int checks = order.checks;
  driver.Advance(15);
  EXPECT_FALSE(order.plates[0]->loaded);
  EXPECT_EQ(order.checks, checks);
  EXPECT_EQ(carrier->TargetKelmo(), nullptr) << "no search while nothing runs";
}

TEST_F(ServingJourney, ASplitGestureOrLeavingTheBoardDropsTheLoadAndAFullBoardSplitsNothing) {
  order.Start({{5, PlatePoint(1)}});
  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 40));
  board::KelmoPointerEvent event;
  carrier->ExecuteSplit(event, {}, carrier);
  EXPECT_FALSE(carrier->Carrying());

  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 20)) << "it lifts the 5 again after its pause";
  board::Kelmo* load = carrier->MountedKelmo();
  Hub().DespawnKelmo(carrier, false, false);
  EXPECT_EQ(load->MountedOn(), nullptr) << "a carrier leaving the board lets go";
  EXPECT_TRUE(load->Activated());
}

// A full board: the carrier reaches the 6 but cannot halve it, and keeps trying.
class FullServingJourney : public LegendJourney {
 protected:
  FullServingJourney()
      : LegendJourney([] {
          kelmo::test::PreparedSave save = Board({AutoServingKelmo::Id}, 3);
          save.Items(6, 1).Items(2, 1);
          save.record.minAutoServingLevel = 3;
          save.record.autoServingLevelLimit = 5;
          return save;
        }()) {}
};

TEST_F(FullServingJourney, SplitsNothingOnAFullBoard) {
  ReachBoardWithFakes();
  Hub().SetLastKelmoLevel(12);
  order.Start({{4, PlatePoint(1)}});
  driver.Advance(30);
  EXPECT_EQ(ItemsOnBoard(6).size(), 1u);
  EXPECT_EQ(ItemsOnBoard(5).size(), 0u);
  EXPECT_FALSE(order.plates[0]->loaded);
}

}  // namespace

namespace {

// The range buttons, pressed by the player, and a restart on the same folder.
class ServingRangeJourney : public ::testing::Test {
 protected:
  ServingRangeJourney() {
    kelmo::test::PreparedSave save;
    save.record.maxSpawnCount = core::QelLong(10);
    save.Items(AutoServingKelmo::Id, 1).Items(8, 1);
    save.WriteInto(folder.filePath("data"));
  }
  ~ServingRangeJourney() override { driver.reset(); }

  void Start() {
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    options.configuration.randomSeed = 20240611;
    options.configuration.dataFolder = folder.filePath("data");
    options.configuration.preferencesFile = folder.filePath("preferences.json");
    services = std::make_unique<LocalServices>();
    driver = std::make_unique<driver::Driver>(kelmo::test::JourneyTest::WithLocalTime(*services, std::move(options)));
    driver->Start();
    driver->WaitFor("mainScene");
    driver->Advance(0.5);
  }
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }
  static board::IKelmoSpawner& Hub() { return *board::KelmoSpawner::Instance.Get(); }
  QString RangeText() const { return driver->Find("autoServingText")->property("text").toString(); }

  QTemporaryDir folder;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<driver::Driver> driver;
};

TEST_F(ServingRangeJourney, ThePlayerSetsTheRangeWithItsButtonsAndARestartKeepsIt) {
  Start();
  ASSERT_EQ(Hub().LastKelmoLevel(), 8);
  driver->Tap("autoServingRangeButton");
  driver->Advance(0.4);
  ASSERT_TRUE(driver->IsShown("autoServingRangeCard"));
  const auto name = [](int level) { return QString::fromStdString(board::GetKelmoBookEntryName(level)); };
  EXPECT_TRUE(RangeText().contains(name(1))) << RangeText().toStdString();
  EXPECT_EQ(RangeText().count('\n'), 2) << "three lines";

  for (int i = 0; i < 3; ++i)
    driver->Tap("increaseMinAutoServingLevel");
  EXPECT_EQ(Hub().MinAutoServingLevel(), 4);
  EXPECT_EQ(Hub().MaxAutoServingLevel(), 4) << "the top end rose with it";
  for (int i = 0; i < 6; ++i)
    driver->Tap("increaseMaxAutoServingLevel");
  EXPECT_EQ(Hub().MaxAutoServingLevel(), 7) << "it stops below the highest level, 8";
  driver->Tap("decreaseMinAutoServingLevel");
  EXPECT_EQ(Hub().MinAutoServingLevel(), 3);
  EXPECT_TRUE(RangeText().contains(name(3)) && RangeText().contains(name(7))) << RangeText().toStdString();
  driver->Tap("autoServingRangeClose");
  driver->Advance(0.4);
  EXPECT_FALSE(driver->IsShown("autoServingRangeCard"));
  Quit();

  Start();
  EXPECT_EQ(Hub().MinAutoServingLevel(), 3);
  EXPECT_EQ(Hub().MaxAutoServingLevel(), 7);
  EXPECT_EQ(Hub().GetKelmoListByLevel(AutoServingKelmo::Id).Count(), 1u) << "the serving item is back";
  EXPECT_TRUE(driver->IsShown("autoServingRange"));
}

}  // namespace

namespace {

// A picture of the carrier with its load on the way to a plate, into $KELMO_SHOT_DIR; run by hand with
// --gtest_also_run_disabled_tests.
class ServingPicture : public automation::test::LegendJourney {
 protected:
  ServingPicture()
      : LegendJourney([] {
          kelmo::test::PreparedSave save = Board({AutoServingKelmo::Id});
          save.Items(5, 1).Items(3, 2);
          save.record.minAutoServingLevel = 3;
          save.record.autoServingLevelLimit = 5;
          return save;
        }()) {}
};

TEST_F(ServingPicture, DISABLED_CarryingToAPlate) {
  const char* folder = std::getenv("KELMO_SHOT_DIR");
  ASSERT_TRUE(folder);
  ReachBoardWithFakes();
  Hub().SetLastKelmoLevel(12);
  order.Start({{5, PlatePoint(1)}});
  auto* carrier = OnBoard<AutoServingKelmo>();
  ASSERT_TRUE(PlayUntil([&] { return carrier->Carrying(); }, 30));
  driver.Advance(0.8);
  driver.Screenshot(QString::fromLocal8Bit(folder) + "/carrying.png");
}

}  // namespace
