#include "platform/backend/PlatformAndroid.h"

#include "core/storage/KelmoPlayerPrefs.h"
#include "platform/backend/NotImplementedError.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/UserReviewPage.h"

namespace platform {

namespace {
constexpr const char* kName = "PlatformAndroid";
}

void PlatformAndroid::PreAuthenticate() {
  ThrowNotAvailableYet(kName, "PreAuthenticate");
}

void PlatformAndroid::Login(AuthCallback) {
  ThrowNotAvailableYet(kName, "Login");
}

void PlatformAndroid::Logout() {
  PlatformInterface::LogLine(QStringLiteral("PlatformAndroid.Logout()"));
  Platform::SetDisableLoginOnStart(true);
}

bool PlatformAndroid::CheckLoadSavePrecondition(const QString&, Action, Action) {
  ThrowNotAvailableYet(kName, "CheckLoadSavePrecondition");
}

void PlatformAndroid::GetCloudLastSavedMetadataAsync(PeekCallback) {
  ThrowNotAvailableYet(kName, "GetCloudLastSavedMetadataAsync");
}

void PlatformAndroid::ExecuteCloudLoad() {
  ThrowNotAvailableYet(kName, "ExecuteCloudLoad");
}

void PlatformAndroid::ExecuteCloudSave() {
  ThrowNotAvailableYet(kName, "ExecuteCloudSave");
}

void PlatformAndroid::Report(const QString&, const QString&, const QString&, const QString&, const QByteArray&) {
  ThrowNotAvailableYet(kName, "Report");
}

void PlatformAndroid::ShareScreenshot(const QByteArray&) {
  ThrowNotAvailableYet(kName, "ShareScreenshot");
}

void PlatformAndroid::RegisterAllNotifications(const QString&, const QString&, const QString&, int) {
  ThrowNotAvailableYet(kName, "RegisterAllNotifications");
}

void PlatformAndroid::RegisterSingleNotification(const QString&, const QString&, int, const QString&) {
  ThrowNotAvailableYet(kName, "RegisterSingleNotification");
}

void PlatformAndroid::ClearAllNotifications() {
  ThrowNotAvailableYet(kName, "ClearAllNotifications");
}

void PlatformAndroid::OnCloudSaveResult(const QString&) {
  ThrowNotImplemented(kName, "OnCloudSaveResult");
}

void PlatformAndroid::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotImplemented(kName, "OnCloudLoadResult");
}

void PlatformAndroid::RequestUserReview() {
  OpenUserReviewPage();
}

QString PlatformAndroid::GetAccountTypeText() {
  return PlatformInterface::Text(QStringLiteral("platform_account_google"));
}

bool PlatformAndroid::LoginFailedLastTime() const {
  return core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(kLoginFailedFlagKey), 0) != 0;
}

}  // namespace platform
