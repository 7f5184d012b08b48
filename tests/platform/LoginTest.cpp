/*
 * Checks how sign-in results drive the stored flag that switches off the sign-in at start, and
 * what the actions after login do with them. A test chooses a runtime platform, starts a
 * PlatformLogin or calls an action, and then answers the waiting sign-in by hand through the fake
 * games service. The flag carries over from one started component to the next, so one failure
 * shapes the following start. Dialogs, toasts, progress messages and play log entries show the
 * outcome.
 */
#include "PlatformTable.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/login/PlatformLogin.h"

using platform::Platform;
using platform::PlatformAfterLogin;
using platform::PlatformLogin;
namespace rp = core::runtime_platform;

namespace {

// A text label and a canvas group as a scene wires them.
class Label : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(bool interactable MEMBER interactable)

 public:
  // As MEMBER properties these can be written by name through a plain QObject pointer, while the
  // tests read the fields directly.
  QString text;
  // Starts locked, so a true value later proves that the sign-in unlocked the screen.
  bool interactable = false;
};

class LoginTest : public PlatformTable {
 protected:
  // A sign-in component started as its scene starts it.
  PlatformLogin& StartLogin() {
    // Assigning a new component destroys the previous one, so a reference from an earlier
    // StartLogin must not be used after this call.
    login = std::make_unique<PlatformLogin>();
    login->userName = &name;
    login->userId = &id;
    login->rootCanvasGroup = &group;
    login->Register();
    // Gives the registered component its turn to start, so a sign-in made without delay is already
    // waiting when this returns.
    Step();
    return *login;
  }
  std::unique_ptr<PlatformLogin> login;
  Label name, id, group;
};

TEST_F(LoginTest, EveryAnswerSwitchesTheSignInAtStartTheOtherWay) {
  Choose(rp::kAndroid);
  std::vector<bool> answers;
  Platform::StartAuthAsync([&](bool success, const QString&) {
    answers.push_back(success);
    EXPECT_FALSE(Platform::DisableLoginOnStart()) << "the caller hears the answer before the flag moves";
  });
  EXPECT_TRUE(games.activated) << "PreAuthenticate ran first";
  games.AnswerSignIn(false, "no account");
  EXPECT_TRUE(Platform::DisableLoginOnStart());
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(platform::PlatformAndroid::kLoginFailedFlagKey), 1);

  // The flag is set at this point, yet the request still goes out: it holds back only the sign-in
  // at start.
  Platform::StartAuthAsync([&](bool success, const QString&) { answers.push_back(success); });
  games.AnswerSignIn(true);
  EXPECT_FALSE(Platform::DisableLoginOnStart());
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(platform::PlatformAndroid::kLoginFailedFlagKey), 0);
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(LoginTest, AFailedStartUpSignInSkipsTheNextStartUntilASignInOnDemandSucceeds) {
  Choose(rp::kAndroid);
  PlatformLogin& first = StartLogin();
  ASSERT_EQ(games.signIns.size(), 1u);
  games.AnswerSignIn(false, "cancelled");
  EXPECT_TRUE(first.AtLeastTriedOnce());
  EXPECT_TRUE(group.interactable);
  EXPECT_TRUE(Platform::DisableLoginOnStart());

  // Locked again so that the skipped start can be seen to leave the group alone.
  group.interactable = false;
  PlatformLogin& second = StartLogin();
  EXPECT_TRUE(games.signIns.empty()) << "no attempt at the next start";
  EXPECT_FALSE(second.AtLeastTriedOnce());
  EXPECT_FALSE(group.interactable);

  bool ran = false;
  // A sign-in on demand ignores the flag. It opens the progress message, runs the action once the
  // answer is a success, and clears the flag for the next start.
  platform::PlatformSaveUtil::StartLoginAndDoSomething([&] { ran = true; });
  EXPECT_EQ(progress.opened.back(), "platform_logging_in");
  games.AnswerSignIn(true);
  EXPECT_TRUE(ran);
  EXPECT_FALSE(progress.open);
  EXPECT_FALSE(Platform::DisableLoginOnStart());
  EXPECT_EQ(name.text, "") << "the on-demand sign-in writes no labels";
}

TEST_F(LoginTest, ASuccessfulStartUpSignInShowsThePlayerAndAPauseLeavesTheFlagAlone) {
  Choose(rp::kAndroid);
  PlatformLogin& login = StartLogin();
  games.AnswerSignIn(true);
  EXPECT_EQ(name.text, "Dubu");
  EXPECT_EQ(id.text, "player-7");
  // While the player is still authenticated, a pause and a resume change nothing.
  loop.SetApplicationPaused(true);
  loop.SetApplicationPaused(false);
  EXPECT_FALSE(Platform::DisableLoginOnStart());

  // Signed out on the device meanwhile: the next pause switches the sign-in at start off.
  games.authenticated = false;
  loop.SetApplicationPaused(true);
  EXPECT_TRUE(Platform::DisableLoginOnStart());
  EXPECT_TRUE(login.AtLeastTriedOnce());
}

TEST_F(LoginTest, ASkippedStartUpSignInLeavesAPauseAlone) {
  Choose(rp::kAndroid);
  // The flag is stored before the component starts, so no sign-in is tried. It is then cleared, so
  // that a pause wrongly acting on the signed-out player would turn it back on.
  core::KelmoPlayerPrefs::SetInt(Platform::DISABLE_LOGIN_ON_START_KEY, 1);
  StartLogin();
  Platform::SetDisableLoginOnStart(false);
  loop.SetApplicationPaused(true);
  EXPECT_FALSE(Platform::DisableLoginOnStart()) << "nothing was tried, so nothing is concluded";
}

TEST_F(LoginTest, OnIPhoneTheStartUpSignInWaitsFiveSecondsOfGameTime) {
  Choose(rp::kIPhone);
  StartLogin();
  // The two advances stop on either side of the limit, at 4.9 s and 5.1 s.
  Advance(4.9);
  Step();
  EXPECT_TRUE(games.signIns.empty());
  Advance(0.2);
  Step();  // the sign-in request is queued to the main thread
  EXPECT_EQ(games.signIns.size(), 1u);
}

TEST_F(LoginTest, ABackEndThatRaisesStillUnlocksTheScreen) {
  Choose(rp::kConsole);
  kelmo::test::ExpectLog("PlatformLogin.StartLogin() - exception: PlatformSwitch.PreAuthenticate is not implemented.");
  // PreAuthenticate throws on the console. The exception is caught and logged, and the attempt
  // still counts as made, so the player is not left with a locked screen.
  PlatformLogin& login = StartLogin();
  EXPECT_TRUE(login.AtLeastTriedOnce());
  EXPECT_TRUE(group.interactable);

  kelmo::test::ExpectLog(
      "PlatformAfterLogin.ShowLeaderboard: PlatformSwitch.CheckLoadSavePrecondition is not implemented.");
  PlatformAfterLogin().ShowLeaderboard();
}

TEST_F(LoginTest, TheLeaderboardSignsInFirstWhenThePlayerAgrees) {
  Choose(rp::kAndroid);
  PlatformAfterLogin after;
  after.ShowLeaderboard();
  ASSERT_EQ(dialog.kind, FakeConfirmPopup::Kind::YesNo) << "signed out: the sign-in question";
  EXPECT_EQ(dialog.message, "platform_google_login_required_popup");
  // Agreeing only starts the sign-in. The dialog closes and the leaderboard opens once the answer
  // arrives.
  dialog.yes();
  games.AnswerSignIn(true);
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_EQ(games.screens, QStringList{"leaderboard"});
  EXPECT_EQ(playLog.entries, QStringList{"4013/0/0"});

  // Signed in and online: straight to the screen, and the progress message closes again.
  after.ShowAchievements();
  EXPECT_EQ(games.screens, (QStringList{"leaderboard", "achievements"}));
  EXPECT_EQ(playLog.entries.back(), "4019/0/0");
  EXPECT_FALSE(progress.open);
}

TEST_F(LoginTest, AFailedOrDeclinedSignInEndsInTheLoginFailedDialog) {
  Choose(rp::kAndroid);
  // Only this text is defined. The account name has no entry, so the fake helper returns its key,
  // and "platform_account_google" appears in the expected message.
  texts.texts["platform_login_failed_popup"] = "Signing in with {0} failed.";
  PlatformAfterLogin after;
  after.ShowLeaderboard();
  dialog.yes();
  kelmo::test::ExpectLog("Login failed - reason: the service is busy");
  games.AnswerSignIn(false, "the service is busy");
  // The service's reason follows the translated text after an empty line.
  EXPECT_EQ(dialog.message, "Signing in with platform_account_google failed.\n\nthe service is busy");
  EXPECT_TRUE(games.screens.isEmpty());

  after.ShowLeaderboard();
  dialog.no();
  EXPECT_EQ(dialog.message, "Signing in with {0} failed.") << "the decline's dialog names no account";
  // Play log entries belong to opened screens, so neither the failed nor the declined sign-in
  // leaves one.
  EXPECT_TRUE(playLog.entries.isEmpty());
}

TEST_F(LoginTest, TheEditorShowsNoGamesServiceScreens) {
  Choose(rp::kAndroid, /*inEditor=*/true);
  PlatformAfterLogin after;
  after.ShowLeaderboard();
  after.ShowAchievements();
  EXPECT_TRUE(games.screens.isEmpty());
  ASSERT_EQ(toast.shown.size(), 2u);
  EXPECT_EQ(toast.shown[0].message, "Leaderboard not supported in Editor");
  EXPECT_EQ(toast.shown[1].message, "Achievements not supported in Editor");
  EXPECT_TRUE(toast.shown[0].isError);
  // The log entries are written in the editor too, although a toast replaces each screen.
  EXPECT_EQ(playLog.entries, (QStringList{"4013/0/0", "4019/0/0"}));
}

TEST_F(LoginTest, TheSavedGamePickerIsForAndroidAndPicksNothing) {
  PlatformAfterLogin after;
  Choose(rp::kLinuxDesktop);
  after.ShowSavedGameSelectUI();
  EXPECT_EQ(toast.shown.back().message, "Saved Game Select UI not supported!");

  Choose(rp::kAndroid);
  // The fake picker answers inside the call, so the toast can be checked right after it.
  games.pick = platform::SelectUIStatus::SavedGameSelected;
  after.ShowSavedGameSelectUI();
  EXPECT_EQ(toast.shown.back().message, "ERROR: Not supported");
  games.pick = platform::SelectUIStatus::UserClosedUI;
  after.ShowSavedGameSelectUI();
  EXPECT_EQ(logger.lines.back(), "Save game selection canceled! - UserClosedUI");

  games.offersSavedGames = false;
  kelmo::test::ExpectLog("PlayGamesPlatform.Instance.SavedGame null");
  after.ShowSavedGameSelectUI();
  // Still the two earlier toasts: a canceled pick and an absent saved-games service are only
  // logged.
  EXPECT_EQ(toast.shown.size(), 2u);
}

}  // namespace

#include "LoginTest.moc"
