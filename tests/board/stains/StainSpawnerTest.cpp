// How often stains appear, the cap of three, fever, and finding the nearest stain.
#include <gtest/gtest.h>

#include "StainFixture.h"
#include "board/effects/BoardSpace.h"

namespace board {
namespace {

using test::StainScene;

TEST(StainSpawner, AStainEveryThreeToFiveSecondsNeverMoreThanThree) {
  StainScene scene;
  // One short step lets the spawner start up, which is when it clears its area.
  scene.Run(0.05);
  EXPECT_FALSE(scene.root->findChild<QQuickItem*>("placedByHand")) << "stains placed by hand are removed";
  // 2.9 s in, just short of the shortest interval, so no stain can be there yet.
  scene.Run(2.85);
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 0);
  // The longest interval of 5 s is over, so the first stain must have come. A second needs at
  // least 6 s, so the count is exactly one.
  scene.Run(2.15);  // 5.05 s in
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 1);
  // Time for at least ten more ticks, far more than the cap lets through.
  scene.Run(55);
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 3);

  // Every stain lies inside the area.
  for (Stain* stain : scene.Stains()) {
    // Positions are measured from the area's centre; the extra 0.01 allows for rounding.
    const QVector3D at = BoardSpace::LocalPosition(stain->Item());
    EXPECT_LE(std::abs(at.x()), 240.01f);
    EXPECT_LE(std::abs(at.y()), 180.01f);
  }

  // Wiping one away makes room, and the next tick fills it.
  Stain* first = scene.Stains().front();
  // Three layers take three wipes.
  for (int i = 0; i < 3; ++i)
    first->CleanStain();
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 2);
  scene.Run(5.05);
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 3);
}

TEST(StainSpawner, ThePaceIsConfigurableAndADoubleSpawnEventStillStopsAtThree) {
  {
    StainScene scene(1, 1);
    scene.Run(1.05);
    EXPECT_EQ(scene.spawner->SpawnedStainCount(), 1);
    scene.Run(1.0);
    EXPECT_EQ(scene.spawner->SpawnedStainCount(), 2);
  }
  // A static hook shared by all spawners, so it is put back to null at the end of the test or
  // later tests would spawn in pairs.
  StainSpawner::StainDoubleSpawnEnabled = [] { return true; };
  {
    StainScene scene(1, 1);
    scene.Run(1.05);
    EXPECT_EQ(scene.spawner->SpawnedStainCount(), 2);
    scene.Run(1.0);
    // The second tick would bring the count to 4, but the cap is checked for each stain, so only
    // one of its two appears.
    EXPECT_EQ(scene.spawner->SpawnedStainCount(), 3);
  }
  StainSpawner::StainDoubleSpawnEnabled = nullptr;
}

TEST(StainSpawner, FeverHoldsNewStainsBackButOldOnesCanStillBeWiped) {
  StainScene scene(1, 1);
  scene.Run(0.05);
  // Spawned directly, ahead of the first tick at 1 s, so one stain is present before the fever
  // starts.
  Stain* early = scene.SpawnOne();
  ASSERT_TRUE(early);
  scene.fever.phase = FeverPhase::InFever;
  scene.Run(10);
  // The interval ticks of the last 10 s were held back, and a direct request is refused in the
  // same way.
  scene.spawner->SpawnStainConditional();
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 1);
  early->CleanStain();
  EXPECT_EQ(early->RemainStain(), 2);

  // Only the tapping phase blocks; the banners before it do not.
  scene.fever.phase = FeverPhase::Pending;
  scene.Run(1.05);
  EXPECT_EQ(scene.spawner->SpawnedStainCount(), 2);
}

TEST(StainSpawner, TheNearestStainIsFoundByScenePosition) {
  // An interval of 100 s keeps the timer out of this test, so only the two requested stains exist.
  StainScene scene(100, 100);
  scene.Run(0.05);
  EXPECT_EQ(scene.spawner->GetNearestStain(QVector3D()), nullptr);
  Stain* left = scene.SpawnOne();
  Stain* right = scene.SpawnOne();
  // The stains are moved to fixed places, since where they spawn is not under the test's control.
  BoardSpace::SetLocalPosition(left->Item(), QVector3D(-200, 0, 0));
  BoardSpace::SetLocalPosition(right->Item(), QVector3D(200, 0, 0));
  // About 32 from the right stain and some 370 from the left one, given in scene coordinates and
  // not in those of the area.
  const QPointF nearRight = BoardSpace::WorldCentre(right->Item()) + QPointF(-30, 10);
  EXPECT_EQ(scene.spawner->GetNearestStain(QVector3D(nearRight)), right);
  const QPointF nearLeft = BoardSpace::WorldCentre(left->Item()) + QPointF(60, 0);
  EXPECT_EQ(scene.spawner->GetNearestStain(QVector3D(nearLeft)), left);
  // Wiped away, a stain is no longer a target.
  for (int i = 0; i < 3; ++i)
    right->CleanStain();
  EXPECT_EQ(scene.spawner->GetNearestStain(QVector3D(nearRight)), left);
}

}  // namespace
}  // namespace board
