/*
 * Checks the draw machine's parts one at a time: what a ball stores and shows, how the roller
 * turns, slows and comes to rest, and when the pocket counts as occupied. Balls are built bare,
 * while the roller and pocket tests each build a fresh DrawMachineRig, so no machine state passes
 * between tests. Roller tests set or start a motion and then read rotation, speed scale and
 * velocity back from the roller.
 */
#include <gtest/gtest.h>

#include "DrawMachineRig.h"
#include "core/storage/StorageFixture.h"
#include "core/tables/DataSet.h"
#include "online/playlog/KelmoLogManager.h"

namespace shop {
namespace {

using Type = DrawBallRewardType;
using Direction = DrawRoller::RotationDirectionType;

TEST(DrawBall, ThePrizeKeepsOnlyWhatItsKindUsesAndTheCasingShowsSpecial) {
  struct Case {
    Type type;
    int arg1, arg2;
    uint64_t arg3;
    int wantArg1;
    uint64_t wantArg3;
    bool special;
  };
  // Each ball starts at Arg1 5 and Arg3 77, so what a kind leaves alone shows.
  const Case cases[] = {
      {Type::Kelmo, 130, 0, 9, core::DataSet::KelmoDataCount, 77, false},  // capped at the item count
      {Type::Kelmo, -3, 0, 9, -3, 77, false},                              // no lower bound
      {Type::Gem, 40, 1, 12, 5, 12, true},
      {Type::Rice, 40, 0, 1'000'000, 5, 1'000'000, false},
      {Type::FreeLuckyDrawTicket, 40, 2, 3, 5, 3, true},
      {Type::FreeLuckyDrawRefillTicket, 40, 0, 1, 5, 1, false},
  };
  for (const Case& c : cases) {
    DrawBall ball;
    ball.gemSprite = "Sprites/Icons/gem_claim";
    ball.riceSprite = "Sprites/Icons/rice_claim";
    ball.freeLuckyDrawTicketSprite = "free";
    ball.freeLuckyDrawRefillTicketSprite = "refill";
    // Both seeds go in before the prize is set: a Kelmo ball then replaces only Arg1 and still
    // holds 77, while the other kinds replace only Arg3 and still hold 5.
    ball.SetKelmoLevel(5);
    ball.SetRiceReward(core::UInt128(77));
    ball.SetRewardTypeAndCasing(c.type, c.arg1, c.arg2, core::UInt128(c.arg3));
    SCOPED_TRACE(int(c.type));
    EXPECT_EQ(ball.RewardType(), c.type);
    EXPECT_EQ(ball.RewardArg1(), c.wantArg1);
    EXPECT_EQ(ball.RewardArg3(), core::UInt128(c.wantArg3));
    // The second argument becomes the casing whatever the kind; in these cases casings 1 and 2
    // read as special and 0 does not.
    EXPECT_EQ(ball.CasingIndex(), c.arg2);
    EXPECT_EQ(ball.IsSpecial(), c.special);
    if (c.type == Type::Gem) {
      EXPECT_EQ(ball.ImageSprite(), "Sprites/Icons/gem_claim");
    }
    if (c.type == Type::FreeLuckyDrawRefillTicket) {
      EXPECT_EQ(ball.ImageSprite(), "refill");
    }
  }
}

// Each channel is 1 + (tint - 1) * factor, so at 0.5 red is 1 - 0.8 * 0.5 = 0.6. Factors outside 0
// to 1 are pulled to the nearer end: 3 gives the full tint and -1 plain white.
TEST(DrawBall, TheSilhouetteBlendsFromWhiteToItsTintAndIsClamped) {
  DrawBall ball;
  ball.colorSilhouette = QColor::fromRgbF(0.2f, 0.4f, 0.6f, 1);
  ball.SetSilhouetteFactor(0.5f);
  EXPECT_NEAR(ball.ImageColor().redF(), 0.6, 1e-3);
  EXPECT_NEAR(ball.ImageColor().greenF(), 0.7, 1e-3);
  EXPECT_NEAR(ball.ImageColor().blueF(), 0.8, 1e-3);
  ball.SetSilhouetteFactor(3);
  EXPECT_FLOAT_EQ(ball.SilhouetteFactor(), 1);
  EXPECT_NEAR(ball.ImageColor().redF(), 0.2, 1e-3);
  ball.SetSilhouetteFactor(-1);
  EXPECT_EQ(ball.ImageColor(), QColor::fromRgbF(1, 1, 1, 1));
}

// The distance to 90 ignores whole turns: -265 is the same angle as 95 and 450 the same as 90, so
// both rest, while -90 and 270 are one angle, half a turn away. With a range of 10, 99.9 passes
// and 100.5 does not.
TEST(DrawRoller, RestIsWithinTheErrorRangeOfTheRestRotationOnAnyTurn) {
  drawsim::DrawMachineRig rig;
  DrawRoller& roller = *rig.roller;
  roller.restErrorRange = 10;
  const struct {
    float rotation;
    bool rest;
  } cases[] = {{90, true},      {-265, true}, {95, true},   {450, true}, {99.9f, true},
               {100.5f, false}, {79, false},  {-90, false}, {270, false}};
  for (const auto& c : cases) {
    roller.SetRigidbodyState(c.rotation, 1, false, Direction::Clockwise);
    EXPECT_EQ(roller.IsRestRotation(), c.rest) << c.rotation;
  }
}

TEST(DrawRoller, TheRestRoutineEndsAtOnceAtRestAndOtherwiseTurnsToRestAndStops) {
  drawsim::DrawMachineRig rig;
  DrawRoller& roller = *rig.roller;
  // Two degrees off counts as rest, so the rotation stays at 92, yet the routine still puts the
  // speed scale back from 0.25 to 1.
  roller.SetRigidbodyState(92, 0.25f, false, Direction::Clockwise);
  rig.MoveRollerToRest();
  EXPECT_NEAR(roller.GetRigidbodyRotation(), 92, 1e-3) << "already at rest: not touched";
  EXPECT_FLOAT_EQ(roller.RotationSpeedScale(), 1);
  EXPECT_FALSE(roller.Rotating());

  // At ten times speed the roller turns 11.7 degrees a frame, more than the narrowest rest window.
  for (float start : {-30.0f, 200.0f, 300.0f}) {
    rig.SetTimeScale(10);
    roller.SetRigidbodyState(start, 1, false, Direction::Clockwise);
    rig.MoveRollerToRest();
    EXPECT_TRUE(roller.IsRestRotation()) << start;
    EXPECT_FALSE(roller.Rotating()) << start;
  }
}

class RollerLogTest : public StorageFixture {};

TEST_F(RollerLogTest, SlowingAStillRollerChangesItsScaleAndLogsButLeavesItStill) {
  drawsim::DrawMachineRig rig;
  online::KelmoLogManager log;
  log.Register();
  rig.Frame();
  ASSERT_TRUE(log.IsOpen());
  DrawRoller& roller = *rig.roller;

  // The scale is kept apart from the motion: a still roller holds it for the next StartRotation,
  // and a turning one changes velocity at once. Full speed is 70 degrees a second, so 0.5 gives 35
  // and 0.25 gives 17.5, positive when counterclockwise.
  roller.SetSlowRotationSpeed();
  EXPECT_FLOAT_EQ(roller.RotationSpeedScale(), 0.5f);
  EXPECT_FALSE(roller.Rotating());
  roller.StartRotation(Direction::Counterclockwise);
  EXPECT_FLOAT_EQ(roller.GetRigidbodyAngularVelocity(), 35);
  roller.SetVerySlowRotationSpeed();
  EXPECT_FLOAT_EQ(roller.GetRigidbodyAngularVelocity(), 17.5f) << "a turning roller takes the new speed";
  roller.StartRotation(Direction::Clockwise);
  EXPECT_FLOAT_EQ(roller.GetRigidbodyAngularVelocity(), -17.5f);

  log.Flush();
  const int count = online::KelmoLogManager::Count();
  // Two entries are needed for the start index count - 2 to be valid. They must be the two
  // slowdowns in call order, so the StartRotation calls between and after them add no entry.
  ASSERT_GE(count, 2);
  const auto last = online::KelmoLogManager::Read(0, count - 2, 2);
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].type, int(online::KelmoLogEntry::Type::FreeLuckyDrawSlow));
  EXPECT_EQ(last[1].type, int(online::KelmoLogEntry::Type::FreeLuckyDrawVerySlow));
}

// The pocket acts as a flag and not as a count: b never leaves, yet the exit of a alone empties
// it.
TEST(DrawRollerBallDetector, OneBallLeavingClearsThePocketEvenWithAnotherInside) {
  drawsim::DrawMachineRig rig;
  DrawBall* a = rig.AddBall({0, 0});
  DrawBall* b = rig.AddBall({50, 0});
  DrawRollerBallDetector& pocket = *rig.pocket;
  pocket.OnBallEnter(a);
  pocket.OnBallEnter(b);
  EXPECT_TRUE(pocket.Detected());
  pocket.OnBallExit(a);
  EXPECT_FALSE(pocket.Detected());

  // A ball destroyed outright inside the pocket does not leave it full for ever.
  pocket.OnBallEnter(a);
  // Deleting the owner destroys the ball with no OnBallExit call from the test; the pointer a
  // dangles from here on.
  delete a->Owner();
  EXPECT_FALSE(pocket.Detected());
}

}  // namespace
}  // namespace shop
