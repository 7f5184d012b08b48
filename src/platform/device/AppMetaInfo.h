#pragma once

#include <QtCore/QString>

namespace platform {

// What the build knows about itself: its number and when it was configured.
struct AppMetaInfo {
  // The build number of a build that no build pipeline numbered.
  static constexpr const char* TemporaryBuildNumber = "<?>";

  QString buildNumber;
  QString buildStartDateTime;
  int androidBundleVersionCode = 0;
  QString iosBuildNumber;

  bool IsTemporaryBuild() const { return buildNumber == QLatin1String(TemporaryBuildNumber); }

  // This build's values, set when the build was configured.
  static const AppMetaInfo& Load();
};

}  // namespace platform
