/*
 * Builds the content of the daily reward reminder in two stages. GetNotificationRequest collects
 * the live inputs (hub progress, reward table, platform and the clock's UTC offset) and gives up
 * with a logged error when the hub or the tables are missing. BuildRequest then works from its
 * arguments and the text localization, without touching the hub or the tables.
 */
#include "board/notification/KelmoNotification.h"

#include <algorithm>

#include <QDateTime>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"

namespace board {

namespace {
constexpr const char* kTitleText = "\\{0}일차 이벤트";
// The notification icons exist for the first 64 levels.
constexpr int kLastIconIndex = 63;
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
}  // namespace

std::optional<platform::PlatformNotificationRequest> KelmoNotification::GetNotificationRequest() {
  IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
  if (!hub) {
    engine::Log::Error(QStringLiteral("RegisterAllRepeatingNotifications(): KelmoSpawner.Instance is null. Abort."));
    return std::nullopt;
  }
  // The tables may not be assigned yet when the reminder is asked for, so they are requested here.
  // A failure is only a warning at this point; the null check that follows decides whether to go
  // on.
  if (!core::Data::DataSet) {
    try {
      core::Data::AssignSharedDataSetConditional();
    } catch (const std::exception& e) {
      engine::Log::Warning(QString::fromUtf8(e.what()));
    }
  }
  const auto tables = core::Data::DataSet;
  if (!tables) {
    engine::Log::Error(QStringLiteral("RegisterAllRepeatingNotifications(): Data.DataSet is null. Abort."));
    return std::nullopt;
  }
  // Stands in for a missing reward table: with no days even index 0 is out of range, so
  // BuildRequest returns nothing.
  static const std::vector<core::DailyRewardData> kNoDays;
  const QDateTime now = QDateTime::currentDateTime();
  return BuildRequest(hub->LastDailyRewardRedeemedIndex().ToLong(),
                      tables->DailyRewardData ? *tables->DailyRewardData : kNoDays, hub->LastKelmoLevel(),
                      core::KelmoApplication::RuntimePlatform() == core::runtime_platform::kIPhone,
                      now.offsetFromUtc());
}

std::optional<platform::PlatformNotificationRequest> KelmoNotification::BuildRequest(
    int64_t lastRedeemedIndex, const std::vector<core::DailyRewardData>& days, int lastKelmoLevel, bool iPhone,
    int utcOffsetSec) {
  // Every day taken (or a save from a longer calendar): nothing left to remind of.
  if (lastRedeemedIndex < 0 || lastRedeemedIndex >= static_cast<int64_t>(days.size())) return std::nullopt;
  // The number of days taken doubles as the zero-based index of the next day: after 3 days taken
  // this reads days[3], and the title says day 4.
  const core::DailyRewardData& day = days[static_cast<size_t>(lastRedeemedIndex)];
  QString title = QString::fromStdString(core::LocalizedTextUtil::Localized(kTitleText, {lastRedeemedIndex + 1}));
  if (iPhone) title = QStringLiteral("🍮") + title + QStringLiteral("🍮");
  platform::PlatformNotificationRequest request;
  request.title = title;
  request.body = QString::fromStdString(core::LocalizedTextUtil::Localized(day.notificationDesc, {day.amount.ToInt()}));
  request.largeIcon = LargeIconOf(lastKelmoLevel);
  request.localHours = LocalHoursOfUtcMidnight(utcOffsetSec);
  return request;
}

// An offset of 32400 s gives 9, and -18000 s gives -5, which wraps to 19. The division cuts
// towards zero, so an offset of less than an hour either way gives 0.
int KelmoNotification::LocalHoursOfUtcMidnight(int utcOffsetSec) {
  const int hours = utcOffsetSec / kSecondsPerHour;
  return hours < 0 ? hours + kHoursPerDay : hours;
}

// The clamp keeps the name within the existing icons: levels 0 and 1 both give "kelm_00_000", and
// levels 64 and 100 both give "kelm_00_063".
QString KelmoNotification::LargeIconOf(int lastKelmoLevel) {
  const int index = std::clamp(lastKelmoLevel - 1, 0, kLastIconIndex);
  return QStringLiteral("kelm_00_%1").arg(index, 3, 10, QLatin1Char('0'));
}

}  // namespace board
