/*
 * Checks how scene loads are guarded against each other and which loading picture the splash
 * chooses. The fixture's tests start loads through KelmoScene, step a windowless game a few
 * frames, and then look up the scenes by name and read the logged problems. The loading flag is
 * static and so shared between tests, which is why it is cleared before each one. The splash
 * picture test stands apart, with its own game, storage folder and random seed.
 */
#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/util/GlobalRandom.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "shell/scene/KelmoScene.h"
#include "shell/scene/Splash.h"
#include "support/LogCapture.h"

namespace {

class KelmoSceneTest : public ::testing::Test {
 protected:
  // Two names for one QML file: the tests tell the scenes apart by name alone.
  static void SetUpTestSuite() {
    engine::Scenes::Register("Plain A", QUrl("qrc:/scene-test/Plain.qml"));
    engine::Scenes::Register("Plain B", QUrl("qrc:/scene-test/Plain.qml"));
  }
  // The flag outlives a test's game, and the splash test below leaves it set by hand. Without this
  // reset the next load would be refused as overlapping.
  void SetUp() override { shell::KelmoScene::SetIsLoading(false); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      game.Step(1.0 / 60);
  }
  engine::Game game{engine::Game::Options{{540, 960}, false, true}};
};

TEST_F(KelmoSceneTest, OverlappingLoadIsLoggedAndDroppedThenTheNextOneLoads) {
  // The message names the refused scene, not the one still loading.
  kelmo::test::ExpectLog("KelmoScene.Load(): Still loading scene 'Plain B'. Overlapped request will be ignored.");
  shell::KelmoScene::Load("Plain A", engine::LoadSceneMode::Single);
  EXPECT_TRUE(shell::KelmoScene::IsLoading());
  shell::KelmoScene::Load("Plain B", engine::LoadSceneMode::Single);
  Frames(3);
  EXPECT_FALSE(shell::KelmoScene::IsLoading());
  EXPECT_NE(game.GetScenes().GetSceneByName("Plain A"), nullptr);
  EXPECT_EQ(game.GetScenes().GetSceneByName("Plain B"), nullptr);
  EXPECT_EQ(kelmo::test::LoggedProblems().size(), 1);

  // The refused request was dropped, not queued, so "Plain B" has to be asked for again.
  shell::KelmoScene::Load("Plain B", engine::LoadSceneMode::Single);
  Frames(3);
  EXPECT_NE(game.GetScenes().GetSceneByName("Plain B"), nullptr);
}

TEST_F(KelmoSceneTest, FailedLoadStillFreesTheLoader) {
  // "Nowhere" is never registered. If the failure left the flag set, all later loads would be
  // refused.
  kelmo::test::ExpectLog("could not be loaded");
  shell::KelmoScene::Load("Nowhere", engine::LoadSceneMode::Single);
  Frames(2);
  EXPECT_FALSE(shell::KelmoScene::IsLoading());
}

TEST_F(KelmoSceneTest, SplashLoadIsSkippedQuietlyWhileAnotherLoadRuns) {
  // Sets the flag without a real load, so the splash finds the loader busy for as long as the test
  // runs.
  shell::KelmoScene::SetIsLoading(true);
  shell::Splash::LoadSplashScene();
  Frames(2);
  EXPECT_TRUE(kelmo::test::LoggedProblems().isEmpty());
  EXPECT_EQ(game.GetScenes().GetSceneByName("Splash"), nullptr);
}

// The alternate loading picture shows on about half of the launches after the first one, never on the first.
TEST(SplashPicture, AlternatePictureOnlyOnceTheTimeServerIndexExists) {
  // The empty folder means the preferences hold no time server index yet, which is what marks a
  // first launch here.
  QTemporaryDir dir;
  core::KelmoApplication::SetPaths({dir.filePath("data"), dir.filePath("cache"), dir.filePath("prefs.json")});
  // A fixed seed makes the random choices, and so the count below, the same on each run.
  core::GlobalRandom::Seed(7);
  engine::Game game{engine::Game::Options{{540, 960}, false, true}};
  // One launch: a new splash is registered, woken by a single step, asked for its picture and
  // destroyed.
  auto pictureAfterStart = [&] {
    shell::Splash splash;
    splash.Register();
    game.Step(1.0 / 60);
    return splash.LoadingPictureIndex();
  };
  // No scene "Main" is registered here, so the splash's move on to it fails and logs these two
  // messages.
  kelmo::test::ExpectLog("Scene 'Main' could not be loaded");
  kelmo::test::ExpectLog("Critical error while loading Main scene");
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(pictureAfterStart(), 0) << "first launch";
  core::KelmoPlayerPrefs::SetInt("timeServerListQueryStartIndex", 2);
  // Adding up the index counts the launches that showed picture 1. Even odds give about 100 of 200
  // with a deviation near 7, so the bounds of 60 and 140 leave ample room.
  int alternates = 0;
  for (int i = 0; i < 200; ++i)
    alternates += pictureAfterStart();
  EXPECT_GT(alternates, 60);
  EXPECT_LT(alternates, 140);
}

}  // namespace
