#include "platform/backend/PlatformInterface.h"

namespace platform {

QString PlatformInterface::Text(const QString& id) {
  if (!Instance || !Instance->textHelper) return id;
  return Instance->textHelper->GetText(id);
}

void PlatformInterface::LogLine(const QString& line) {
  if (Instance && Instance->logger) Instance->logger->Log(line);
}

void PlatformInterface::LogFormat(const QString& format, const QVariantList& args) {
  if (Instance && Instance->logger) Instance->logger->LogFormat(format, args);
}

}  // namespace platform
