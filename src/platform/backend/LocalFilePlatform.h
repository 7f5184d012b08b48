#pragma once

#include "engine/Component.h"
#include "platform/backend/IPlatformBase.h"

namespace platform {

// The common back-end of desktop players and the editor: no sign-in, notifications only logged, and a
// local file that takes the cloud's place so that the cloud flows run without a games account.
class LocalFilePlatform : public engine::Component, public IPlatformBase {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The file that stands for the cloud: one blob, replaced by every cloud save.
  static QString RemoteSaveFileForEditor();
  // The number of the next numbered screenshot of the editor.
  static inline int screenshotIndex = 0;

  void PreAuthenticate() override {}
  // Answers (false, "Not supported platform") at once.
  void Login(AuthCallback onAuthResult) override;
  void Logout() override;
  // Always true; the two actions never run.
  bool CheckLoadSavePrecondition(const QString& progressMessage, Action onNotLoggedIn, Action onAbort) override;
  // The file's content, an empty cloud without the file, or the failure to read it.
  void GetCloudLastSavedMetadataAsync(PeekCallback onPeekResult) override;
  // Reads, decodes and applies the file; a missing or unreadable file ends in the load-error dialog.
  void ExecuteCloudLoad() override;
  // Saves locally, writes a fresh blob into the file and shows the result text with the file's path.
  void ExecuteCloudSave() override;
  // Shows what the mail would carry in a dialog.
  void Report(const QString& reportPopupTitle, const QString& mailTo, const QString& subject, const QString& text,
              const QByteArray& saveData) override;
  // Writes "screenshot.png" into the working folder; the editor numbers them "screenshot000.png" on.
  void ShareScreenshot(const QByteArray& pngData) override;
  // The three only write diagnostic lines.
  void RegisterAllNotifications(const QString& title, const QString& body, const QString& largeIcon,
                                int localHours) override;
  void RegisterSingleNotification(const QString& title, const QString& body, int afterMs,
                                  const QString& largeIcon) override;
  void ClearAllNotifications() override;
  void OnCloudSaveResult(const QString& result) override;
  void OnCloudLoadResult(const QString& result, const QByteArray& data) override;
  void RequestUserReview() override;
  // "platform_account_editor" through the text table.
  QString GetAccountTypeText() override;

  bool LoginFailedLastTime() const { return true; }

 protected:
  virtual bool NumbersScreenshots() const = 0;

 private:
  const char* Name() const;
};

}  // namespace platform
