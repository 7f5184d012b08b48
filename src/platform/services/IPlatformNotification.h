#pragma once

#include <optional>

#include "platform/services/PlatformNotificationRequest.h"

namespace platform {

// Builds the daily local notification.
class IPlatformNotification {
 public:
  virtual ~IPlatformNotification() = default;

  // Nothing when there is none to schedule.
  virtual std::optional<PlatformNotificationRequest> GetNotificationRequest() = 0;
};

}  // namespace platform
