/*
 * Runs the sign-in at scene start and opens the games service's screens from buttons.
 * PlatformLogin goes from Start to StartLogin, whose answer arrives in OnAnswer; that unlocks the
 * canvas group, fills the labels and marks the attempt as made. OnApplicationPause relies on this
 * mark to tell a signed-out player from one not yet asked. PlatformAfterLogin sends both the
 * leaderboard and the achievements through Show, which checks the sign-in first, and Execute,
 * which opens the screen.
 */
#include "platform/login/PlatformLogin.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/sdk/Sdk.h"

namespace platform {

bool PlatformLogin::IsAuthenticated() {
  // Asked afresh on each call, so a sign-out made outside the game is noticed; a missing service
  // or local user counts as not signed in.
  IGamesServices* games = Sdk::GamesServices();
  return games && games->HasLocalUser() && games->IsAuthenticated();
}

void PlatformLogin::Start() {
  if (core::KelmoApplication::RuntimePlatform() == core::runtime_platform::kIPhone) {
    StartRoutine(StartLoginLater());
  } else {
    StartLogin();
  }
}

engine::Routine PlatformLogin::StartLoginLater() {
  co_await engine::Seconds(kIPhoneStartDelaySec);
  StartLogin();
}

void PlatformLogin::StartLogin() {
  PlatformInterface::LogLine(QStringLiteral("PlatformLogin.StartLogin()"));
  // A skipped sign-in leaves atLeastTriedOnce false, so a later pause doesn't take it for a failed
  // attempt.
  if (Platform::DisableLoginOnStart()) {
    PlatformInterface::LogLine(
        QStringLiteral("PlatformLogin: Skipping StartLogin() since DisableLoginOnStart is true."));
    return;
  }
  try {
    // The answer may come after the scene has gone, so the callback holds a QPointer and drops the
    // answer when the component no longer exists.
    Platform::StartAuthAsync([self = QPointer<PlatformLogin>(this)](bool success, const QString&) {
      if (self) self->OnAnswer(success);
    });
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformLogin.StartLogin() - exception: %1").arg(QString::fromUtf8(e.what())));
    // An exception here is treated as an answered attempt, so the canvas group doesn't stay
    // locked.
    MakeInteractable();
    SetTried();
  }
}

void PlatformLogin::OnAnswer(bool success) {
  // Done for success and failure alike: a player who couldn't sign in must still be able to use
  // the menu.
  MakeInteractable();
  if (success) {
    IGamesServices* games = Sdk::GamesServices();
    if (games && games->HasLocalUser()) {
      if (userName) userName->setProperty("text", games->UserName());
      if (userId) userId->setProperty("text", games->UserId());
    } else {
      engine::Log::Error(QStringLiteral("PlatformLogin: Login result is true, but Social.localUser is null!"));
    }
  }
  // Comes last, so listeners to atLeastTriedOnceChanged find the labels already filled.
  SetTried();
}

void PlatformLogin::MakeInteractable() {
  if (rootCanvasGroup) rootCanvasGroup->setProperty("interactable", true);
}

void PlatformLogin::SetTried() {
  // The signal fires once per component, however often StartLogin() is called.
  if (atLeastTriedOnce) return;
  atLeastTriedOnce = true;
  emit atLeastTriedOnceChanged();
}

void PlatformLogin::OnApplicationPause(bool paused) {
  PlatformInterface::LogFormat(QStringLiteral("PlatformLogin.OnApplicationPause({0})"), {paused});
  // Without the atLeastTriedOnce test, a pause while the first sign-in is still pending, or during
  // the iPhone delay, would switch off sign-in for later starts.
  if (paused && atLeastTriedOnce && !IsAuthenticated()) {
    PlatformInterface::LogLine(
        QStringLiteral("PlatformLogin: Not authenticated even if we tried. User probably logged out from service."));
    Platform::SetDisableLoginOnStart(true);
  }
}

namespace {
// A button's step: a back-end that raises (the console's) is logged, and the game goes on.
template <class Step>
void Guarded(const char* button, const Step& step) {
  // Covers only what is raised before the step returns; a callback that the back-end runs later is
  // outside this try.
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(
        QStringLiteral("PlatformAfterLogin.%1: %2").arg(QLatin1String(button), QString::fromUtf8(e.what())));
  }
}
}  // namespace

void PlatformAfterLogin::ShowLeaderboard() {
  Guarded("ShowLeaderboard", [] { Show(Screen::Leaderboard); });
}

void PlatformAfterLogin::ShowAchievements() {
  Guarded("ShowAchievements", [] { Show(Screen::Achievements); });
}

void PlatformAfterLogin::Show(Screen screen) {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  // Captures the screen by value, because the sign-in may finish long after Show has returned.
  // Once it has, the dialog is closed before the games service's screen opens.
  const Action signInFirst = [screen] {
    PlatformSaveUtil::StartLoginAndDoSomething([screen] {
      if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog()) dialog->Close();
      Execute(screen);
    });
  };
  // True means the screen can open right away. Otherwise the two callbacks passed here carry on:
  // one signs in and then opens the screen, the other reports the failure.
  if (backend->CheckLoadSavePrecondition(PlatformInterface::Text(QStringLiteral("platform_logging_in")), signInFirst,
                                         &PlatformAfterLogin::ShowLoginFailed)) {
    Execute(screen);
    if (IPlatformProgressMessage* progress = PlatformInterface::Progress()) progress->Close();
  }
}

void PlatformAfterLogin::Execute(Screen screen) {
  const bool leaderboard = screen == Screen::Leaderboard;
  // Logged ahead of the editor check, so an attempt in the editor is recorded too.
  PlatformInterface::AddPlayLog(
      leaderboard ? &IPlatformLogEntryType::GameOpenLeaderboard : &IPlatformLogEntryType::GameOpenAchievements, 0);
  if (core::KelmoApplication::IsEditor()) {
    PlatformInterface::Toast(leaderboard ? QStringLiteral("Leaderboard not supported in Editor")
                                         : QStringLiteral("Achievements not supported in Editor"),
                             true);
    return;
  }
  IGamesServices* games = Sdk::GamesServices();
  if (!games) return;
  if (leaderboard) {
    games->ShowLeaderboardUI();
  } else {
    games->ShowAchievementsUI();
  }
}

void PlatformAfterLogin::ShowLoginFailed() {
  if (IPlatformConfirmPopup* dialog = PlatformInterface::Dialog())
    dialog->Open(PlatformInterface::Text(QStringLiteral("platform_login_failed_popup")));
}

void PlatformAfterLogin::ShowSavedGameSelectUI() {
  if (core::KelmoApplication::IsEditor() ||
      core::KelmoApplication::RuntimePlatform() != core::runtime_platform::kAndroid) {
    PlatformInterface::Toast(QStringLiteral("Saved Game Select UI not supported!"), true);
    return;
  }
  IGamesServices* games = Sdk::GamesServices();
  if (!games) {
    engine::Log::Warning(QStringLiteral("PlayGamesPlatform.Instance null"));
    return;
  }
  ISavedGames* savedGames = games->SavedGames();
  if (!savedGames) {
    engine::Log::Warning(QStringLiteral("PlayGamesPlatform.Instance.SavedGame null"));
    return;
  }
  savedGames->ShowSelectSavedGameUI(
      QStringLiteral("Select saved game"), 5, false, true, [](SelectUIStatus status, const SavedGameMetadata& game) {
        // Picking a game only logs its file name and shows a toast; nothing is loaded from it.
        if (status == SelectUIStatus::SavedGameSelected) {
          PlatformInterface::LogLine(game.filename);
          PlatformInterface::Toast(QStringLiteral("ERROR: Not supported"), true);
        } else {
          PlatformInterface::LogFormat(QStringLiteral("Save game selection canceled! - {0}"), {StatusName(status)});
        }
      });
}

}  // namespace platform
