/*
 * Loads small QML scenes through an engine::Game and checks when their components wake, what a
 * load does to the scenes already there, and that QML animations keep to the loop's clock. Loading
 * is asynchronous, so a test starts a load and then steps the game until a condition holds. The
 * probes in the scenes report through the shared journal.
 */
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>

#include "Probe.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

using engine::LoadSceneMode;
using engine::SceneLoad;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  // The type and scene registrations are static and outlast a single game, so once per suite is
  // enough.
  static void SetUpTestSuite() {
    qmlRegisterType<Probe>("KelmoTest", 1, 0, "Probe");
    engine::Scenes::Register("First", QUrl("qrc:/test/First.qml"));
    engine::Scenes::Register("Second", QUrl("qrc:/test/Second.qml"));
    engine::Scenes::Register("Animated", QUrl("qrc:/test/Animated.qml"));
  }
  void SetUp() override {
    // Cleared here rather than after a test, since the previous game goes down with its fixture
    // and its probes may still write then.
    Probe::Journal().clear();
    game = std::make_unique<engine::Game>(engine::Game::Options{{540, 960}, false, true});
  }
  // Gives up silently after maxFrames, by default 600 frames or 10 s of stepped time, so the
  // caller must check the outcome itself.
  void StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !done(); ++i)
      game->Step(1.0 / 60);
  }
  std::unique_ptr<engine::Game> game;
};

TEST_F(SceneTest, HeldActivationWaitsAtNinetyPercentThenWakesRegistryFirst) {
  auto load = game->GetScenes().LoadAsync("First", LoadSceneMode::Single, false);
  StepUntil([&] { return load->Progress() >= 0.9; });
  // One step beyond 0.9 shows that the load is held there and not just passing through.
  game->Step(1.0 / 60);
  EXPECT_DOUBLE_EQ(load->Progress(), 0.9);
  EXPECT_FALSE(load->IsDone());
  EXPECT_TRUE(Probe::Journal().isEmpty()) << "nothing wakes before activation";

  load->allowSceneActivation = true;
  StepUntil([&] { return load->IsDone(); });
  EXPECT_EQ(load->GetStatus(), SceneLoad::Status::Succeeded);
  ASSERT_GE(Probe::Journal().size(), 2);
  EXPECT_EQ(Probe::Journal().first(), "registry:Awake");
  EXPECT_TRUE(Probe::Journal().contains("nested:Awake"));
}

TEST_F(SceneTest, SingleLoadDestroysThePreviousScene) {
  auto first = game->GetScenes().LoadAsync("First", LoadSceneMode::Single);
  StepUntil([&] { return first->IsDone(); });
  // A QPointer becomes null when its item is destroyed, so it can still be asked after the second
  // load.
  QPointer<QQuickItem> firstRoot = first->GetScene()->Root();
  auto second = game->GetScenes().LoadAsync("Second", LoadSceneMode::Single);
  StepUntil([&] { return second->IsDone(); });
  game->Step(1.0 / 60);
  EXPECT_TRUE(firstRoot.isNull());
  EXPECT_TRUE(Probe::Journal().contains("registry:OnDestroy"));
  EXPECT_EQ(game->GetScenes().Loaded().size(), 1u);
  EXPECT_EQ(game->GetScenes().GetSceneByName("Second")->Root()->parentItem(), &game->Stage());
}

TEST_F(SceneTest, AdditiveLoadKeepsTheOtherScene) {
  auto first = game->GetScenes().LoadAsync("First", LoadSceneMode::Single);
  StepUntil([&] { return first->IsDone(); });
  auto second = game->GetScenes().LoadAsync("Second", LoadSceneMode::Additive);
  StepUntil([&] { return second->IsDone(); });
  EXPECT_EQ(game->GetScenes().Loaded().size(), 2u);
}

TEST_F(SceneTest, UnknownSceneFailsWithAClearMessage) {
  kelmo::test::ExpectLog("Scene 'Nowhere' could not be loaded");
  auto load = game->GetScenes().LoadAsync("Nowhere", LoadSceneMode::Single);
  // A failed load counts as done too; otherwise this wait would run to its limit.
  StepUntil([&] { return load->IsDone(); });
  EXPECT_EQ(load->GetStatus(), SceneLoad::Status::Failed);
}

TEST_F(SceneTest, QmlAnimationsFollowTheLoopClock) {
  auto load = game->GetScenes().LoadAsync("Animated", LoadSceneMode::Single);
  StepUntil([&] { return load->IsDone(); });
  QQuickItem* root = load->GetScene()->Root();
  const double start = root->property("level").toDouble();
  for (int i = 0; i < 30; ++i)
    game->Step(1.0 / 60);
  const double half = root->property("level").toDouble();
  // 30 frames make 0.5 s, in which the level should rise by about 50; the tolerance of 6 is worth
  // between three and four frames.
  EXPECT_NEAR(half - start, 50.0, 6.0);
  engine::Time::timeScale = 0;
  for (int i = 0; i < 30; ++i)
    game->Step(1.0 / 60);
  EXPECT_DOUBLE_EQ(root->property("level").toDouble(), half);
  // The scale is static, so it is put back rather than left at 0 for whatever runs next.
  engine::Time::timeScale = 1;
}

}  // namespace
