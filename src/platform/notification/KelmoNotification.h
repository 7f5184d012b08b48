#pragma once

#include "platform/services/IPlatformNotification.h"

namespace platform {

// The game's daily notification for the service table: built from the board (through the table's
// `board`) and the daily-reward table at the moment of asking.
class KelmoNotification final : public IPlatformNotification {
 public:
  std::optional<PlatformNotificationRequest> GetNotificationRequest() override;
};

// The request, or nothing (logged) without a board or game tables, or once every reward is taken.
std::optional<PlatformNotificationRequest> GetPlatformNotificationRequest();

}  // namespace platform
