/*
 * Guards each access to the game's services: Instance is read at call time, and a missing table or
 * service yields null, the id itself or no action instead of a crash.
 */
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

// Takes a pointer to a member, so the entry type object supplies the number: GameCloudLoadFailure
// with step 1 becomes Add(its code, 0, 1).
void PlatformInterface::AddPlayLog(int (IPlatformLogEntryType::*code)() const, int step) {
  if (Instance && Instance->logManager && Instance->logEntryType)
    Instance->logManager->Add((Instance->logEntryType.get()->*code)(), 0, step);
}

IPlatformConfirmPopup* PlatformInterface::Dialog() {
  return Instance ? Instance->confirmPopup.get() : nullptr;
}

IPlatformProgressMessage* PlatformInterface::Progress() {
  return Instance ? Instance->progressMessage.get() : nullptr;
}

void PlatformInterface::Toast(const QString& message, bool isError) {
  if (Instance && Instance->shortMessage) Instance->shortMessage->Show(message, isError);
}

}  // namespace platform
