#include <gtest/gtest.h>
#include <QQuickWindow>
#include <QTest>

#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Time.h"

using engine::Time;

namespace {

// A minimised game steps and draws nothing, and on its return the real-time clocks have counted the
// time away while the game clock stood still.
TEST(GameRealTime, MinimisedWindowStepsNoFrameAndComesBackWithTheTimeAway) {
  engine::Game game(engine::Game::Options{{200, 200}, true, false});
  game.StartRealTime();
  QTest::qWait(150);
  ASSERT_GT(Time::frameCount, 0);

  game.Window().setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game.GetLoop().IsApplicationPaused(); }, 1'000));
  const int64_t frames = Time::frameCount;
  const double realtime = Time::realtimeSinceStartup;
  const double gameTime = Time::time;
  QTest::qWait(300);
  EXPECT_EQ(Time::frameCount, frames);

  game.Window().setWindowState(Qt::WindowNoState);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Time::frameCount > frames + 2; }, 1'000));
  EXPECT_FALSE(game.GetLoop().IsApplicationPaused());
  EXPECT_GE(Time::realtimeSinceStartup - realtime, 0.3);
  EXPECT_LT(Time::time - gameTime, 0.3) << "the game clock stood still in the background";
}

}  // namespace
