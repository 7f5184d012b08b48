// A player starts the game: the splash fills its bar, the board comes up, and the back key asks
// whether to quit.

#include <algorithm>

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QQuickItem>
#include <QSignalSpy>

#include "core/text/LocalizedTextUtil.h"
#include "driver/ItemTree.h"
#include "engine/Game.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::JourneyTest;

// Follows the game from launch to board and checks the back key there. The first test watches the
// splash from the opening frame, the development build must be let through by its start button,
// and the quit question is opened and dismissed without the game ending.
TEST_F(JourneyTest, SplashShowsItsProgressThenTheBoardComesUp) {
  const QFileInfo data(driver.DataFolder());
  EXPECT_TRUE(!data.exists() || QDir(data.filePath()).isEmpty()) << "every journey starts without a save";
  EXPECT_FALSE(QFileInfo(driver.PreferencesFile()).absoluteFilePath().startsWith(data.absoluteFilePath() + "/"))
      << "preferences live apart from the saves";

  // Stays at -1 if the bar is never found, so the check for more than 0 fails both for a missing
  // bar and for one that never fills.
  double shownProgress = -1;
  bool splashTitleSeen = false;
  driver.WaitUntil(
      [&] {
        if (QQuickItem* bar = driver.Find("splashProgressBar"))
          shownProgress = std::max(shownProgress, bar->property("value").toDouble());
        // Remembers an earlier sighting, since the title is gone by the time the wait ends. It is
        // noted before the return, so the last pass counts too.
        splashTitleSeen = splashTitleSeen || driver.IsTextVisible("Kelmo");
        return driver.IsShown("mainScene");
      },
      "the board scene");

  EXPECT_TRUE(splashTitleSeen);
  EXPECT_GT(shownProgress, 0) << "the splash's progress bar was never seen filling";
  EXPECT_TRUE(driver.IsShown("Near BG Image"));
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown("splashProgressBar")) << "the splash is gone once the board is up";
  EXPECT_TRUE(kelmo::test::LoggedProblems().isEmpty());
}

// A development build's splash waits for a developer to press its start button.
class DevelopmentBuildJourney : public JourneyTest {
 protected:
  DevelopmentBuildJourney() : JourneyTest(Options()) {}
  // Static, because it is called to build the base class's argument before the fixture exists.
  static driver::Driver::Options Options() {
    driver::Driver::Options options = JourneyOptions();
    options.configuration.developmentBuild = true;
    return options;
  }
};

TEST_F(DevelopmentBuildJourney, TheSplashWaitsForItsStartButton) {
  driver.Advance(2);
  EXPECT_FALSE(driver.IsShown("mainScene"));
  driver.Tap("startButton");
  ReachBoard();
  EXPECT_FALSE(driver.IsShown("startButton"));
}

TEST_F(JourneyTest, BackKeyOnTheBoardAsksWhetherToQuitAndASecondOneDismissesTheQuestion) {
  ReachBoard();
  DismissWelcome();
  // Listens from before the first key press, so no request to quit can slip by uncounted.
  QSignalSpy quit(&driver.Game(), &engine::Game::quitRequested);

  driver.Key(Qt::Key_Escape);
  driver.WaitFor("dialog", 120);
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsShown("dialog"));
  const QString question = QString::fromStdString(core::LocalizedTextUtil::Localized("\\켈모나라를 종료하시겠습니까?"));
  // A key without a translation would keep its leading backslash.
  EXPECT_FALSE(question.startsWith('\\')) << "the question has a text in every language";
  EXPECT_TRUE(driver.IsTextVisible(question)) << "the question reads in the player's language";

  driver.Key(Qt::Key_Escape);
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown("dialog")) << "a second back key answers no";
  EXPECT_TRUE(driver.IsShown("mainScene"));
  EXPECT_EQ(quit.count(), 0) << "answering no keeps the game running";
}

}  // namespace
