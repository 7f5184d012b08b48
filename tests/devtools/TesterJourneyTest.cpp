// The automatic tester on a scratch data folder: its finger wipes the saved game through the admin
// panel, plays the new board up to level 3, buys in the shop and goes on looping. Without the marker
// file it does not start and the saved game stays as it was. Beside it, the contest is added rather
// than loaded in place of the running scenes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "minigames/contest/KelmoContestSplash.h"
#include "shell/scene/KelmoScene.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

namespace {

using kelmo::test::JourneyTest;
using kelmo::test::PreparedSave;

// A data folder holding an old game of two level-5 items, marked as one to wipe or not.
struct TesterFolder {
  explicit TesterFolder(bool marked) {
    if (!root.isValid()) throw std::runtime_error("no temporary folder");
    PreparedSave().Items(5, 2).WriteInto(DataFolder());
    if (marked) {
      QFile marker(QDir(DataFolder()).filePath(QStringLiteral("scratch")));
      if (!marker.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the marker");
    }
  }
  QString DataFolder() const { return root.filePath(QStringLiteral("data")); }
  driver::Driver::Options Options() const {
    driver::Driver::Options options;
    options.configuration.randomSeed = 20240611;
    options.configuration.editor = true;
    options.configuration.automaticTester = true;
    options.configuration.dataFolder = DataFolder();
    options.configuration.preferencesFile = root.filePath(QStringLiteral("preferences.json"));
    return options;
  }
  QTemporaryDir root;
};

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

bool SceneLoaded(const char* name) {
  engine::Scenes* scenes = engine::Scenes::Current();
  return scenes && scenes->GetSceneByName(QString::fromUtf8(name));
}

int HighestLevelOnBoard() {
  int highest = 0;
  if (board::IKelmoSpawner* hub = Hub())
    for (board::Kelmo* kelmo : hub->GetKelmoList())
      highest = std::max(highest, kelmo->Level());
  return highest;
}

template <bool kMarked>
struct FolderFirst {
  TesterFolder folder{kMarked};
};

class TesterJourney : public FolderFirst<true>, public JourneyTest {
 protected:
  TesterJourney() : JourneyTest(folder.Options()) {}
};

// The refusal is logged as the game starts, before the fixture's own body runs.
struct ExpectsRefusal {
  ExpectsRefusal() { kelmo::test::ExpectLog(QStringLiteral("The automatic tester does not start")); }
};

class UnmarkedFolderJourney : public ExpectsRefusal, public FolderFirst<false>, public JourneyTest {
 protected:
  UnmarkedFolderJourney() : JourneyTest(folder.Options()) {}
};

TEST_F(TesterJourney, TheFingerWipesTheGameReachesLevelThreeShopsAndKeepsLooping) {
  bool oldGameSeen = false;
  bool newGameSeen = false;
  bool welcomeSeen = false;
  bool shopSeenAfterLevel3 = false;
  int highestSinceNewGame = 0;
  int fastForwards = 0;
  int fastForwardsAfterShop = 0;
  bool fast = false;
  const int maxFrames = 60 * 240;
  int frame = 0;
  for (; frame < maxFrames; ++frame) {
    driver.Frame();
    // The real game draws every frame; the tester reads where things are drawn.
    const bool shopShown = driver.IsShown("Shop Popup");
    board::IKelmoSpawner* hub = SceneLoaded("Main") ? Hub() : nullptr;
    if (hub && HighestLevelOnBoard() == 5) oldGameSeen = true;
    if (oldGameSeen && !newGameSeen && hub && hub->SpawnCount() == 0 && driver.IsShown("dialogButton1")) {
      newGameSeen = true;
      welcomeSeen = true;
    }
    if (newGameSeen && hub) highestSinceNewGame = std::max(highestSinceNewGame, hub->LastKelmoLevel());
    if (shopShown && highestSinceNewGame >= 3) shopSeenAfterLevel3 = true;
    const bool nowFast = engine::Time::timeScale > 1;
    if (nowFast && !fast) {
      ++fastForwards;
      if (shopSeenAfterLevel3) ++fastForwardsAfterShop;
    }
    fast = nowFast;
    if (fastForwardsAfterShop >= 2 && !fast) break;
  }
  EXPECT_TRUE(oldGameSeen) << "the saved game was loaded first";
  EXPECT_TRUE(newGameSeen && welcomeSeen) << "the finger deleted it and a new game greeted it";
  EXPECT_FALSE(SceneLoaded("Splash")) << "the splash is taken away once the board runs";
  EXPECT_TRUE(SceneLoaded("Kelmo Tester"));
  EXPECT_GE(highestSinceNewGame, 3);
  EXPECT_TRUE(shopSeenAfterLevel3);
  EXPECT_GE(fastForwardsAfterShop, 2) << "the loop went round, fast-forwarding each time (frames: " << frame << ")";
  EXPECT_TRUE(driver.IsShown("KelmoTesterFinger"));
}

// The contest's splash beside the tester: the contest is added next to the running scenes rather than
// replacing them, and the splash takes itself away afterwards, so the tester's scene lives on.
TEST_F(TesterJourney, BesideTheTesterTheContestIsAddedAndItsSplashLeaves) {
  // First the tester's own reset: the board unloads and comes back as a new game.
  bool boardLeft = false;
  int frame = 0;
  for (; frame < 60 * 60; ++frame) {
    driver.Frame();
    if (!SceneLoaded("Main")) boardLeft = true;
    if (boardLeft && SceneLoaded("Main") && !shell::KelmoScene::IsLoading() && driver.IsShown("dialogButton1")) break;
  }
  ASSERT_TRUE(boardLeft && SceneLoaded("Main")) << "the tester's reset did not finish (frames: " << frame << ")";

  // The board and the contest now stand side by side, each with its camera, and the camera lookup
  // says so.
  kelmo::test::ExpectLog(QStringLiteral("'KelmoCamera' component(s) found"));
  const int startsBefore = minigames::KelmoContestSplash::SplashStartCount();
  minigames::KelmoContestSplash::LoadContestSplashSceneAdditive();
  bool splashSeen = false;
  for (frame = 0; frame < 60 * 20 && !(SceneLoaded("Contest") && !SceneLoaded("Contest Splash")); ++frame) {
    driver.Frame();
    if (SceneLoaded("Contest Splash")) splashSeen = true;
  }
  EXPECT_TRUE(splashSeen);
  EXPECT_EQ(minigames::KelmoContestSplash::SplashStartCount(), startsBefore + 1);
  EXPECT_TRUE(SceneLoaded("Contest")) << "the contest was added (frames: " << frame << ")";
  EXPECT_FALSE(SceneLoaded("Contest Splash")) << "the splash unloaded itself";
  EXPECT_TRUE(SceneLoaded("Kelmo Tester"));
  EXPECT_TRUE(SceneLoaded("Main")) << "nothing was replaced";
}

TEST_F(UnmarkedFolderJourney, WithoutTheScratchMarkerTheTesterDoesNotStartAndTheGameIsKept) {
  ReachSavedBoard();
  EXPECT_FALSE(SceneLoaded("Kelmo Tester"));
  EXPECT_EQ(HighestLevelOnBoard(), 5);
  ASSERT_TRUE(Hub());
  EXPECT_EQ(Hub()->SpawnCount(), 2);
  driver.Advance(3);
  EXPECT_FALSE(driver.IsShown("KelmoTesterFinger"));
  EXPECT_TRUE(QFile::exists(QDir(folder.DataFolder()).filePath(QStringLiteral("save.dat"))));
}

}  // namespace
