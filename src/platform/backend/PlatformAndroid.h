#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"
#include "platform/sdk/ISavedGames.h"

namespace platform {

// The Android back-end: sign-in to the games service and its saved game "default-remote-save", the
// two notification channels and local notifications, and the game's own Java mail and share class.
// It reaches them through Sdk, where the local stand-ins serve on this computer.
class PlatformAndroid : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Non-zero after a failed sign-in.
  static constexpr const char* kLoginFailedFlagKey = "__google_login_failed_flag";
  // Diagnostics: every opening of the saved game for writing then counts as the service's internal error.
  static inline bool OnSavedGameOpenedAndWriteAlwaysInternalError = false;

  // Makes the games service the one to sign in to and registers the channels "dailyRewards" and "friends".
  void PreAuthenticate() override;
  // Stores whether it failed, then answers.
  void Login(AuthCallback onAuthResult) override;
  // Switches off the sign-in at start; the player stays signed in to the service itself.
  void Logout() override;
  // Signed in and online: true. Signed in but offline: the internet dialog. Signed out: the
  // sign-in question.
  bool CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) override;
  void GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) override;
  void ExecuteCloudLoad() override;
  void ExecuteCloudSave() override;
  void Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject, const QString& text,
              const QByteArray& saveData) override;
  void ShareScreenshot(const QByteArray& pngData) override;
  // The daily notification on the channel "dailyRewards", id 1, first at localHours:00 today while the
  // hour is still before it, else tomorrow, then every day.
  void RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                int localHours) override;
  // The delay is cut to whole seconds; the id is random.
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

 private:
  // Opens "default-remote-save" from the network only, the longest play winning a conflict.
  static void OpenSavedGame(ISavedGames& savedGames, ISavedGames::OpenCallback onOpened);
  static void CallReportClass(const char* method, const QVariantList& args);
};

}  // namespace platform
