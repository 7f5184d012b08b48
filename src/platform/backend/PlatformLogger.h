#pragma once

#include "platform/services/IPlatformLogger.h"

namespace platform {

// The game's diagnostic logger for the platform layer: it discards every line.
class PlatformLogger : public IPlatformLogger {
 public:
  void Log(const QVariant&) override {}
  void LogFormat(const QString&, const QVariantList&) override {}
};

}  // namespace platform
