/*
 * Gathers the parts of a support mail and passes them to the current platform back-end in one
 * call; without a back-end it returns silently.
 */
#include "platform/support/PlatformReport.h"

#include "engine/Log.h"
#include "platform/backend/Platform.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

void PlatformReport::ReportBugByMailSaveFileOnUiThread() {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  // The block also covers building the blob, so an exception from the codec means that no report
  // is sent.
  try {
    PlatformInterface* table = PlatformInterface::Instance;
    // Stays empty when there is no codec; the report is still handed over.
    QByteArray blob;
    if (table && table->saveUtil) {
      blob = table->saveUtil->SerializeSaveData();
    } else {
      engine::Log::Warning(
          QStringLiteral("PlatformReport: the scene has no cloud blob codec; the report goes without save data."));
    }
    backend->Report(PlatformInterface::Text(QStringLiteral("platform_report_popup_title")),
                    PlatformSettings::Current().supportMailAddress,
                    PlatformInterface::Text(QStringLiteral("platform_report_subject")),
                    PlatformInterface::Text(QStringLiteral("platform_report_text")), blob);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformReport: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace platform
