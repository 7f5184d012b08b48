// The loot-box opener on the real special-features bar: of the bar's second-kind boxes it walks to
// the one that has cooled down and opens it, paying its gems, and leaves the cooling one alone.
#include <gtest/gtest.h>

#include "LegendJourney.h"
#include "automation/legends/AutoLootBox2OpeningKelmo.h"
#include "board/features/ILootBox.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "support/LogCapture.h"

namespace {

using automation::AutoLootBox2OpeningKelmo;
using automation::test::LegendJourney;

constexpr int64_t kRewardGem = 7;
constexpr int64_t kCooltimeTotalMsec = 600'000;

// Two second-kind boxes on the bar, the first ten minutes from ready, the second ready; no fakes.
class RealLootBoxOpenerJourney : public LegendJourney {
 protected:
  RealLootBoxOpenerJourney() : LegendJourney(Save()) {}
  static kelmo::test::PreparedSave Save() {
    kelmo::test::PreparedSave save = Board({AutoLootBox2OpeningKelmo::Id});
    save.record.lootBox2CooltimeRemainMsecList =
        std::vector<core::QelLong>{core::QelLong(kCooltimeTotalMsec), core::QelLong(0)};
    save.record.lootBox2CooltimeTotalMsec = core::QelLong(kCooltimeTotalMsec);
    save.record.lootBox2RewardGem = core::QelLong(kRewardGem);
    return save;
  }
};

TEST_F(RealLootBoxOpenerJourney, WalksToTheReadyBoxOnTheBarAndOpensItUnaided) {
  ReachSavedBoard();
  board::ISpecialFeaturesGroup* bar = Hub().SpecialFeatureGroup();
  ASSERT_TRUE(bar) << "the scene's bar is the board's";
  const std::vector<board::ILootBox*> boxes = bar->LootBox2List();
  ASSERT_EQ(boxes.size(), 2u) << "the bar built the saved boxes";
  board::ILootBox* cooling = boxes[0];
  board::ILootBox* ready = boxes[1];
  driver.Frame();
  ASSERT_FALSE(cooling->ReadyToOpen());
  ASSERT_TRUE(ready->ReadyToOpen());
  const QPointF boxPoint = ready->SceneCentre();
  auto* opener = OnBoard<AutoLootBox2OpeningKelmo>();
  ASSERT_TRUE(opener);
  const core::UInt128 gemsBefore = Hub().FreeGem() + Hub().PendingFreeGem();

  double nearest = 1e9;
  ASSERT_TRUE(PlayUntil(
      [&] {
        nearest = std::min(nearest, Distance(ScreenCentre(opener), boxPoint));
        return !ready->ReadyToOpen();
      },
      30))
      << "the ready box is opened; the opener came within " << nearest << " px of it";
  EXPECT_LT(Distance(ScreenCentre(opener), boxPoint), 12) << "where the box stands";
  EXPECT_FALSE(cooling->ReadyToOpen()) << "the cooling box is left alone";
  EXPECT_EQ(ready->CooltimeRemainMsec().ToLong(), kCooltimeTotalMsec) << "the opened box cools down again";
  driver.Advance(3);
  EXPECT_EQ(Hub().FreeGem() + Hub().PendingFreeGem(), gemsBefore + core::UInt128(kRewardGem)) << "it paid once";
  EXPECT_EQ(opener->TargetLootBox2(), nullptr);
}

}  // namespace
