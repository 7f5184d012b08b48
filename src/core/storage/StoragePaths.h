#pragma once

#include <QtCore/QString>

namespace core {

// Where the game keeps its files. An empty field means the platform's standard place.
struct StoragePaths {
  // Saves, the play log and downloaded tables. A cloud save may write any plain file name here,
  // so nothing else may live in it.
  QString dataFolder;
  // Throw-away files.
  QString cacheFolder;
  // The preference store, a JSON file that must lie outside dataFolder.
  QString preferenceFile;
};

}  // namespace core
