// A developer at the admin panel of the editor: the round button opens it and marks the game as a
// cheat game, the automatic tester's three actions do what they say, the support actions reach their
// dialogs, and the developer switches change what they name. A player never sees the button.
#include <gtest/gtest.h>

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Game.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/PostprocessingBlur.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::JourneyTest;

// Looks the hub up on every call, so a test that reloads the scene doesn't keep a reference to the
// old one. A missing hub ends the test with a message instead of a null dereference.
board::IKelmoSpawner& Hub() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) throw std::runtime_error("no board hub");
  return *hub;
}

// Expected texts go through the game's own lookup, so the comparisons hold in whatever language
// the journey runs.
QString Localized(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QStringList SaveFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("save*.dat")}, QDir::Files);
}

class AdminJourney : public JourneyTest {
 protected:
  AdminJourney() : JourneyTest(EditorOptions()) {}
  // Static because it is called while the base class is being constructed, before this object's
  // own part exists. The editor flag is the one change to the usual journey options.
  static driver::Driver::Options EditorOptions() {
    driver::Driver::Options options = JourneyOptions();
    options.configuration.editor = true;
    return options;
  }
  void SetUp() override {
    ReachBoard();
    DismissWelcome();
  }
  // The time scale is global, so a test that fast-forwards, or fails halfway, would otherwise
  // speed up the tests after it.
  void TearDown() override { engine::Time::timeScale = 1; }

  void OpenPanel() {
    driver.Tap(QStringLiteral("Admin Popup Button"));
    driver.Advance(0.5);
    // A failed ASSERT leaves just this helper; the calling test goes on and fails at its next
    // steps too.
    ASSERT_TRUE(driver.IsShown("adminPanel"));
  }
  void Press(const char* button) {
    driver.Tap(QString::fromUtf8(button));
    driver.Advance(0.3);
  }
  // Returns an empty text both when there is no message item and when it is hidden, so a waiting
  // test can poll it before a dialog exists.
  QString ShownDialogMessage() {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return message && driver.IsShown(message) ? message->property("text").toString() : QString();
  }
};

TEST_F(AdminJourney, TheEditorsButtonOpensThePanelWhichMarksTheGameAsACheatGameAndItsCrossClosesIt) {
  // Cleared first, so that the check after opening shows that the panel itself set it.
  Hub().SetCheatMode(false);
  EXPECT_TRUE(driver.IsShown("Admin Popup Button"));
  EXPECT_FALSE(driver.IsShown("adminPanel"));
  // Out of a recording's way while Shift is held.
  QTest::keyPress(&driver.Window(), Qt::Key_Shift);
  driver.Advance(0.1);
  EXPECT_FALSE(driver.IsShown("Admin Popup Button"));
  // The key is released before going on, since the button must be back for the taps that follow.
  QTest::keyRelease(&driver.Window(), Qt::Key_Shift);
  driver.Advance(0.1);
  EXPECT_TRUE(driver.IsShown("Admin Popup Button"));

  OpenPanel();
  EXPECT_TRUE(Hub().CheatMode());
  for (const char* button : {"Delete Save File And Reload Scene Button", "Fast Forwarding", "Normal TimeScale",
                             "adminReportSaveData", "adminReportPlayLog", "adminUserSaveCode", "adminNotification1",
                             "adminResetLuckyDrawShop", "adminServiceCommand"})
    EXPECT_TRUE(driver.IsShown(QString::fromUtf8(button))) << button;
  EXPECT_TRUE(shell::ConfigPopup::GetAppMetaInfo().endsWith(QStringLiteral("/ADM")));

  Press("Admin Close Button");
  EXPECT_FALSE(driver.IsShown("adminPanel"));
  // The back key closes it too.
  OpenPanel();
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("adminPanel"));
}

TEST_F(AdminJourney, FastForwardingRunsGameTimeTenTimesAsFastUntilNormalTimeScale) {
  OpenPanel();
  Press("Fast Forwarding");
  EXPECT_DOUBLE_EQ(engine::Time::timeScale, 10);
  Press("Admin Close Button");
  double before = engine::Time::time;
  // The driver counts unscaled seconds: one of them moves the game clock by ten at this scale.
  driver.Advance(1);
  EXPECT_NEAR(engine::Time::time - before, 10, 0.2);

  OpenPanel();
  Press("Normal TimeScale");
  EXPECT_DOUBLE_EQ(engine::Time::timeScale, 1);
  // The start is taken again after the switch, because opening the panel still ran at ten times
  // the speed.
  before = engine::Time::time;
  driver.Advance(1);
  EXPECT_NEAR(engine::Time::time - before, 1, 0.05);
}

TEST_F(AdminJourney, DeletingTheSavesStartsANewGameFromTheSplash) {
  driver.Tap(QStringLiteral("Gather Button Group (Single Core)"));
  driver.Advance(1);
  // One spawned Kelmo tells this game from a new one, which is expected to count 0 at the end.
  ASSERT_EQ(Hub().SpawnCount(), 1);
  const int oldPlayer = Hub().UserPseudoId().ToInt();
  // Saves explicitly so that there is a file to delete. The manager is tested first because it may
  // be null.
  ASSERT_TRUE(save::SaveLoadManager::Instance && save::SaveLoadManager::Instance->Save(Hub()));
  ASSERT_FALSE(SaveFiles(driver.DataFolder()).isEmpty());

  OpenPanel();
  driver.Tap(QStringLiteral("Delete Save File And Reload Scene Button"));
  // Checked straight after the tap: the files have to go before the scene is reloaded, or the old
  // game could be loaded again.
  EXPECT_TRUE(SaveFiles(driver.DataFolder()).isEmpty());
  driver.WaitUntil(
      [] {
        engine::Scenes* scenes = engine::Scenes::Current();
        // A missing scene manager counts as not there yet, so the wait simply goes on.
        return scenes && scenes->GetSceneByName(QStringLiteral("Splash"));
      },
      "the splash");
  // A new game begins like the first one, so the steps of SetUp are repeated before the hub can be
  // asked again.
  ReachBoard();
  DismissWelcome();
  EXPECT_EQ(Hub().SpawnCount(), 0);
  // A count of 0 alone could come from a reset board; the changed player id shows that a new game
  // was started.
  EXPECT_NE(Hub().UserPseudoId().ToInt(), oldPlayer);
}

TEST_F(AdminJourney, TheUserSaveCodeIsAskedForInTheTextDialogAndHandedToSupport) {
  OpenPanel();
  driver.Tap(QStringLiteral("adminUserSaveCode"));
  driver.WaitFor(QStringLiteral("dialogInputField"), 60);
  // The input field can exist before the dialog has settled, so a little more time passes before
  // the panel and the message are checked.
  driver.Advance(0.4);
  EXPECT_FALSE(driver.IsShown("adminPanel")) << "the panel makes way for the dialog";
  EXPECT_EQ(ShownDialogMessage(), Localized("\\$관리자 사용자 세이브 코드 안내$"));
  driver.Tap(QStringLiteral("dialogInputField"));
  driver.Type(QStringLiteral("U123-456"));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("dialogInputField"));
}

TEST_F(AdminJourney, APlayLogUploadThatFailsEndsInTheErrorDialogWithItsReason) {
  // The support database of a journey is a port where nothing answers.
  kelmo::test::ExpectLog(QStringLiteral("the play-log upload failed"));
  // Both log lines are announced before the tap, because the upload it starts is meant to fail.
  kelmo::test::ExpectLog(QStringLiteral("Play log upload failed"));
  OpenPanel();
  driver.Tap(QStringLiteral("adminReportPlayLog"));
  // Filling the placeholder with an empty text leaves the fixed part of the message. The wait can
  // then recognise the dialog without knowing the reason, and anything longer than this prefix
  // contains one.
  const QString failedPrefix = Localized("\\플레이 로그 업로드 중 오류가 발생했습니다.\\n\\n{0}", {""});
  driver.WaitUntil([&] { return ShownDialogMessage().startsWith(failedPrefix); }, "the upload's error dialog", 1200);
  EXPECT_GT(ShownDialogMessage().size(), failedPrefix.size()) << "the reason follows the message";
  // The failure must also take down the progress message, not just open a dialog over it.
  EXPECT_FALSE(driver.IsShown("progressMessage"));
}

TEST_F(AdminJourney, TheDeveloperSwitchesChangeWhatTheyName) {
  // 120 Hz: any stored value but 0 turns into 0, and 0 into 1.
  const QString key = QStringLiteral("TargetFrameRateTo120Hz");
  // 2 is neither of the switch's own values. A switch that computed 1 minus the value would store
  // -1 here, where 0 is expected.
  core::KelmoPlayerPrefs::SetInt(key, 2);
  OpenPanel();
  Press("adminToggle120Hz");
  // The default of -1 keeps a missing key from passing as a stored 0.
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(key, -1), 0);
  Press("adminToggle120Hz");
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(key, -1), 1);
  ASSERT_TRUE(shell::ConfigPopup::Instance);
  EXPECT_TRUE(shell::ConfigPopup::Instance->IsPerformanceModeOn());
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Target Frame Rate = {0}", {engine::Game::TargetFrameRate()})));

  // The idle blur after a second.
  QObject* blurComponent = nullptr;
  // The blur is looked for among the QObject children, which also include objects that are not
  // visual items. Its type identifies it, so no object name is needed.
  for (QObject* child : driver.Find(QStringLiteral("mainScene"))->children())
    if (qobject_cast<shell::PostprocessingBlur*>(child)) blurComponent = child;
  ASSERT_TRUE(blurComponent);
  Press("adminBlurWatchdog");
  EXPECT_DOUBLE_EQ(blurComponent->property("blurWatchdogTime").toDouble(), 1);

  // The developers' notices.
  shell::ConfigPopup::SetNoticeDbPostfix(QString());
  // The postfix was emptied just before, so "Dev" can only come from this switch.
  Press("adminNoticeDev");
  EXPECT_EQ(shell::ConfigPopup::NoticeDbPostfix(), QStringLiteral("Dev"));

  // The lucky-draw shop forgets it welcomed the player.
  Hub().SetCheckLuckyDrawShopWelcomed(true);
  Press("adminResetLuckyDrawShop");
  EXPECT_FALSE(Hub().CheckLuckyDrawShopWelcomed());
  // Clearing drops the shop's saved data as well as the welcome flag.
  EXPECT_EQ(Hub().LuckyDrawShopSaveData(), nullptr);
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\Lucky Draw Shop data cleared.")));
}

TEST_F(AdminJourney, TheTestProgressMessageOpensFiveSecondsLaterForTenSeconds) {
  OpenPanel();
  driver.Tap(QStringLiteral("adminDummyProgress"));
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("adminPanel"));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\5초 후 테스트용 Progress Message창이 열립니다.")));
  // Brings the time since the tap to about 4.7 seconds, just short of the five. The next step
  // reaches 5.3, when the message is open. Another 9.5 give 14.8, still inside its ten seconds,
  // and the last one passes 15.
  driver.Advance(4.4);
  EXPECT_FALSE(driver.IsShown("progressMessage"));
  driver.Advance(0.6);
  EXPECT_TRUE(driver.IsShown("progressMessage"));
  EXPECT_TRUE(driver.IsTextVisible(Localized("\\테스트 중... 10초 후 닫힙니다.")));
  driver.Advance(9.5);
  EXPECT_TRUE(driver.IsShown("progressMessage"));
  driver.Advance(1);
  EXPECT_FALSE(driver.IsShown("progressMessage"));
}

TEST_F(AdminJourney, TheServiceCommandCheckShowsTheTypedCommand) {
  OpenPanel();
  driver.Tap(QStringLiteral("adminServiceCommand"));
  driver.WaitFor(QStringLiteral("dialogInputField"), 60);
  driver.Advance(0.4);
  driver.Tap(QStringLiteral("dialogInputField"));
  // The space and the number show that the command comes back as typed, in one piece.
  driver.Type(QStringLiteral("gift 500"));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.4);
  EXPECT_EQ(ShownDialogMessage(), QStringLiteral("gift 500"));
  EXPECT_FALSE(driver.IsShown("dialogInputField"));
}

// Uses the plain journey fixture, without the editor flag. That fixture doesn't go to the board by
// itself here, so the test takes the two steps that AdminJourney does in SetUp.
TEST_F(JourneyTest, APlayerHasNoAdminButton) {
  ReachBoard();
  DismissWelcome();
  EXPECT_FALSE(driver.IsShown("Admin Popup Button"));
  EXPECT_FALSE(driver.IsShown("adminPanel"));
}

}  // namespace
