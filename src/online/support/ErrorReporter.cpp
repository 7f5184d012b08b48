#include "online/support/ErrorReporter.h"

#include <QtCore/QRandomGenerator>

#include "core/storage/KelmoPlayerPrefs.h"
#include "core/text/LocalizedTextUtil.h"
#include "platform/backend/PlatformInterface.h"

namespace online {

namespace {

constexpr const char* kErrorIdAlphabet = "ACEFGHJKMNQRTUVWXY346";
constexpr const char* kUploadingText = "\\저장 파일 문제 업로드 중...";
constexpr const char* kCheckingRecoveryCodeText = "\\복구 코드 확인중...";
constexpr const char* kRecoveryFetchFailedText = "\\복구 정보 수신에 실패했습니다.";
constexpr const char* kUploadFailedText = "SAVE FILE UPLOAD FAILED: {0}";
// How long the progress message stays up before the unreachable service is reported, so that the
// player sees that something was tried.
constexpr double kUnreachableDelaySec = 0.8;

QString Localized(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

platform::PlatformInterface* Table() {
  return platform::PlatformInterface::Instance.data();
}

void OpenProgress(const QString& text) {
  if (platform::PlatformInterface* table = Table(); table && table->progressMessage) table->progressMessage->Open(text);
}

void CloseProgress() {
  if (platform::PlatformInterface* table = Table(); table && table->progressMessage) table->progressMessage->Close();
}

void ShowToast(const QString& text, bool isError) {
  if (platform::PlatformInterface* table = Table(); table && table->shortMessage)
    table->shortMessage->Show(text, isError);
}

}  // namespace

QString DescribeLoadException(const std::exception_ptr& exception) {
  if (!exception) return QStringLiteral("(none)");
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QStringLiteral("unknown failure");
  }
}

QString ErrorReporter::RandomString(int length) {
  const QString alphabet = QString::fromLatin1(kErrorIdAlphabet);
  QString text;
  for (int i = 0; i < length; ++i)
    text += alphabet[QRandomGenerator::global()->bounded(static_cast<int>(alphabet.size()))];
  return text;
}

QString ErrorReporter::NewErrorPseudoId() {
  return QStringLiteral("E%1-%2").arg(RandomString(3), RandomString(3));
}

QString ErrorReporter::GetOrCreateErrorDeviceId() {
  const QString key = QString::fromLatin1(ERROR_DEVICE_ID_KEY);
  const QString id = core::KelmoPlayerPrefs::GetString(key, NewErrorPseudoId());
  core::KelmoPlayerPrefs::SetString(key, id);
  core::KelmoPlayerPrefs::Save();
  return id;
}

engine::Routine ErrorReporter::UploadSaveFileIncidentAsync(LoadExceptionList exceptionList, QString st,
                                                           bool notCriticalError) {
  OpenProgress(Localized(kUploadingText));
  co_await engine::UnscaledSeconds(kUnreachableDelaySec);
  CloseProgress();
  const QString result = QString::fromLatin1(kUnreachableResult);
  ShowToast(result, false);
  if (notCriticalError) {
    if (platform::PlatformInterface* table = Table(); table && table->confirmPopup) {
      table->confirmPopup->Open(QString::fromLatin1(kUploadFailedText).replace(QLatin1String("{0}"), result));
    }
  } else if (ISaveIncidentFlow* flow = ISaveIncidentFlow::Instance.Get()) {
    flow->ReturnToCriticalLoadError(exceptionList, st);
  }
}

void ErrorReporter::ProcessRecoveryCode(LoadExceptionList exceptionList, QString st, QString recoveryCode) {
  StartRoutine(ProcessRecoveryCodeCoro(std::move(exceptionList), std::move(st), std::move(recoveryCode)));
}

engine::Routine ErrorReporter::ProcessRecoveryCodeCoro(LoadExceptionList exceptionList, QString st,
                                                       QString recoveryCode) {
  OpenProgress(Localized(kCheckingRecoveryCodeText));
  QString code = recoveryCode.trimmed();
  if (code.isEmpty()) {
    code = GetOrCreateErrorDeviceId();
  } else if (code == QLatin1String(kDeleteAllCommand)) {
    CloseProgress();
    if (ISaveIncidentFlow* flow = ISaveIncidentFlow::Instance.Get()) flow->DeleteSavesAndRestart();
    co_return;
  }
  co_await engine::UnscaledSeconds(kUnreachableDelaySec);
  CloseProgress();
  ShowToast(Localized(kRecoveryFetchFailedText), true);
  // Without the service nothing was restored: the player goes back to the dialog the code came from.
  if (ISaveIncidentFlow* flow = ISaveIncidentFlow::Instance.Get()) flow->ReturnToCriticalLoadError(exceptionList, st);
}

void ErrorReporter::ProcessUserSaveCode(QString userSaveCode, QString domain) {
  StartRoutine(ProcessUserSaveCodeCoro(std::move(userSaveCode), std::move(domain)));
}

engine::Routine ErrorReporter::ProcessUserSaveCodeCoro(QString userSaveCode, QString domain) {
  Q_UNUSED(userSaveCode);
  Q_UNUSED(domain);
  co_await engine::UnscaledSeconds(kUnreachableDelaySec);
  ShowToast(Localized(kRecoveryFetchFailedText), true);
}

}  // namespace online
