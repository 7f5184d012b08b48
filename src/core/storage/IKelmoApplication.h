#pragma once

#include <QtCore/QString>

#include "core/storage/SystemLanguage.h"

namespace core {

// The application folders and the device language, as one platform provides them.
class IKelmoApplication {
 public:
  virtual ~IKelmoApplication() = default;

  // Folders exist once they have been asked for.
  virtual QString PersistentDataPath() = 0;
  virtual QString TemporaryCachePath() = 0;
  virtual core::SystemLanguage SystemLanguage() const = 0;
};

}  // namespace core
