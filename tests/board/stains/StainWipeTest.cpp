// Wiping a stain: gems parked as pending and credited when the flying gem lands, the achievement
// counter, the guide arrow, and a stain held by a finger.
#include <gtest/gtest.h>

#include "StainFixture.h"
#include "board/effects/BoardSpace.h"
#include "board/stain/StainDrag.h"

namespace board {
namespace {

using test::StainScene;

core::UInt128 Gems(uint64_t n) {
  return core::UInt128(n);
}

TEST(StainWipe, ThreeTapsFlyOneOneAndFiveGemsCreditedOnArrival) {
  StainScene scene(100, 100);
  scene.Run(0.05);
  Stain* stain = scene.SpawnOne();
  ASSERT_TRUE(stain);
  QQuickItem* flying = scene.hub.AnimatedIncrementParent();
  EXPECT_EQ(stain->CurrentStainSprite(), "layer0");

  stain->CleanStain();
  EXPECT_EQ(stain->RemainStain(), 2);
  EXPECT_EQ(stain->CurrentStainSprite(), "layer1");
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(1)) << "parked while the gem flies";
  EXPECT_EQ(scene.hub.FreeGem(), Gems(0));
  EXPECT_EQ(flying->childItems().size(), 1);
  scene.Run(0.05);
  EXPECT_EQ(scene.hub.FreeGem(), Gems(0)) << "not yet arrived";
  scene.Run(2);
  EXPECT_EQ(scene.hub.FreeGem(), Gems(1));
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(0));
  EXPECT_TRUE(flying->childItems().isEmpty()) << "the gem is gone once it lands";

  // The last two taps in one frame: the last pays the finishing reward and removes the stain.
  stain->CleanStain();
  stain->CleanStain();
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(6));
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 0);
  stain->CleanStain();  // a tap on a stain that is already wiped away pays nothing
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(6));
  scene.Run(2);
  EXPECT_EQ(scene.hub.FreeGem(), Gems(7));
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(0));
  EXPECT_EQ(scene.hub.AchievementGathered()->StainCleanFinishCount(), Gems(1));
  EXPECT_TRUE(scene.area->childItems().isEmpty());
}

TEST(StainWipe, TheShopsRewardsAreWhatAWipePays) {
  StainScene scene(100, 100);
  scene.hub.SetStainCleanRewardGem(core::QelLong(int64_t{4}));
  scene.hub.SetStainCleanFinishRewardGem(core::QelLong(int64_t{20}));
  scene.Run(0.05);
  Stain* stain = scene.SpawnOne();
  for (int i = 0; i < 3; ++i)
    stain->CleanStain();
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(28));
  scene.Run(2);
  EXPECT_EQ(scene.hub.FreeGem(), Gems(28));
}

TEST(StainWipe, TheGuideArrowShowsOnlyUntilThreeStainsWereCleaned) {
  for (const auto& [cleaned, shown] : {std::pair{0u, true}, {2u, true}, {3u, false}, {40u, false}}) {
    StainScene scene(100, 100);
    scene.hub.AchievementGathered()->SetStainCleanFinishCount(core::UInt128(uint64_t{cleaned}));
    scene.Run(0.05);
    Stain* stain = scene.SpawnOne();
    scene.Run(0.05);
    EXPECT_EQ(stain->GuideArrowVisible(), shown) << cleaned;
  }
}

TEST(StainWipe, ADraggedStainCannotBeWipedAndLandsInsideItsArea) {
  StainScene scene(100, 100);
  scene.Run(0.05);
  Stain* stain = scene.SpawnOne();
  scene.Run(0.05);
  auto* drag = stain->Item()->findChild<StainDrag*>();
  ASSERT_TRUE(drag);
  drag->OnBeginDrag();
  drag->OnDrag(scene.area->mapToScene(QPointF(-100, 50)));  // past the area's left edge
  EXPECT_TRUE(drag->DragStatus());
  stain->CleanStain();
  EXPECT_EQ(stain->RemainStain(), 3);
  EXPECT_EQ(scene.hub.PendingFreeGem(), Gems(0));
  drag->OnEndDrag();
  EXPECT_FALSE(drag->DragStatus());
  EXPECT_FLOAT_EQ(BoardSpace::LocalPosition(stain->Item()).x(), -240);
  stain->CleanStain();
  EXPECT_EQ(stain->RemainStain(), 2);
}

}  // namespace
}  // namespace board
