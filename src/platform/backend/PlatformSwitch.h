/*
 * Declares a scene component that fills the whole IPlatformBase interface, so code holding that
 * interface can call the console like any other platform. Because each operation raises, the
 * statements after a call do not run, and a caller cannot count on a return value. The component
 * base has to stay first in the base list, as Qt requires of a Q_OBJECT class with several bases.
 */
#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"

namespace platform {

// The game console's back-end. It offers nothing: every operation raises NotImplementedError, which
// stops the calling step while the game goes on.
class PlatformSwitch : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  void PreAuthenticate() override;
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
  void RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                  const QString& largeIcon) override;
  void ClearAllNotifications() override;
  void OnCloudSaveResult(const QString& result) override;
  void OnCloudLoadResult(const QString& result, const QByteArray& data) override;
  void RequestUserReview() override;
  QString GetAccountTypeText() override;

  // Not an override: only code that holds the concrete type can ask this, not code that goes
  // through IPlatformBase.
  bool LoginFailedLastTime() const;
};

}  // namespace platform
