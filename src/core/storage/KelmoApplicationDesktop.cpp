/*
 * Settles the three storage paths once, at construction, by laying the caller's overrides over
 * Qt's standard locations. The two folder getters create their folder on demand through one
 * helper, while the preference file's own folder is not created here. The language is read from
 * the system locale anew at each call.
 */
#include "core/storage/KelmoApplicationDesktop.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtCore/QStandardPaths>

namespace core {

namespace {

QString OrDefault(const QString& value, const QString& fallback) {
  return value.isEmpty() ? fallback : value;
}

// Creates the folder on first use, so callers may write into it at once.
QString Ensure(const QString& folder, bool& made) {
  // A failed mkpath leaves the flag false, so the next call tries again, and the caller gets the
  // path either way. After a success the folder is not made again, even if it is deleted
  // meanwhile.
  if (!made) made = QDir().mkpath(folder);
  return folder;
}

}  // namespace

KelmoApplicationDesktop::KelmoApplicationDesktop(StoragePaths overrides) {
  const StoragePaths standard = DefaultPaths();
  paths.dataFolder = OrDefault(overrides.dataFolder, standard.dataFolder);
  paths.cacheFolder = OrDefault(overrides.cacheFolder, standard.cacheFolder);
  paths.preferenceFile = OrDefault(overrides.preferenceFile, standard.preferenceFile);
}

QString KelmoApplicationDesktop::PersistentDataPath() {
  return Ensure(paths.dataFolder, dataFolderMade);
}

QString KelmoApplicationDesktop::TemporaryCachePath() {
  return Ensure(paths.cacheFolder, cacheFolderMade);
}

core::SystemLanguage KelmoApplicationDesktop::SystemLanguage() const {
  return SystemLanguageFromLocale(QLocale::system());
}

StoragePaths KelmoApplicationDesktop::DefaultPaths() {
  return {
      .dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
      .cacheFolder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
      .preferenceFile =
          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/preferences.json"),
  };
}

}  // namespace core
