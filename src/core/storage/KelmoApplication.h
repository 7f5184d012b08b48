#pragma once

#include <QtCore/QString>

#include "core/storage/StoragePaths.h"
#include "core/storage/SystemLanguage.h"

namespace core {

class IKelmoApplication;

// The application's folders, the device language and the platform the game runs on, for all game code.
class KelmoApplication {
 public:
  KelmoApplication() = delete;

  // Folders, created when first asked for.
  static QString PersistentDataPath();
  static QString TemporaryCachePath();
  // The preference store's file; never inside PersistentDataPath().
  static QString PreferenceFilePath();

  static core::SystemLanguage SystemLanguage();

  // One of core::runtime_platform's codes: the build target unless the configuration says otherwise.
  static int RuntimePlatform();
  // Whether the configuration runs the game as inside the developer's editor.
  static bool IsEditor();
  // The game console itself, not the editor pretending to be one.
  static bool IsRealSwitchDevice();

  // Overrides for the configuration, tests and the drive tool. Changing paths reloads the preference store.
  // Raises std::invalid_argument when the preference file would lie inside the data folder.
  static void SetPaths(const StoragePaths& paths);
  static void SetRuntimePlatform(int code);
  static void SetIsEditor(bool editor);

 private:
  static IKelmoApplication& Instance();
};

}  // namespace core
