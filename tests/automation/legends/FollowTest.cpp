// How legends walk after a goal.
#include <gtest/gtest.h>

#include "automation/legends/Follow.h"

namespace {

using automation::Follow::SmoothDamp;

TEST(Follow, AFarGoalIsApproachedNoFasterThanTheCapAndReachedWithoutOvershoot) {
  QVector3D at(0, 0, 0);
  QVector3D velocity;
  // A 3-4-5 triangle puts the goal 500 units away, so the cap alone costs five of the twelve
  // seconds.
  const QVector3D goal(300, -400, 0);
  float closest = 1e9f;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    const QVector3D before = at;
    at = SmoothDamp(at, goal, velocity, 0.3f, 100, 1.0f / 60);
    EXPECT_LE((at - before).length(), 100.0f / 60 + 1e-3f) << "frame " << frame;
    // Keeping the smallest distance so far turns "no overshoot" into a check on every frame.
    closest = std::min(closest, (goal - at).length());
    EXPECT_LE((goal - at).length(), closest + 1e-3f) << "never swings back, frame " << frame;
  }
  EXPECT_LT((goal - at).length(), 0.01f) << "500 units at 100 a second, well within 12 s";
  EXPECT_LT(velocity.length(), 1.0f) << "and at rest there";
}

TEST(Follow, NoTimeMovesNothing) {
  QVector3D velocity(5, 5, 0);
  // The velocity is passed by reference and carried between calls, so a zero step must leave it
  // alone too.
  EXPECT_EQ(SmoothDamp({1, 2, 0}, {50, 50, 0}, velocity, 0.3f, 100, 0), QVector3D(1, 2, 0));
  EXPECT_EQ(velocity, QVector3D(5, 5, 0));
}

}  // namespace
