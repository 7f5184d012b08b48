#pragma once

#include <functional>

#include <QtCore/QString>

namespace platform {

// Opens the store's review page (IPlatformConfig::GetUserReviewUrl) with the system; logs when the
// scene has no configuration or the address is empty.
void OpenUserReviewPage();

// Opens an address with the system's own handler (browser, store app); logs when that fails.
void OpenAddressWithSystem(const QString& address);

// When set, addresses go here instead of to the system: tests watch what would open without a browser.
std::function<void(const QString& address)>& SystemAddressOpener();

}  // namespace platform
