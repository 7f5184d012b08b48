// The chain's steps and the balls' easing, as plain rules.
#include <vector>

#include <gtest/gtest.h>

#include "minigames/ballboard/BallChainRules.h"

namespace {

using namespace minigames::ball_chain;

// Checks the plain rules of a board six slots wide: how slots are numbered, which steps a chain
// may take, when a diagonal step cuts the chain, and how positions and scales ease. Each test
// stands alone and works on literal values. The one thing carried from call to call is the
// velocity handed to SmoothDamp frame after frame, which is why each glide has its own.
TEST(BallChainRules, SlotsCountRowByRowFromTheBottomLeftAndStayOnTheBoard) {
  EXPECT_EQ(CoordsFromIndex(0), QPoint(0, 0));
  EXPECT_EQ(CoordsFromIndex(5), QPoint(5, 0));
  EXPECT_EQ(CoordsFromIndex(6), QPoint(0, 1));
  EXPECT_EQ(CoordsFromIndex(35), QPoint(5, 5));
  EXPECT_TRUE(InsideBoard({5, 5}));
  EXPECT_FALSE(InsideBoard({6, 0}));
  EXPECT_FALSE(InsideBoard({0, -1}));
}

TEST(BallChainRules, AChainStepsOnlyToOneOfTheEightNeighbours) {
  const QPoint from(2, 2);
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) {
      // The loops offer 25 offsets, of which eight qualify: a ball is not its own neighbour, and a
      // distance of 2 on either axis is too far.
      const bool expected = (dx != 0 || dy != 0) && std::abs(dx) <= 1 && std::abs(dy) <= 1;
      EXPECT_EQ(IsNeighbour(from, from + QPoint(dx, dy)), expected) << dx << "," << dy;
    }
}

TEST(BallChainRules, ADiagonalStepIsRefusedOnlyWhereItCutsALinkOfTheChain) {
  struct Case {
    const char* what;
    std::vector<QPoint> chain;
    // An offset from the chain's last ball, not a destination: {1, 1} from (1,1) leads to (2,2).
    QPoint step;
    bool crosses;
  };
  const std::vector<Case> cases = {
      // (2,1) -> (1,2) -> (1,1), then up-right to (2,2) cuts the link (2,1)-(1,2).
      {"across the chain's own diagonal link", {{2, 1}, {1, 2}, {1, 1}}, {1, 1}, true},
      {"the same, the link walked the other way", {{1, 2}, {2, 1}, {1, 1}}, {1, 1}, true},
      // Both corners are chain balls, but not neighbours in the chain: no link joins them.
      {"corners in the chain without a link between them",
       {{2, 1}, {3, 0}, {3, 1}, {3, 2}, {2, 3}, {1, 2}, {1, 1}},
       {1, 1},
       false},
      {"one corner in the chain", {{2, 1}, {1, 1}}, {1, 1}, false},
      {"a straight step never crosses", {{2, 1}, {1, 2}, {1, 1}}, {1, 0}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CheckSelfCross(c.chain, c.chain.back(), c.step), c.crosses) << c.what;
}

TEST(BallChainRules, AGlideArrivesWithoutOvershootAndStaysPut) {
  QVector2D position(0, 5);
  QVector2D velocity;
  const QVector2D target(0, 2);
  float lowest = position.y();
  for (int frame = 0; frame < 60; ++frame) {
    position = SmoothDamp(position, target, velocity, 0.1f, 1.0f / 60);
    // Tracked through the whole glide, since a dip below the target that recovers by the last
    // frame would escape a check of the end position alone.
    lowest = std::min(lowest, position.y());
  }
  EXPECT_GE(lowest, target.y()) << "no bounce below the slot";
  EXPECT_NEAR(position.y(), target.y(), 1e-3);
  // Half way through a tenth-of-a-second glide it is well on its way, not there yet.
  QVector2D early(0, 5);
  QVector2D v;
  for (int frame = 0; frame < 3; ++frame)
    early = SmoothDamp(early, target, v, 0.1f, 1.0f / 60);
  EXPECT_LT(early.y(), 5.0f);
  EXPECT_GT(early.y(), 2.2f);
}

TEST(BallChainRules, TheScaleEasesBetweenItsEndsAndTheGridMeasuresItsCells) {
  const QVector2D range(0.9f, 1.0f);
  EXPECT_FLOAT_EQ(EasedScale(0, range), 0.9f);
  EXPECT_FLOAT_EQ(EasedScale(1, range), 1.0f);
  EXPECT_FLOAT_EQ(EasedScale(0.5f, range), 0.95f);
  EXPECT_FLOAT_EQ(EasedScale(-3, range), 0.9f) << "the phase is clamped";
  // A linear ease would give 0.91 at phase 0.1, so the eased value has to lie below that.
  EXPECT_LT(EasedScale(0.1f, range), 0.9f + 0.1f * 0.1f) << "eased in: slower than linear at the start";
  EXPECT_FLOAT_EQ(TotalLength(1, 0, 6), 6);
  // Gaps lie between cells only: 6 cells of 1 plus 5 gaps of 0.2 make 7.
  EXPECT_FLOAT_EQ(TotalLength(1, 0.2f, 6), 7);
}

}  // namespace
