/*
 * Answers every back-end operation by throwing an error that names the class and the method, so a
 * call on this platform fails at once instead of appearing to work. No method reads its arguments
 * or keeps state.
 */
#include "platform/backend/PlatformSwitch.h"

#include "platform/backend/NotImplementedError.h"

namespace platform {

namespace {
// Shared by all the calls below. The method names are separate literals, so renaming a method
// means changing its string by hand.
constexpr const char* kName = "PlatformSwitch";
}

void PlatformSwitch::PreAuthenticate() {
  ThrowNotImplemented(kName, "PreAuthenticate");
}
void PlatformSwitch::Login(AuthCallback) {
  ThrowNotImplemented(kName, "Login");
}
void PlatformSwitch::Logout() {
  ThrowNotImplemented(kName, "Logout");
}
// Has no return statement and so depends on ThrowNotImplemented never returning; running off the
// end of a non-void function is undefined behaviour. GetAccountTypeText and LoginFailedLastTime
// depend on it too.
bool PlatformSwitch::CheckLoadSavePrecondition(const QString&, Action, Action) {
  ThrowNotImplemented(kName, "CheckLoadSavePrecondition");
}
void PlatformSwitch::GetCloudLastSavedMetadataAsync(PeekCallback) {
  ThrowNotImplemented(kName, "GetCloudLastSavedMetadataAsync");
}
void PlatformSwitch::ExecuteCloudLoad() {
  ThrowNotImplemented(kName, "ExecuteCloudLoad");
}
void PlatformSwitch::ExecuteCloudSave() {
  ThrowNotImplemented(kName, "ExecuteCloudSave");
}
void PlatformSwitch::Report(const QString&, const QString&, const QString&, const QString&, const QByteArray&) {
  ThrowNotImplemented(kName, "Report");
}
void PlatformSwitch::ShareScreenshot(const QByteArray&) {
  ThrowNotImplemented(kName, "ShareScreenshot");
}
void PlatformSwitch::RegisterAllNotifications(const QString&, const QString&, const QString&, int) {
  ThrowNotImplemented(kName, "RegisterAllNotifications");
}
void PlatformSwitch::RegisterSingleNotification(const QString&, const QString&, int, const QString&) {
  ThrowNotImplemented(kName, "RegisterSingleNotification");
}
void PlatformSwitch::ClearAllNotifications() {
  ThrowNotImplemented(kName, "ClearAllNotifications");
}
void PlatformSwitch::OnCloudSaveResult(const QString&) {
  ThrowNotImplemented(kName, "OnCloudSaveResult");
}
// No callback is invoked here, so a caller waiting for cloud data gets the exception and no
// answer.
void PlatformSwitch::OnCloudLoadResult(const QString&, const QByteArray&) {
  ThrowNotImplemented(kName, "OnCloudLoadResult");
}
void PlatformSwitch::RequestUserReview() {
  ThrowNotImplemented(kName, "RequestUserReview");
}
QString PlatformSwitch::GetAccountTypeText() {
  ThrowNotImplemented(kName, "GetAccountTypeText");
}
bool PlatformSwitch::LoginFailedLastTime() const {
  ThrowNotImplemented(kName, "LoginFailedLastTime");
}

}  // namespace platform
