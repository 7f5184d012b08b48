#pragma once

#include "engine/Component.h"
#include "platform/services/Action.h"

namespace platform {

// The steps that every back-end's cloud flow shares: the progress messages, the error and result
// dialogs, and signing in before a feature that needs it. Each acts on the services of
// PlatformInterface::Instance at the moment it runs and does nothing where a service is missing.
class PlatformSaveUtil : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // The name of the saved game on Android and of the file that stands for the cloud on desktop.
  static constexpr const char* remoteSaveFileName = "default-remote-save";
  // That file: the persistent data folder, "/" and the name.
  static QString RemoteSaveFileForEditor();

  // Progress messages of a load, a save and a look at the cloud.
  static void ShowLoadProgressPopup();
  static void ShowSaveProgressPopup();
  static void ShowPeekProgressPopup();

  // Logs to the game's log as an error.
  static void LogCloudLoadSaveError(const QString& message);
  // Both log the text as an error, close the progress message and show the text unchanged.
  static void ShowLoadErrorPopup(const QString& text);
  static void ShowSaveErrorPopup(const QString& text);
  // The same, with a second button that opens the store page of the games-services app.
  static void ShowSaveErrorPopupWithGooglePlayGamesUpdateButton(const QString& text);
  // Closes the progress message, shows that the save succeeded and writes its play-log entry.
  static void ShowSaveResultPopup();

  // What the back-ends' executions share. Writes the local save first; false (after the save-error
  // dialog) when it could not, so that no stale file goes up under the current summary.
  static bool SaveBeforeCloudSave();
  // Decodes a fetched blob and applies it, which restarts the game; a blob that does not decode, or a
  // scene without the codec, ends in the load-error dialog and changes nothing.
  static void ApplyLoadedBlob(const QByteArray& data);

  // The cancelled dialog of a load or a save, with its play-log entry (step 0).
  static void CancelStartLoginForLoad();
  static void CancelStartLoginForSave();
  // The cloud holds nothing valid to load: the load-failed dialog, with its play-log entry (step 1).
  static void NoDataToLoad();
  // Signs in, then starts the cloud load or save again from its first step.
  static void StartLoginAndLoad();
  static void StartLoginAndSave();

  // Signs in (showing "signing in" meanwhile), then runs `something` on success; a failure is logged
  // and shown with the back-end's reason.
  static void StartLoginAndDoSomething(Action something);
};

}  // namespace platform
