#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "platform/services/IPlatformNotification.h"

namespace core {
struct DailyRewardData;
}

namespace board {

// The daily reminder of the next daily reward, which the platform schedules while the game is in the
// background: its title names the day, its text the reward, its icon the highest item reached.
class KelmoNotification : public platform::IPlatformNotification {
 public:
  // From the hub's progress and the reward calendar of the tables; nothing without either.
  std::optional<platform::PlatformNotificationRequest> GetNotificationRequest() override;

  // The reminder after `lastRedeemedIndex` days taken; nothing once every day of `days` is taken.
  // The iPhone wraps its title in pudding.
  static std::optional<platform::PlatformNotificationRequest> BuildRequest(
      int64_t lastRedeemedIndex, const std::vector<core::DailyRewardData>& days, int lastKelmoLevel, bool iPhone,
      int utcOffsetSec);
  // The local clock hour at which UTC midnight falls; the minutes of an offset are dropped.
  static int LocalHoursOfUtcMidnight(int utcOffsetSec);
  // "kelm_00_NNN" of the highest level reached, NNN kept to 000..063.
  static QString LargeIconOf(int lastKelmoLevel);
};

}  // namespace board
