#pragma once

#include <QtCore/QString>

namespace platform {

// Opens the store's review page (IPlatformConfig::GetUserReviewUrl) with the system; logs when the
// scene has no configuration or the address is empty.
void OpenUserReviewPage();

// Opens an address with the system's own handler (browser, store app); logs when that fails.
void OpenAddressWithSystem(const QString& address);

}  // namespace platform
