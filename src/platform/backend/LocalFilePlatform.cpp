#include "platform/backend/LocalFilePlatform.h"

#include <cstring>

#include "core/storage/FileError.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "engine/Log.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/UserReviewPage.h"

namespace platform {

QString LocalFilePlatform::RemoteSaveFileForEditor() {
  return core::KelmoApplication::PersistentDataPath() + QStringLiteral("/default-remote-save");
}

const char* LocalFilePlatform::Name() const {
  // PlatformDesktop or PlatformEditor, without the namespace.
  const char* name = metaObject()->className();
  const char* bare = std::strrchr(name, ':');
  return bare ? bare + 1 : name;
}

void LocalFilePlatform::Login(AuthCallback onAuthResult) {
  if (onAuthResult) onAuthResult(false, QStringLiteral("Not supported platform"));
}

void LocalFilePlatform::Logout() {
  PlatformInterface::LogLine(QString::fromLatin1(Name()) + ".Logout()");
}

bool LocalFilePlatform::CheckLoadSavePrecondition(const QString& progressMessage, Action, Action) {
  PlatformInterface* table = PlatformInterface::Instance;
  if (!progressMessage.isEmpty() && table && table->progressMessage) table->progressMessage->Open(progressMessage);
  return true;
}

void LocalFilePlatform::GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) {
  PlatformInterface* table = PlatformInterface::Instance;
  if (table && table->progressMessage) {
    table->progressMessage->Open(PlatformInterface::Text(QStringLiteral("platform_check_last_saved")));
  }
  std::optional<QByteArray> blob;
  const QString path = RemoteSaveFileForEditor();
  try {
    if (core::KelmoFile::Exists(path)) blob = core::KelmoFile::ReadAllBytes(path);
  } catch (const core::FileError& e) {
    engine::Log::Error(QString::fromUtf8(e.what()));
  }
  if (onPeekResult) onPeekResult(blob);
}

void LocalFilePlatform::ExecuteCloudLoad() {
  ThrowNotAvailableYet(Name(), "ExecuteCloudLoad");
}

void LocalFilePlatform::ExecuteCloudSave() {
  ThrowNotAvailableYet(Name(), "ExecuteCloudSave");
}

void LocalFilePlatform::Report(const QString&, const QString&, const QString&, const QString&, const QByteArray&) {
  ThrowNotAvailableYet(Name(), "Report");
}

void LocalFilePlatform::ShareScreenshot(const QByteArray&) {
  ThrowNotAvailableYet(Name(), "ShareScreenshot");
}

void LocalFilePlatform::RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                                 int localHours) {
  PlatformInterface::LogFormat(QStringLiteral("{0}.RegisterAllNotifications(\"{1}\", \"{2}\", \"{3}\", {4})"),
                               {QString::fromLatin1(Name()), title, body, largeIcon, localHours});
}

void LocalFilePlatform::RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                                   const QString& largeIcon) {
  PlatformInterface::LogFormat(QStringLiteral("{0}.RegisterSingleNotification(\"{1}\", \"{2}\", {3}, \"{4}\")"),
                               {QString::fromLatin1(Name()), title, body, afterMs, largeIcon});
}

void LocalFilePlatform::ClearAllNotifications() {
  PlatformInterface::LogLine(QString::fromLatin1(Name()) + ".ClearAllNotifications()");
}

void LocalFilePlatform::OnCloudSaveResult(const QString&) {
  ThrowNotImplemented(Name(), "OnCloudSaveResult");
}

void LocalFilePlatform::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotImplemented(Name(), "OnCloudLoadResult");
}

void LocalFilePlatform::RequestUserReview() {
  OpenUserReviewPage();
}

QString LocalFilePlatform::GetAccountTypeText() {
  return PlatformInterface::Text(QStringLiteral("platform_account_editor"));
}

}  // namespace platform
