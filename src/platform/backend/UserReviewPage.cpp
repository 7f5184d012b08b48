/*
 * Looks up the review address in the scene's configuration and hands it to a replaceable opener,
 * or to the desktop services when none is installed.
 */
#include "platform/backend/UserReviewPage.h"

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>

#include "engine/Log.h"
#include "platform/backend/PlatformInterface.h"

namespace platform {

void OpenUserReviewPage() {
  PlatformInterface* table = PlatformInterface::Instance;
  // A missing table, a missing configuration and an unset address all end as an empty string, so
  // the one check below covers them.
  const QString address = table && table->config ? table->config->GetUserReviewUrl() : QString();
  if (address.isEmpty()) {
    engine::Log::Error(QStringLiteral("Platform: no review page address is configured."));
    return;
  }
  OpenAddressWithSystem(address);
}

std::function<void(const QString& address)>& SystemAddressOpener() {
  static std::function<void(const QString&)> opener;
  return opener;
}

void OpenAddressWithSystem(const QString& address) {
  // An installed opener replaces the system entirely, and its outcome is not checked.
  if (SystemAddressOpener()) {
    SystemAddressOpener()(address);
    return;
  }
  if (!QDesktopServices::openUrl(QUrl(address))) {
    engine::Log::Warning(QStringLiteral("Platform: the system could not open ") + address);
  }
}

}  // namespace platform
