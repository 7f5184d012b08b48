#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"

namespace platform {

// The iOS back-end: Game Center sign-in and the cloud through a native plug-in, whose answers arrive
// through OnCloudSaveResult and OnCloudLoadResult. Until the iOS build brings the plug-in, the
// operations that need it raise NotImplementedError; the rest behave as on the phone.
class PlatformIos : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  void PreAuthenticate() override {}
  void Login(AuthCallback onAuthResult) override;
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
  // iOS schedules no single notification and clears none.
  void RegisterSingleNotification(const QString&, const QString&, int, const QString&) override {}
  void ClearAllNotifications() override {}
  void OnCloudSaveResult(const QString& result) override;
  void OnCloudLoadResult(const QString& result, const QByteArray& data) override;
  void RequestUserReview() override;
  // "platform_account_game_center" through the text table.
  QString GetAccountTypeText() override;

  bool LoginFailedLastTime() const { return false; }
};

}  // namespace platform
