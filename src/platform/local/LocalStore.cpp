#include "platform/local/LocalStore.h"

#include <QtCore/QDir>

#include "core/storage/KelmoApplication.h"

namespace platform {

QString LocalServicesFile(const QString& name) {
  const QString folder = core::KelmoApplication::PersistentDataPath() + QStringLiteral("/local-services");
  QDir().mkpath(folder);
  return folder + QLatin1Char('/') + name;
}

}  // namespace platform
