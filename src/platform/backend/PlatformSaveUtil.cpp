/*
 * Holds the dialogs, progress messages and play-log entries around a cloud save or load, leaving
 * the transfer itself to the back-end. A save passes through SaveBeforeCloudSave and ends in a
 * result or error dialog; a load ends in ApplyLoadedBlob or an error dialog. The StartLogin
 * methods sign in first and then re-enter the flow through Platform. Nothing is stored here:
 * services are looked up for each step.
 */
#include "platform/backend/PlatformSaveUtil.h"

#include "core/storage/KelmoApplication.h"
#include "engine/Log.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

// Without a text helper the message shows the id itself, for example "platform_loading", because
// Text falls back to it.
void OpenProgress(const char* textId) {
  if (IPlatformProgressMessage* progress = PlatformInterface::Progress())
    progress->Open(PlatformInterface::Text(QString::fromLatin1(textId)));
}

void CloseProgress() {
  if (IPlatformProgressMessage* progress = PlatformInterface::Progress()) progress->Close();
}

IPlatformConfirmPopup* Dialog() {
  return PlatformInterface::Dialog();
}

}  // namespace

QString PlatformSaveUtil::RemoteSaveFileForEditor() {
  return core::KelmoApplication::PersistentDataPath() + QLatin1Char('/') + QString::fromLatin1(remoteSaveFileName);
}

void PlatformSaveUtil::ShowLoadProgressPopup() {
  OpenProgress("platform_loading");
}

void PlatformSaveUtil::ShowSaveProgressPopup() {
  OpenProgress("platform_saving");
}

void PlatformSaveUtil::ShowPeekProgressPopup() {
  OpenProgress("platform_check_last_saved");
}

void PlatformSaveUtil::LogCloudLoadSaveError(const QString& message) {
  engine::Log::Error(message);
}

// The error is logged first, so it is recorded even when the scene has no dialog. The progress
// message is closed before the dialog opens, so it does not stay up beside it.
void PlatformSaveUtil::ShowLoadErrorPopup(const QString& text) {
  LogCloudLoadSaveError(text);
  CloseProgress();
  if (IPlatformConfirmPopup* dialog = Dialog()) dialog->Open(text);
}

void PlatformSaveUtil::ShowSaveErrorPopup(const QString& text) {
  ShowLoadErrorPopup(text);
}

void PlatformSaveUtil::ShowSaveErrorPopupWithGooglePlayGamesUpdateButton(const QString& text) {
  LogCloudLoadSaveError(text);
  CloseProgress();
  IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  dialog->OpenTwoButtonPopup_Update(
      text,
      [] {
        // The dialog is looked up again when the button is pressed, because the scene's table may
        // have changed since it opened.
        if (IPlatformConfirmPopup* open = Dialog()) open->Close();
      },
      [] { OpenAddressWithSystem(PlatformSettings::Current().gamesAppStorePage); });
}

void PlatformSaveUtil::ShowSaveResultPopup() {
  CloseProgress();
  if (IPlatformConfirmPopup* dialog = Dialog())
    dialog->Open(PlatformInterface::Text(QStringLiteral("platform_saved_popup")));
  PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudSaveEnd, 0);
}

bool PlatformSaveUtil::SaveBeforeCloudSave() {
  PlatformInterface* table = PlatformInterface::Instance;
  // A missing table, a missing manager and a failed save are treated alike: each falls through to
  // the error dialog and false.
  if (table && table->saveLoadManager && table->saveLoadManager->SaveBeforeCloudSave()) return true;
  ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")));
  return false;
}

void PlatformSaveUtil::ApplyLoadedBlob(const QByteArray& data) {
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformSaveUtil* codec = table ? table->saveUtil.get() : nullptr;
  // A missing codec gives the same empty optional as a blob that does not decode, so one check
  // covers both. Past that check codec cannot be null, which the last call relies on.
  const auto entries = codec ? codec->DeserializeSaveData(data) : std::nullopt;
  if (!entries) {
    ShowLoadErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_load_fail")));
    return;
  }
  codec->LoadDataAndLoadSplashScene(*entries);
}

void PlatformSaveUtil::CancelStartLoginForLoad() {
  if (IPlatformConfirmPopup* dialog = Dialog())
    dialog->Open(PlatformInterface::Text(QStringLiteral("platform_load_cancelled_popup")));
  PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudLoadFailure, 0);
}

void PlatformSaveUtil::CancelStartLoginForSave() {
  if (IPlatformConfirmPopup* dialog = Dialog())
    dialog->Open(PlatformInterface::Text(QStringLiteral("platform_save_cancelled_popup")));
  PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudSaveFailure, 0);
}

// Shares its play-log code with a cancelled load; step 1 here against step 0 there tells the two
// apart in the log.
void PlatformSaveUtil::NoDataToLoad() {
  if (IPlatformConfirmPopup* dialog = Dialog())
    dialog->Open(PlatformInterface::Text(QStringLiteral("platform_cloud_load_fail")));
  PlatformInterface::AddPlayLog(&IPlatformLogEntryType::GameCloudLoadFailure, 1);
}

void PlatformSaveUtil::StartLoginAndLoad() {
  StartLoginAndDoSomething([] { Platform::CloudLoad(); });
}

void PlatformSaveUtil::StartLoginAndSave() {
  StartLoginAndDoSomething([] { Platform::CloudSave(); });
}

// The action is moved into the callback because the sign-in may answer after this method has
// returned. It is dropped when there is no back-end or the sign-in fails.
void PlatformSaveUtil::StartLoginAndDoSomething(Action something) {
  if (!Platform::Instance()) {
    engine::Log::Error(QStringLiteral("Login failed - reason: the scene has no platform back-end"));
    return;
  }
  OpenProgress("platform_logging_in");
  Platform::StartAuthAsync([something = std::move(something)](bool success, const QString& reason) {
    // Closed before the action runs: a cloud load or save opens its own progress message, which a
    // later close would take away.
    CloseProgress();
    if (success) {
      if (something) something();
      return;
    }
    engine::Log::Error(QStringLiteral("Login failed - reason: %1").arg(reason));
    if (IPlatformConfirmPopup* dialog = Dialog())
      dialog->Open(Platform::GetText(QStringLiteral("platform_login_failed_popup")) + QStringLiteral("\n\n") + reason);
  });
}

}  // namespace platform
