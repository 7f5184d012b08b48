#pragma once

#include "core/util/DateTime.h"

namespace platform {

// What game code reads of the trusted network clock.
class INetworkTime {
 public:
  virtual ~INetworkTime() = default;

  // UTC; the date-time minimum until the clock has answered.
  virtual core::DateTime EstimatedNetworkTime() const = 0;

  // begin <= the estimated time < end. Without a clock the estimate is the date-time minimum.
  static bool EstimatedNetworkTimeInBetween(const INetworkTime* clock, core::DateTime begin, core::DateTime end) {
    const core::DateTime now = clock ? clock->EstimatedNetworkTime() : core::DateTime::MinValue();
    return begin <= now && now < end;
  }
};

}  // namespace platform
