#pragma once

#include <QtCore/QString>
#include <QtCore/QVariant>
#include <QtCore/QVariantList>

namespace platform {

// The platform layer's diagnostic lines. Errors that matter go to the engine log instead.
class IPlatformLogger {
 public:
  virtual ~IPlatformLogger() = default;

  virtual void Log(const QVariant& message) = 0;
  virtual void LogFormat(const QString& format, const QVariantList& args) = 0;
};

}  // namespace platform
