#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "DrawMachineRig.h"
#include "core/util/GlobalRandom.h"
#include "engine/Time.h"
#include "shop/drawmachine/DrawMachineGeometry.h"
#include "shop/drawmachine/DrawRollerBallDetector.h"

namespace shop {
namespace {

using Direction = DrawRoller::RotationDirectionType;
namespace geometry = DrawMachineGeometry;

// A machine filled as the game fills it: 40 balls from the spawn point, one every 0.12 s, then a
// moment to settle. Every frame checks that no ball is anywhere a ball cannot be.
class GeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { core::GlobalRandom::Seed(7); }

  void Watch(double seconds) {
    const double until = engine::Time::time + seconds - 1e-9;
    while (engine::Time::time < until) {
      rig.Frame();
      for (const DrawBall* ball : rig.Balls())
        ASSERT_TRUE(rig.InsidePlay(ball)) << "a ball left the machine at " << ball->GetRigidbodyPosition().x << ", "
                                          << ball->GetRigidbodyPosition().y;
    }
  }
  void Fill(int count = 40) {
    for (int i = 0; i < count; ++i) {
      rig.AddBall(geometry::kSpawnPoint);
      Watch(0.12);
    }
    Watch(1.5);
  }

  drawsim::DrawMachineRig rig;
};

TEST_F(GeometryTest, FortyBallsPileUpInTheClosedCaseAndShakesDropNone) {
  rig.SetTimeScale(10);
  Fill();
  EXPECT_EQ(rig.Balls().size(), 40u);
  EXPECT_TRUE(rig.Fallen().empty()) << "nothing falls while filling";
  EXPECT_TRUE(rig.roller->IsRestRotation());
  for (const DrawBall* ball : rig.Balls())
    EXPECT_TRUE(geometry::InsideCase({ball->GetRigidbodyPosition().x, ball->GetRigidbodyPosition().y}));

  // A shake visibly jolts the pile: the top ball flies up some way, but not out.
  float highest = -1000;
  for (const DrawBall* ball : rig.Balls())
    highest = std::max(highest, ball->GetRigidbodyPosition().y);
  rig.ShakeAll(0);
  rig.Frame();
  rig.Frame();
  float highestAfter = -1000;
  for (const DrawBall* ball : rig.Balls())
    highestAfter = std::max(highestAfter, ball->GetRigidbodyPosition().y);
  EXPECT_GT(highestAfter, highest + 10);

  for (int direction : {-1, 0, 1, 1, -1, 0, 1, 1, 1, -1, -1, -1}) {
    rig.ShakeAll(direction);
    Watch(0.3);
  }
  Watch(1.5);
  EXPECT_TRUE(rig.Fallen().empty()) << "nothing falls while shaking";
  EXPECT_EQ(rig.Balls().size(), 40u);
}

TEST_F(GeometryTest, EachTurnReleasesExactlyOneBallEitherWayAtBothSpeeds) {
  // A few dozen draws from a full machine, alternating direction and speed, shaking now and then.
  std::mt19937 random(11);
  Fill();
  double worst = 0;
  for (int draw = 0; draw < 24; ++draw) {
    rig.SetTimeScale(draw % 4 < 2 ? 1 : 10);
    if (draw % 5 == 4) {
      rig.ShakeAll(int(random() % 3) - 1);
      Watch(1.0);
      ASSERT_TRUE(rig.Fallen().empty()) << "draw " << draw;
    }
    const size_t before = rig.Balls().size();
    const auto result = rig.Draw(draw % 2 ? Direction::Clockwise : Direction::Counterclockwise);
    ASSERT_FALSE(result.timedOut) << "draw " << draw;
    ASSERT_EQ(result.released, 1) << "draw " << draw;
    EXPECT_EQ(rig.Balls().size(), before - 1);
    for (const DrawBall* ball : rig.Balls())
      ASSERT_TRUE(rig.InsidePlay(ball));
    worst = std::max(worst, result.seconds);
  }
  EXPECT_LT(worst, 32);
}

TEST_F(GeometryTest, TheLastBallIsCaughtToo) {
  Fill(1);
  const auto result = rig.Draw(Direction::Clockwise);
  EXPECT_FALSE(result.timedOut);
  EXPECT_EQ(result.released, 1);
  EXPECT_TRUE(rig.Balls().empty());
}

TEST_F(GeometryTest, AnEmptyMachineTurnsUntilItGivesUpAndABallInThePocketRestoresFullSpeed) {
  auto empty = rig.Draw(Direction::Counterclockwise);
  EXPECT_TRUE(empty.timedOut);
  EXPECT_FLOAT_EQ(rig.roller->RotationSpeedScale(), 0.25f) << "slowed twice on the way";

  // A very slow roller that catches a ball is back to full speed while the ball rides in the pocket.
  rig.roller->SetRigidbodyState(geometry::kRestRotation, 1, false, Direction::Clockwise);
  Fill(12);
  rig.roller->SetRigidbodyState(geometry::kRestRotation, 0.25f, true, Direction::Clockwise);
  bool caught = false;
  for (int frame = 0; frame < 60 * 40 && rig.Fallen().empty(); ++frame) {
    rig.Frame();
    if (rig.roller->Detected() && !caught) {
      caught = true;
      rig.roller->SetNormalRotationSpeed();  // what the machine does on the pocket's report
    }
  }
  EXPECT_TRUE(caught);
  ASSERT_EQ(rig.Fallen().size(), 1u);
  EXPECT_FLOAT_EQ(rig.roller->RotationSpeedScale(), 1);
}

}  // namespace
}  // namespace shop
