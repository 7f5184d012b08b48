#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"

namespace platform {

// The Android back-end: games-services sign-in and saved games, local notifications, Java mail and
// share classes. Until the Android build brings those bridges, the operations that need them raise
// NotImplementedError; the rest behave as on the phone.
class PlatformAndroid : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Non-zero after a failed sign-in.
  static constexpr const char* kLoginFailedFlagKey = "__google_login_failed_flag";

  void PreAuthenticate() override;
  void Login(AuthCallback onAuthResult) override;
  // Also switches off the sign-in at start.
  void Logout() override;
  bool CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) override;
  void GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) override;
  void ExecuteCloudLoad() override;
  void ExecuteCloudSave() override;
  void Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject, const QString& text,
              const QByteArray& saveData) override;
  void ShareScreenshot(const QByteArray& pngData) override;
  void RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                int localHours) override;
  void RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                  const QString& largeIcon) override;
  void ClearAllNotifications() override;
  // Answers arrive through the saved-games client instead, so these raise.
  void OnCloudSaveResult(const QString& result) override;
  void OnCloudLoadResult(const QString& result, const QByteArray& data) override;
  void RequestUserReview() override;
  // "platform_account_google" through the text table.
  QString GetAccountTypeText() override;

  bool LoginFailedLastTime() const;
};

}  // namespace platform
