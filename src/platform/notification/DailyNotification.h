#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QtCore/QDateTime>

#include "core/tables/DailyRewardData.h"
#include "platform/services/PlatformNotificationRequest.h"

namespace platform {

// The local hour at which midnight UTC falls: the whole hours of the zone's offset from UTC (minutes
// dropped), with 24 added when negative. UTC+9 gives 9, UTC-5 gives 19.
int LocalHoursOfUtcMidnight(int utcOffsetSec);

// The first firing of the daily notification at `localHours`:00:00, in the zone of `localNow`.
// Android: today while the current hour is still before it, else tomorrow.
QDateTime FirstDailyFiringByHour(const QDateTime& localNow, int localHours);
// iOS: today unless that moment has passed, else tomorrow.
QDateTime FirstDailyFiringByMoment(const QDateTime& localNow, int localHours);

// What the daily notification is built from.
struct DailyNotificationFacts {
  int64_t lastDailyRewardRedeemedIndex = 0;
  int lastKelmoLevel = 1;
  bool iPhone = false;
  int utcOffsetSec = 0;
};

// The daily notification for the next reward: "Day N" as its title (wrapped in pudding on iPhone),
// the reward row's notification text with its amount, the picture of the highest item reached (000 to
// 063) and the local hour of midnight UTC. Nothing once every reward is taken.
std::optional<PlatformNotificationRequest> BuildDailyNotificationRequest(
    const DailyNotificationFacts& facts, const std::vector<core::DailyRewardData>& rows);

}  // namespace platform
