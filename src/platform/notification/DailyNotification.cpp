#include "platform/notification/DailyNotification.h"

#include <algorithm>

#include "core/text/LocalizedTextUtil.h"

namespace platform {

namespace {

constexpr int kLastIconNumber = 63;

QDateTime AtHour(const QDateTime& localNow, const QDate& day, int localHours) {
  return QDateTime(day, QTime(localHours, 0), localNow.timeSpec(), localNow.offsetFromUtc());
}

}  // namespace

int LocalHoursOfUtcMidnight(int utcOffsetSec) {
  const int hours = utcOffsetSec / 3600;
  return hours < 0 ? hours + 24 : hours;
}

QDateTime FirstDailyFiringByHour(const QDateTime& localNow, int localHours) {
  const QDate day = localNow.time().hour() < localHours ? localNow.date() : localNow.date().addDays(1);
  return AtHour(localNow, day, localHours);
}

QDateTime FirstDailyFiringByMoment(const QDateTime& localNow, int localHours) {
  const QDateTime today = AtHour(localNow, localNow.date(), localHours);
  return today < localNow ? AtHour(localNow, localNow.date().addDays(1), localHours) : today;
}

std::optional<PlatformNotificationRequest> BuildDailyNotificationRequest(
    const DailyNotificationFacts& facts, const std::vector<core::DailyRewardData>& rows) {
  const int64_t index = facts.lastDailyRewardRedeemedIndex;
  if (index < 0 || index >= static_cast<int64_t>(rows.size())) return std::nullopt;
  const core::DailyRewardData& row = rows[static_cast<size_t>(index)];

  PlatformNotificationRequest request;
  request.title = QString::fromStdString(core::LocalizedTextUtil::Localized("\\{0}일차 이벤트", {index + 1}));
  if (facts.iPhone) request.title = QStringLiteral("🍮") + request.title + QStringLiteral("🍮");
  request.body = QString::fromStdString(core::LocalizedTextUtil::Localized(row.notificationDesc, {row.amount.ToInt()}));
  const int icon = std::clamp(facts.lastKelmoLevel - 1, 0, kLastIconNumber);
  request.largeIcon = QStringLiteral("kelm_00_%1").arg(icon, 3, 10, QLatin1Char('0'));
  request.localHours = LocalHoursOfUtcMidnight(facts.utcOffsetSec);
  return request;
}

}  // namespace platform
