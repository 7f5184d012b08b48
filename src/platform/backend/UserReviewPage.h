#pragma once

namespace platform {

// Opens the store's review page (IPlatformConfig::GetUserReviewUrl) with the system; logs when the
// scene has no configuration or the address is empty.
void OpenUserReviewPage();

}  // namespace platform
