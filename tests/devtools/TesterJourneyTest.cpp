// The automatic tester on a scratch data folder: its finger wipes the saved game through the admin
// panel, plays the new board up to level 3, buys in the shop and goes on looping. Without the marker
// file it does not start and the saved game stays as it was.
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
