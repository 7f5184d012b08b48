/*
 * Answers static queries from one process-wide state: path overrides, a platform code, an editor
 * flag and a desktop application created on first use. Folder and language queries go through that
 * instance, while the preference file path is resolved straight from the overrides. SetPaths
 * destroys the instance, so a reference from Instance() must not be kept across that call.
 */
#include "core/storage/KelmoApplication.h"

#include <memory>
#include <stdexcept>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include "core/storage/KelmoApplicationDesktop.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/storage/RuntimePlatform.h"

namespace core {

namespace {

struct ApplicationState {
  std::unique_ptr<IKelmoApplication> instance;
  StoragePaths overrides;
  int runtimePlatform = runtime_platform::kBuildTarget;
  bool editor = false;
};

// A function-local static is built on the first call, so it is ready even for code that runs
// during static initialization.
ApplicationState& State() {
  static ApplicationState state;
  return state;
}

// Each empty field falls back to its default separately, so a caller may override just one path.
StoragePaths Resolved(const StoragePaths& overrides) {
  const StoragePaths standard = KelmoApplicationDesktop::DefaultPaths();
  return {
      .dataFolder = overrides.dataFolder.isEmpty() ? standard.dataFolder : overrides.dataFolder,
      .cacheFolder = overrides.cacheFolder.isEmpty() ? standard.cacheFolder : overrides.cacheFolder,
      .preferenceFile = overrides.preferenceFile.isEmpty() ? standard.preferenceFile : overrides.preferenceFile,
  };
}

bool IsInside(const QString& path, const QString& folder) {
  const QString cleanFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  const QString cleanPath = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  // The added slash stops "/data/app2" from counting as inside "/data/app". The folder itself does
  // not count either.
  return cleanPath.startsWith(cleanFolder + QLatin1Char('/'));
}

}  // namespace

IKelmoApplication& KelmoApplication::Instance() {
  auto& state = State();
  if (!state.instance) state.instance = std::make_unique<KelmoApplicationDesktop>(state.overrides);
  return *state.instance;
}

QString KelmoApplication::PersistentDataPath() {
  return Instance().PersistentDataPath();
}

QString KelmoApplication::TemporaryCachePath() {
  return Instance().TemporaryCachePath();
}

QString KelmoApplication::PreferenceFilePath() {
  return Resolved(State().overrides).preferenceFile;
}

core::SystemLanguage KelmoApplication::SystemLanguage() {
  return Instance().SystemLanguage();
}

int KelmoApplication::RuntimePlatform() {
  return State().runtimePlatform;
}

bool KelmoApplication::IsEditor() {
  return State().editor;
}

bool KelmoApplication::IsRealSwitchDevice() {
  return State().runtimePlatform == runtime_platform::kConsole && !State().editor;
}

void KelmoApplication::SetPaths(const StoragePaths& paths) {
  // The check needs the defaults filled in, since one overridden path can clash with the default
  // of another. It throws before the state changes, so rejected paths leave the old ones in force.
  const StoragePaths resolved = Resolved(paths);
  if (IsInside(resolved.preferenceFile, resolved.dataFolder)) {
    throw std::invalid_argument("The preference file '" + resolved.preferenceFile.toStdString() +
                                "' must not lie inside the data folder '" + resolved.dataFolder.toStdString() +
                                "': a cloud save may overwrite any file there.");
  }
  auto& state = State();
  state.overrides = paths;
  state.instance.reset();
  // Runs after the overrides are stored, so PreferenceFilePath() already gives the new file.
  KelmoPlayerPrefs::Reload();
}

void KelmoApplication::SetRuntimePlatform(int code) {
  State().runtimePlatform = code;
}

void KelmoApplication::SetIsEditor(bool editor) {
  State().editor = editor;
}

}  // namespace core
