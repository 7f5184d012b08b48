#include "platform/backend/PlatformIos.h"

#include "platform/backend/NotImplementedError.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/backend/UserReviewPage.h"

namespace platform {

namespace {
constexpr const char* kName = "PlatformIos";
}

void PlatformIos::Login(AuthCallback) {
  ThrowNotAvailableYet(kName, "Login");
}

void PlatformIos::Logout() {
  PlatformInterface::LogLine(QStringLiteral("PlatformIos.Logout()"));
}

bool PlatformIos::CheckLoadSavePrecondition(const QString&, Action, Action) {
  ThrowNotAvailableYet(kName, "CheckLoadSavePrecondition");
}

void PlatformIos::GetCloudLastSavedMetadataAsync(PeekCallback) {
  ThrowNotAvailableYet(kName, "GetCloudLastSavedMetadataAsync");
}

void PlatformIos::ExecuteCloudLoad() {
  ThrowNotAvailableYet(kName, "ExecuteCloudLoad");
}

void PlatformIos::ExecuteCloudSave() {
  ThrowNotAvailableYet(kName, "ExecuteCloudSave");
}

void PlatformIos::Report(const QString&, const QString&, const QString&, const QString&, const QByteArray&) {
  ThrowNotAvailableYet(kName, "Report");
}

void PlatformIos::ShareScreenshot(const QByteArray&) {
  ThrowNotAvailableYet(kName, "ShareScreenshot");
}

void PlatformIos::RegisterAllNotifications(const QString&, const QString&, const QString&, int) {
  ThrowNotAvailableYet(kName, "RegisterAllNotifications");
}

void PlatformIos::OnCloudSaveResult(const QString&) {
  ThrowNotAvailableYet(kName, "OnCloudSaveResult");
}

void PlatformIos::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotAvailableYet(kName, "OnCloudLoadResult");
}

void PlatformIos::RequestUserReview() {
  OpenUserReviewPage();
}

QString PlatformIos::GetAccountTypeText() {
  return PlatformInterface::Text(QStringLiteral("platform_account_game_center"));
}

}  // namespace platform
