#pragma once

#include <functional>

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "platform/backend/CloudPeek.h"
#include "platform/services/Action.h"

namespace platform {

// One platform's back-end: sign-in, the cloud save, local notifications, support mail, sharing and the
// store review page. The game reaches the active one through Platform::Instance().
class IPlatformBase {
 public:
  using AuthCallback = std::function<void(bool success, const QString& reason)>;
  using PeekCallback = std::function<void(const CloudPeek& peek)>;
  virtual ~IPlatformBase() = default;

  // Sign-in. Login answers exactly once, maybe later; PreAuthenticate runs right before each Login.
  virtual void PreAuthenticate() = 0;
  virtual void Login(AuthCallback onAuthResult) = 0;
  virtual void Logout() = 0;

  // Cloud save. True: signed in and online, and the progress message is open with progressMessage
  // (unless it is empty). False: the back-end showed a popup and later runs onNotLoggedIn (the player
  // agrees to sign in), onAbort (the player declines) or neither.
  virtual bool CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) = 0;
  // Answers once with the stored blob, an empty cloud, or the failure to look.
  virtual void GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) = 0;
  // Fetches and applies the blob (which reloads the game), or shows an error popup.
  virtual void ExecuteCloudLoad() = 0;
  // Saves locally, stores a fresh blob and shows the result or an error popup.
  virtual void ExecuteCloudSave() = 0;

  // Support.
  virtual void Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject,
                      const QString& text, const QByteArray& saveData) = 0;
  virtual void ShareScreenshot(const QByteArray& pngData) = 0;

  // Local notifications. RegisterAllNotifications replaces every scheduled one by the daily one.
  virtual void RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                        int localHours) = 0;
  virtual void RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                          const QString& largeIcon) = 0;
  virtual void ClearAllNotifications() = 0;

  // Answers from native code to an earlier asynchronous save or load.
  virtual void OnCloudSaveResult(const QString& result) = 0;
  virtual void OnCloudLoadResult(const QString& result, const QByteArray& data) = 0;

  virtual void RequestUserReview() = 0;
  // The localised name of the platform account, put as {0} into sign-in texts.
  virtual QString GetAccountTypeText() = 0;
};

}  // namespace platform
