// Rewards that fly to their counter: credited on landing, pending until then, and kept pending when
// the flight is cut short.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "board/effects/BoardSpace.h"
#include "board/effects/SmoothDamp.h"

namespace board {
namespace {

using test::EffectsScene;
using LogType = online::KelmoLogEntry::Type;

TEST(Flight, RiceLandsOnItsCounterAndOnlyThenIsCredited) {
  EffectsScene scene;
  scene.hub.AddPendingRice(100);
  // The QPointer turns null when the flight destroys the icon, and that is what ends the loop
  // below.
  QPointer<QQuickItem> icon = scene.MakeIcon({270, 600});
  scene.hub.IncreaseRiceAnimated(100, icon, LogType::RiceAddPending, 0);
  const QPointF counter = BoardSpace::WorldCentre(scene.hub.riceImage);

  double lastDistance = 1e9;
  int frames = 0;
  // The cap of 600 frames, ten seconds, keeps a flight that never lands from hanging the test.
  while (icon && frames < 600) {
    const QPointF d = BoardSpace::WorldCentre(icon) - counter;
    const double distance = std::hypot(d.x(), d.y());
    EXPECT_LE(distance, lastDistance + 1e-6) << "the icon only closes in, frame " << frames;
    lastDistance = distance;
    // The balances are read before each step, so the frame that lands the icon ends the loop and
    // the credited amounts are checked after it.
    EXPECT_EQ(scene.hub.Rice(), core::UInt128(0u)) << "credited before landing, frame " << frames;
    EXPECT_EQ(scene.hub.PendingRice(), core::UInt128(100u));
    scene.Run(1.0 / 60);
    ++frames;
  }
  EXPECT_FALSE(icon) << "the icon is gone once it lands";
  EXPECT_GT(frames, 10) << "a flight takes a moment";
  EXPECT_LT(frames, 120) << "and is over within two seconds";
  EXPECT_EQ(scene.hub.Rice(), core::UInt128(100u));
  EXPECT_EQ(scene.hub.PendingRice(), core::UInt128(0u));
}

TEST(Flight, AGemFlightCutShortKeepsItsAmountPendingForTheNextLoad) {
  EffectsScene scene;
  scene.hub.AddPendingFreeGem(5);
  QQuickItem* icon = scene.MakeIcon({100, 650});
  scene.hub.IncreaseGemAnimated(5, icon, LogType::GemAddStain, 2);
  // Three frames: the gem is under way but has not landed.
  scene.Run(0.05);
  engine::Destroy(icon);  // the screen under it went away
  scene.Run(3);
  EXPECT_EQ(scene.hub.FreeGem(), core::UInt128(0u));
  EXPECT_EQ(scene.hub.PendingFreeGem(), core::UInt128(5u));
  // The cut flight left the amount pending, and this call moves all of it to the balance.
  scene.hub.ApplyPendingFreeGem();
  EXPECT_EQ(scene.hub.FreeGem(), core::UInt128(5u));
  EXPECT_EQ(scene.hub.PendingFreeGem(), core::UInt128(0u));
}

TEST(Flight, WithoutACounterToFlyToTheRewardIsCreditedAtOnce) {
  EffectsScene scene;
  scene.hub.gemImage = nullptr;
  scene.hub.AddPendingFreeGem(3);
  QPointer<QQuickItem> icon = scene.MakeIcon({100, 650});
  scene.hub.IncreaseGemAnimated(3, icon, LogType::GemAddStain, 0);
  // The credit is checked before any frame has run, so it must happen inside the call itself; only
  // the icon's removal is given frames.
  EXPECT_EQ(scene.hub.FreeGem(), core::UInt128(3u));
  EXPECT_EQ(scene.hub.PendingFreeGem(), core::UInt128(0u));
  scene.Run(0.05);
  EXPECT_FALSE(icon);
}

TEST(SmoothDamp, ClosesInWithoutOvershootEvenOnLongFrames) {
  // The longest frame, 2 s, is ten times the smoothing time of 0.2 s passed below.
  for (const float frameSec : {1.0f / 60, 0.1f, 0.5f, 2.0f}) {
    QVector3D at(0, 0, 0);
    QVector3D velocity;
    const QVector3D target(100, -50, 0);
    for (int i = 0; i < 200; ++i) {
      // The velocity is updated by each call and must be carried into the next one.
      const QVector3D next = SmoothDamp(at, target, velocity, 0.2f, frameSec);
      EXPECT_LE((target - next).length(), (target - at).length() + 1e-4f) << frameSec;
      // The product of the whole way and the way still left turns negative past the target: at
      // (110, -55) the rest is (-10, 5), giving -1000 - 250 = -1250.
      EXPECT_GE(QVector3D::dotProduct(target - QVector3D(0, 0, 0), target - next), -1e-3f) << "passed the target";
      at = next;
    }
    EXPECT_LT((target - at).length(), 0.01f) << frameSec;
  }
}

}  // namespace
}  // namespace board
