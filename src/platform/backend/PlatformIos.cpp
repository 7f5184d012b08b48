/*
 * Runs sign-in, cloud save and cloud load on iOS as requests that are answered later. Sign-in
 * races the games service against a timer, and a shared flag lets only one of them answer. Cloud
 * requests leave through PlatformIosNative; the plug-in's answers enter at
 * PlatformCallbackHandler, which registers as receiver when enabled, and pass on to the active
 * back-end. A look and a load send the same request, so onPeekResultSave alone decides what an
 * answer is for: set, the bytes go to that callback; empty, they are applied to the game.
 */
#include "platform/backend/PlatformIos.h"

#include "core/storage/FileError.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/backend/UserReviewPage.h"
#include "platform/login/PlatformLogin.h"
#include "platform/notification/DailyNotification.h"
#include "platform/sdk/Sdk.h"

namespace platform {

namespace {

constexpr const char* kErrorPrefix = "*****ERROR***** ";

bool OnIPhone() {
  return core::KelmoApplication::RuntimePlatform() == core::runtime_platform::kIPhone;
}

QString PlayerId() {
  IGamesServices* games = Sdk::GamesServices();
  return games ? games->UserId() : QString();
}

// The three texts the plug-in shows when the cloud account is not available.
struct LoginErrorTexts {
  QString title;
  QString message;
  QString confirm;
};
// Without a table or text service the three strings are null, and the plug-in is still called with
// them.
LoginErrorTexts PluginTexts() {
  PlatformInterface* table = PlatformInterface::Instance;
  if (!table || !table->text) return {};
  return {table->text->LoginErrorTitle(), table->text->LoginErrorMessage(), table->text->ConfirmMessage()};
}

void SetFlag(const char* key, int value) {
  core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(key), value);
}

}  // namespace

void PlatformIos::Login(AuthCallback onAuthResult) {
  auto settled = std::make_shared<bool>(false);
  // The timer does not depend on the service. With no games service, signIn returns without
  // answering, and this routine reports the failure after 8 seconds.
  StartRoutine(TimeOut(settled, onAuthResult));
  QPointer<PlatformIos> self(this);
  auto signIn = [self, settled, onAuthResult] {
    IGamesServices* games = Sdk::GamesServices();
    if (!games) return;
    games->Authenticate([self, settled, onAuthResult](bool success, const QString& reason) {
      // Drops an answer that comes after the time-out or after this component is destroyed, when
      // self has become null. A service answering after 9 seconds thus changes neither the stored
      // flags nor the result the caller already has.
      if (*settled || !self) return;
      *settled = true;
      self->AuthenticateCallback(onAuthResult, success, reason);
    });
  };
  // With a running loop the sign-in is posted to it; without one it starts before Login returns.
  if (engine::Loop* loop = engine::Loop::Current()) {
    loop->Post(signIn);
  } else {
    signIn();
  }
}

// The parameters are taken by value because the coroutine outlives the call in Login: its frame
// must own the flag and the callback during the wait. References would dangle.
engine::Routine PlatformIos::TimeOut(std::shared_ptr<bool> settled, AuthCallback onAuthResult) {
  co_await engine::RealSeconds(kLoginTimeoutSec);
  if (*settled) co_return;
  *settled = true;
  AuthenticateCallback(onAuthResult, false, QStringLiteral("TIMEOUT"));
}

// Both outcomes of the race end here. The failed flag follows each result, while the disabled flag
// changes only on success (0) or when the reason holds both "canceled" and "disabled" in lower
// case (1). "TIMEOUT" matches neither word, so it sets the failed flag and leaves the disabled
// flag as it was.
void PlatformIos::AuthenticateCallback(const AuthCallback& onAuthResult, bool success, const QString& reason) {
  SetFlag(kLoginFailedFlagKey, success ? 0 : 1);
  PlatformInterface::LogFormat(QStringLiteral("iOS Game Center Login Result: {0} / Reason: {1}"), {success, reason});
  if (success) {
    SetFlag(kLoginDisabledFlagKey, 0);
  } else if (reason.contains(QLatin1String("canceled")) && reason.contains(QLatin1String("disabled"))) {
    SetFlag(kLoginDisabledFlagKey, 1);
  }
  // Saved before the callback runs, so whatever the callback starts already finds the new flags in
  // the preferences.
  core::KelmoPlayerPrefs::Save();
  if (onAuthResult) onAuthResult(success, reason);
}

void PlatformIos::Logout() {
  PlatformInterface::LogLine(QStringLiteral("PlatformIos.Logout()"));
}

bool PlatformIos::CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) {
  IPlatformConfirmPopup* dialog = PlatformInterface::Dialog();
  if (!PlatformLogin::IsAuthenticated()) {
    // With sign-in disabled on the device, asking the player to sign in would lead nowhere, so a
    // plain notice opens and neither callback is used. Otherwise the yes/no dialog receives both
    // callbacks. The caller gets false either way and has to stop.
    if (core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(kLoginDisabledFlagKey), 0) != 0) {
      if (dialog) dialog->Open(PlatformInterface::Text(QStringLiteral("platform_game_center_login_required_popup")));
    } else if (dialog) {
      dialog->OpenYesNoPopup(Platform::GetText(QStringLiteral("platform_game_center_login_required_popup")),
                             std::move(onNotLoggedIn), std::move(onAbort));
    }
    return false;
  }
  // Being signed in disproves both flags. A disabled flag left at 1 would make the next signed-out
  // attempt show the plain notice instead of the yes/no dialog.
  SetFlag(kLoginFailedFlagKey, 0);
  SetFlag(kLoginDisabledFlagKey, 0);
  if (!Sdk::IsInternetReachable()) {
    if (dialog) dialog->Open(PlatformInterface::Text(QStringLiteral("platform_load_require_internet_popup")));
    return false;
  }
  // An empty message means that the caller wants no progress display; the check still succeeds.
  if (IPlatformProgressMessage* progress = PlatformInterface::Progress(); progress && !progressMessage.isEmpty()) {
    progress->Open(progressMessage);
  }
  return true;
}

void PlatformIos::GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) {
  if (!PlatformLogin::IsAuthenticated()) {
    PlatformInterface::LogLine(QStringLiteral("GetCloudSavedAccountData: not authenticated"));
    if (onPeekResult) onPeekResult(CloudPeek::Failed(QStringLiteral("not authenticated")));
    return;
  }
  // Stored before the request goes out, so that the answer finds it however soon it comes. This
  // also replaces an earlier callback, and an empty one turns the coming answer into a load.
  onPeekResultSave = std::move(onPeekResult);
  if (!OnIPhone()) return;
  const LoginErrorTexts texts = PluginTexts();
  PlatformIosNative::loadFromCloudPrivate(PlayerId(), texts.title, texts.message, texts.confirm);
}

// Passes an empty callback on purpose: OnCloudLoadResult then finds no look waiting and applies
// the bytes.
void PlatformIos::ExecuteCloudLoad() {
  PlatformSaveUtil::ShowLoadProgressPopup();
  GetCloudLastSavedMetadataAsync({});
}

void PlatformIos::ExecuteCloudSave() {
  // A failed local save has already shown its own dialog, so nothing more is reported here.
  if (!PlatformSaveUtil::SaveBeforeCloudSave()) return;
  PlatformSaveUtil::ShowSaveProgressPopup();
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformSaveUtil* codec = table ? table->saveUtil.get() : nullptr;
  QByteArray blob;
  // A missing codec is thrown as an exception so that it shares the dialog of a failing
  // serialization, with the cause below the general text.
  try {
    if (!codec) throw std::runtime_error("the scene has no cloud blob codec");
    blob = codec->SerializeSaveData();
  } catch (const std::exception& e) {
    return PlatformSaveUtil::ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")) +
                                                QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
  }
  if (!OnIPhone()) return;
  const LoginErrorTexts texts = PluginTexts();
  // The plug-in takes text, so the bytes travel as Base64: 01 02 03 becomes "AQID".
  // OnIosLoadResult reverses this on the way back.
  PlatformIosNative::saveToCloudPrivate(PlayerId(), QString::fromLatin1(blob.toBase64()), texts.title, texts.message,
                                        texts.confirm);
}

void PlatformIos::OnCloudSaveResult(const QString& result) {
  if (result == QLatin1String("OK")) return PlatformSaveUtil::ShowSaveResultPopup();
  PlatformSaveUtil::ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_save_fail")) +
                                       QStringLiteral("\n\n") + result);
}

void PlatformIos::OnCloudLoadResult(const QString& result, const QByteArray& data) {
  if (result != QLatin1String("OK")) {
    PlatformSaveUtil::ShowSaveErrorPopup(PlatformInterface::Text(QStringLiteral("platform_cloud_load_fail")) +
                                         QStringLiteral("\n\n") + result);
    return;
  }
  PlatformInterface::LogFormat(QStringLiteral("OnCloudLoadResult: data length {0} bytes"), {data.size()});
  // The callback is moved out before it is called. The field is then empty for the next answer,
  // and a new look started from inside the callback can store its own without being wiped
  // afterwards.
  if (PeekCallback peek = std::exchange(onPeekResultSave, {})) {
    PlatformInterface::LogLine(QStringLiteral("OnCloudLoadResult: onPeekResultSave valid"));
    peek(CloudPeek::Of(data));
    return;
  }
  PlatformInterface::LogLine(QStringLiteral("OnCloudLoadResult: onPeekResultSave empty. data load..."));
  // Empty data matters only to a load, since a look has already received it above. It is also how
  // undecodable Base64 arrives from OnIosLoadResult, with the result "OK".
  if (data.isEmpty())
    return PlatformSaveUtil::ShowLoadErrorPopup(QStringLiteral("OnCloudLoadResult: Cloud save data corrupted"));
  PlatformInterface::LogFormat(QStringLiteral("OnCloudLoadResult: success! - Data size: {0} bytes"), {data.size()});
  PlatformSaveUtil::ApplyLoadedBlob(data);
}

void PlatformIos::Report(const QString&, const QString&, const QString&, const QString&, const QByteArray& saveData) {
  core::KelmoFile::WriteAllBytes(core::KelmoApplication::PersistentDataPath() + QStringLiteral("/report-save-data"),
                                 saveData);
}

void PlatformIos::ShareScreenshot(const QByteArray& pngData) {
  const QString path = core::KelmoApplication::PersistentDataPath() + QStringLiteral("/screenshot-share.png");
  // The share sheet is given a path instead of the bytes, so the file has to be written before it
  // opens.
  core::KelmoFile::WriteAllBytes(path, pngData);
  if (IShareSheet* sheet = Sdk::ShareSheet()) sheet->ShareFile(path, QStringLiteral("image/png"), {}, {}, {}, true);
}

void PlatformIos::RegisterAllNotifications(const QString& title, const QString& body, const QString&, int localHours) {
  const QDateTime firstFiring = FirstDailyFiringByMoment(Sdk::LocalNow(), localHours);
  // Title "A" and body "B" give two lines, "A" and "B"; off the iPhone the message is null.
  const QString message = OnIPhone() ? title + QLatin1Char('\n') + body : QString();
  PlatformInterface::LogFormat(QStringLiteral("Schedule Local Notification"), {firstFiring, message});
}

void PlatformIos::RequestUserReview() {
  OpenUserReviewPage();
}

QString PlatformIos::GetAccountTypeText() {
  return PlatformInterface::Text(QStringLiteral("platform_account_game_center"));
}

// The plug-in was given a bare pointer to this object, so it is withdrawn here too and cannot
// outlive the handler.
PlatformCallbackHandler::~PlatformCallbackHandler() {
  if (ICloudPlugin* plugin = Sdk::CloudPlugin()) plugin->SetReceiver(nullptr);
}

void PlatformCallbackHandler::OnEnable() {
  if (ICloudPlugin* plugin = Sdk::CloudPlugin()) plugin->SetReceiver(this);
}

void PlatformCallbackHandler::OnDisable() {
  if (ICloudPlugin* plugin = Sdk::CloudPlugin()) plugin->SetReceiver(nullptr);
}

void PlatformCallbackHandler::OnIosSaveResult(const QString& result) {
  // Only the log line replaces a null result with "(null)"; the back-end receives the original
  // string.
  PlatformInterface::LogFormat(QStringLiteral("PlatformCallbackHandler.OnIosSaveResult: {0}"),
                               {result.isNull() ? QStringLiteral("(null)") : result});
  if (IPlatformBase* backend = Platform::Instance()) backend->OnCloudSaveResult(result);
}

void PlatformCallbackHandler::OnIosLoadResult(const QString& result) {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  if (result.startsWith(QLatin1String(kErrorPrefix))) {
    backend->OnCloudLoadResult(result, {});
    return;
  }
  PlatformInterface::LogFormat(QStringLiteral("PlatformCallbackHandler.OnIosLoadResult: {0}"), {result});
  // Decoding is strict: one invalid character rejects the whole text instead of being skipped, so
  // damaged data becomes an empty array and not a shortened blob.
  const auto decoded = QByteArray::fromBase64Encoding(result.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  backend->OnCloudLoadResult(QStringLiteral("OK"), decoded ? *decoded : QByteArray());
}

void PlatformIosNative::saveToCloudPrivate(const QString& playerID, const QString& data, const QString& loginErrorTitle,
                                           const QString& loginErrorMessage, const QString& confirmMessage) {
  ICloudPlugin* plugin = Sdk::CloudPlugin();
  if (!plugin) {
    engine::Log::Error(QStringLiteral("PlatformIosNative.saveToCloudPrivate: Unsupported method call"));
    return;
  }
  plugin->SaveToCloud(playerID, data, loginErrorTitle, loginErrorMessage, confirmMessage);
}

void PlatformIosNative::loadFromCloudPrivate(const QString& playerID, const QString& loginErrorTitle,
                                             const QString& loginErrorMessage, const QString& confirmMessage) {
  ICloudPlugin* plugin = Sdk::CloudPlugin();
  if (!plugin) {
    engine::Log::Error(QStringLiteral("PlatformIosNative.loadFromCloudPrivate: Unsupported method call"));
    return;
  }
  plugin->LoadFromCloud(playerID, loginErrorTitle, loginErrorMessage, confirmMessage);
}

}  // namespace platform
