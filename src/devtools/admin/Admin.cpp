/*
 * Carries out the admin panel's actions by passing the work to the board hub, the save manager,
 * the support desk and the shell's windows. These are reached through published instances or
 * pointers set from QML, and are checked for null before use. Both uploads first try to save the
 * board. Actions that wait run as routines, and their outcome appears in the shared progress
 * window, dialog or toast.
 */
#include "devtools/admin/Admin.h"

#include <vector>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "online/playlog/KelmoLogEntry.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"
#include "platform/login/PlatformLogin.h"
#include "platform/services/PopupOptions.h"
#include "platform/time/NetworkTime.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"
#include "shell/popup/Subcanvas.h"
#include "shell/skin/PostprocessingBlur.h"

namespace devtools {

namespace {

const QString kMainScene = QStringLiteral("Main");
constexpr const char* kPlayLogUploading = "\\플레이 로그 업로드 중...";
// The placeholder takes the error reporter's device id, not a value that the upload returned.
constexpr const char* kPlayLogUploaded = "\\플레이 로그 업로드가 성공적으로 완료됐습니다.\\n\\n업로드 코드: {0}";
constexpr const char* kPlayLogFailed = "\\플레이 로그 업로드 중 오류가 발생했습니다.\\n\\n{0}";
constexpr const char* kTargetFrameRate = "\\Target Frame Rate = {0}";
constexpr const char* kLuckyDrawShopCleared = "\\Lucky Draw Shop data cleared.";
constexpr const char* kDummyProgressSoon = "\\5초 후 테스트용 Progress Message창이 열립니다.";
constexpr const char* kDummyProgress = "\\테스트 중... 10초 후 닫힙니다.";
constexpr const char* kUserSaveCodeMessage = "\\$관리자 사용자 세이브 코드 안내$";
constexpr const char* kUserSaveCodeTitle = "\\$관리자 사용자 세이브 코드$";
// The support desk's collection of saved games that a user save code names.
const QString kUserSaveDomain = QStringLiteral("save");

// Looked up again at each use instead of being kept; callers must handle null.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

}  // namespace

void Admin::Awake() {
  Instance = this;
}

void Admin::OnDestroy() {
  // Clears the reference only while it still points here, so a panel that has published itself
  // since stays reachable.
  if (Instance.Get() == this) Instance = nullptr;
}

void Admin::SetNoticeDbPostfixToDev() {
  shell::ConfigPopup::SetNoticeDbPostfix(QStringLiteral("Dev"));
}

bool Admin::FastForwarding() const {
  // Derived from the global time scale instead of a flag of its own: 10 reads as true, 1 as false.
  return engine::Time::timeScale > 1;
}

// The panel

void Admin::OpenAdminMenu() {
  if (subcanvas) subcanvas->Open();
}

void Admin::CloseAdminMenu() {
  if (subcanvas) subcanvas->Close();
}

void Admin::OpenPopup() {
  MarkCheatGame();
}

void Admin::MarkCheatGame() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  hub->SetCheatMode(true);
  // Added on every call with a board, even when cheat mode was already on, so the log can hold
  // several of these entries.
  online::KelmoLogManager::Add(online::KelmoLogEntry::Type::GameCheatEnabled, 0, 0);
}

// Support uploads

bool Admin::SaveNow() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  save::SaveLoadManager* manager = saveLoadManager.data();
  if (!hub || !manager) return false;
  return manager->Save(*hub);
}

void Admin::ReportSaveData() {
  // The result is ignored: a refused or failed save does not stop the upload.
  SaveNow();
  online::ErrorReporter* reporter = online::ErrorReporter::Instance.data();
  if (!reporter) {
    engine::Log::Warning(QStringLiteral("Admin: no support desk in this scene; the save data is not sent"));
    return;
  }
  // Started on the reporter, so the routine belongs to it and not to this panel.
  reporter->StartRoutine(reporter->UploadSaveFileIncidentAsync({}, QStringLiteral("NO CRITICAL ERROR"), true));
}

void Admin::ReportPlayLog() {
  StartRoutine(ReportPlayLogCoro());
}

engine::Routine Admin::ReportPlayLogCoro() {
  SaveNow();
  // An empty string means success. Starting with a non-empty text makes an upload that ends
  // without writing an answer count as a failure. The pointer is shared because the awaited
  // routine writes the answer and this one reads it afterwards.
  auto result = std::make_shared<QString>(QString::fromLatin1(kUploadEndedWithoutAnswer));
  co_await online::KelmoLogManager::DumpAndUploadPlayLog(shell::LocalizedText(kPlayLogUploading), QString(), QString(),
                                                         QString(), result);
  // Closed before the outcome is examined, so the progress window goes away on success and failure
  // alike, even when there is no dialog.
  shell::CloseProgress();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (result->isEmpty()) {
    if (dialog)
      dialog->Open(shell::LocalizedText(kPlayLogUploaded, {online::ErrorReporter::GetOrCreateErrorDeviceId()}));
    co_return;
  }
  engine::Log::Warning(QStringLiteral("Admin: the play-log upload failed: %1").arg(*result));
  if (dialog) dialog->Open(shell::LocalizedText(kPlayLogFailed, {*result}));
}

void Admin::EnterUserSaveCode() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // Checked before the menu closes, so without a dialog the panel stays as it was.
  if (!dialog) return;
  CloseAdminMenu();
  dialog->OpenInputFieldPopup(
      shell::LocalizedText(kUserSaveCodeMessage),
      [] {
        // The callbacks capture nothing and find the dialog afresh, so they depend neither on this
        // panel nor on the earlier pointer. The text is read before the dialog closes; if the
        // dialog is gone, the code is empty.
        platform::IPlatformConfirmPopup* open = Dialog();
        const QString code = open ? open->InputFieldText().trimmed() : QString();
        if (open) open->Close();
        if (online::ErrorReporter* reporter = online::ErrorReporter::Instance.data()) {
          reporter->ProcessUserSaveCode(code, kUserSaveDomain);
        } else {
          engine::Log::Warning(QStringLiteral("Admin: no support desk in this scene; the user save code is not used"));
        }
      },
      [] {
        if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
      },
      shell::LocalizedText(kUserSaveCodeTitle), platform::Header::Normal, QString(), QString(),
      platform::CharacterValidation::None);
}

// Developer switches

void Admin::Toggle120HzFrameRate() {
  const QString key = QString::fromLatin1(TargetFrameRateTo120HzKey);
  // A missing key reads as 0, so the first press stores 1 and the next one 0; any other non-zero
  // value also turns to 0.
  core::KelmoPlayerPrefs::SetInt(key, core::KelmoPlayerPrefs::GetInt(key, 0) == 0 ? 1 : 0);
  try {
    core::KelmoPlayerPrefs::Save();
  } catch (const std::exception& e) {
    // A failed store is only logged; the steps below still run.
    engine::Log::Warning(QStringLiteral("Admin: the frame-rate preference could not be stored: %1").arg(e.what()));
  }
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) config->SetIsPerformanceModeOn(true);
  // The frame rate reads the preference when performance mode is applied; apply it again even when the
  // mode was on already.
  shell::ConfigPopup::SetPerformanceMode(true);
  // Shows the rate the engine reports, not the preference, so it has to follow the call that
  // applies the mode.
  shell::Toast(shell::LocalizedText(kTargetFrameRate, {engine::Game::TargetFrameRate()}));
}

void Admin::ShowSavedGameSelectUI() {
  if (platformAfterLogin) platformAfterLogin->ShowSavedGameSelectUI();
}

void Admin::ResetTimeServerListQueryStartIndex() {
  if (networkTime) networkTime->ResetTimeServerListQueryStartIndex();
}

void Admin::ReduceBlurWatchdogTime() {
  engine::Scenes* scenes = engine::Scenes::Current();
  engine::Scene* main = scenes ? scenes->GetSceneByName(kMainScene) : nullptr;
  if (!main || !main->Root()) return;
  std::vector<shell::PostprocessingBlur*> blurs;
  // Looks only at direct children of the scene root; a blur nested deeper is not counted.
  for (QObject* child : main->Root()->children()) {
    if (auto* blur = qobject_cast<shell::PostprocessingBlur*>(child)) blurs.push_back(blur);
  }
  // With none or several there is no telling which blur is meant, so nothing is changed.
  if (blurs.size() != 1) {
    engine::Log::Error(QStringLiteral("%1 'PostprocessingBlur' component(s) found. Should be one.").arg(blurs.size()));
    return;
  }
  blurs.front()->SetBlurWatchdogTime(kShortBlurWatchdogSec);
}

void Admin::ShowDummyProgressMessage() {
  StartRoutine(DummyProgressMessageCoro());
}

engine::Routine Admin::DummyProgressMessageCoro() {
  // The menu closes at once, the progress window opens after 5 seconds and closes 10 seconds
  // later, 15 in all.
  CloseAdminMenu();
  shell::Toast(shell::LocalizedText(kDummyProgressSoon));
  co_await engine::Seconds(kDummyProgressDelaySec);
  shell::OpenProgress(shell::LocalizedText(kDummyProgress));
  co_await engine::Seconds(kDummyProgressOpenSec);
  shell::CloseProgress();
}

void Admin::ResetLuckyDrawShop() {
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  // The welcome flag and the saved shop data are cleared together; without a board neither changes
  // and no toast appears.
  hub->SetCheckLuckyDrawShopWelcomed(false);
  hub->SetLuckyDrawShopSaveData(nullptr);
  shell::Toast(shell::LocalizedText(kLuckyDrawShopCleared));
}

// The automatic tester's actions

void Admin::DeleteSaveFileAndReloadScene() {
  save::SaveLoadManager::DeleteSaveFileAndReloadScene();
}

void Admin::FastForward() {
  engine::Time::timeScale = kFastTimeScale;
  // The time scale is a plain global that notifies nobody, so the signal is what makes QML
  // bindings read fastForwarding again.
  emit timeScaleChanged();
}

void Admin::NormalTimeScale() {
  engine::Time::timeScale = 1;
  emit timeScaleChanged();
}

}  // namespace devtools
