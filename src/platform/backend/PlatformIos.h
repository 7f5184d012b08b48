#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"
#include "platform/sdk/ICloudPlugin.h"

namespace platform {

// The iOS back-end: sign-in to the games service raced against 8 seconds, and the cloud through the
// native cloud plug-in, whose answers come back through PlatformCallbackHandler into
// OnCloudSaveResult and OnCloudLoadResult. A look at the cloud waits for that answer; a load is a look
// whose answer is applied. It schedules no notifications.
class PlatformIos : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static constexpr const char* kLoginFailedFlagKey = "__game_center_login_failed_flag";
  // Set when the player has switched sign-in off in the device's settings.
  static constexpr const char* kLoginDisabledFlagKey = "__game_center_login_disabled_flag";
  static constexpr double kLoginTimeoutSec = 8.0;

  void PreAuthenticate() override {}
  // The first of the service's answer and the 8-second time-out ("TIMEOUT") wins.
  void Login(AuthCallback onAuthResult) override;
  void Logout() override;
  bool CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) override;
  void GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) override;
  void ExecuteCloudLoad() override;
  void ExecuteCloudSave() override;
  // Writes the blob to "report-save-data" in the data folder; nothing else.
  void Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject, const QString& text,
              const QByteArray& saveData) override;
  // Writes "screenshot-share.png" in the data folder and opens the share sheet for it.
  void ShareScreenshot(const QByteArray& pngData) override;
  // Works out the first firing and logs; schedules nothing.
  void RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                int localHours) override;
  void RegisterSingleNotification(const QString&, const QString&, int, const QString&) override {}
  void ClearAllNotifications() override {}
  void OnCloudSaveResult(const QString& result) override;
  void OnCloudLoadResult(const QString& result, const QByteArray& data) override;
  void RequestUserReview() override;
  // "platform_account_game_center" through the text table.
  QString GetAccountTypeText() override;

  bool LoginFailedLastTime() const { return false; }
  // Stores the two flags, logs, then answers.
  void AuthenticateCallback(const AuthCallback& onAuthResult, bool success, const QString& reason);
  bool HasPendingPeek() const { return static_cast<bool>(onPeekResultSave); }

  // The look at the cloud that waits for the plug-in's answer; empty when none waits.
  PeekCallback onPeekResultSave;

 private:
  engine::Routine TimeOut(std::shared_ptr<bool> settled, AuthCallback onAuthResult);
};

// Receives the cloud plug-in's two messages and hands them to the active back-end.
class PlatformCallbackHandler : public engine::Component, public ICloudPluginReceiver {
  Q_OBJECT

 public:
  using engine::Component::Component;
  ~PlatformCallbackHandler() override;

  Q_INVOKABLE void OnIosSaveResult(const QString& result) override;
  // An answer beginning "*****ERROR***** " goes on whole as the result; any other is Base64 data
  // ("OK" and the bytes, or no bytes when it does not decode).
  Q_INVOKABLE void OnIosLoadResult(const QString& result) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// The two calls into the cloud plug-in. Without one they only log that they are not supported.
struct PlatformIosNative {
  static void saveToCloudPrivate(const QString& playerID, const QString& data, const QString& loginErrorTitle,
                                 const QString& loginErrorMessage, const QString& confirmMessage);
  static void loadFromCloudPrivate(const QString& playerID, const QString& loginErrorTitle,
                                   const QString& loginErrorMessage, const QString& confirmMessage);
};

}  // namespace platform
