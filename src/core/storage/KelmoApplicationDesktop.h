#pragma once

#include "core/storage/IKelmoApplication.h"
#include "core/storage/StoragePaths.h"

namespace core {

// The application folders of a desktop system: its standard data, cache and configuration places.
class KelmoApplicationDesktop final : public IKelmoApplication {
 public:
  explicit KelmoApplicationDesktop(StoragePaths overrides = {});

  QString PersistentDataPath() override;
  QString TemporaryCachePath() override;
  core::SystemLanguage SystemLanguage() const override;

  // The standard places, with the preference file in the configuration folder.
  static StoragePaths DefaultPaths();

 private:
  StoragePaths paths;
  bool dataFolderMade = false;
  bool cacheFolderMade = false;
};

}  // namespace core
