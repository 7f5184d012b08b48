/*
 * Gathers the facts for the daily notification and passes them to BuildDailyNotificationRequest,
 * which composes the result. The board is reached through the service table, and the reward rows
 * come from the shared data set, which is loaded here on demand. The class method only forwards to
 * the free function.
 */
#include "platform/notification/KelmoNotification.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/tables/DataLoadError.h"
#include "engine/Log.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/notification/DailyNotification.h"
#include "platform/sdk/Sdk.h"

namespace platform {

std::optional<PlatformNotificationRequest> KelmoNotification::GetNotificationRequest() {
  return GetPlatformNotificationRequest();
}

std::optional<PlatformNotificationRequest> GetPlatformNotificationRequest() {
  PlatformInterface* table = PlatformInterface::Instance;
  IPlatformBoard* board = table ? table->board.get() : nullptr;
  if (!board || !board->IsPresent()) {
    engine::Log::Error(QStringLiteral("RegisterAllRepeatingNotifications(): KelmoSpawner.Instance is null. Abort."));
    return std::nullopt;
  }
  // A load failure is only logged here; the null check below then ends the call.
  if (!core::Data::DataSet) {
    try {
      core::Data::AssignSharedDataSetConditional();
    } catch (const core::DataLoadError& e) {
      engine::Log::Error(QString::fromUtf8(e.what()));
    }
  }
  // This local shared_ptr keeps the data set alive while the builder reads rows from it by
  // reference.
  const std::shared_ptr<const core::DataSet> data = core::Data::DataSet;
  if (!data) {
    engine::Log::Error(QStringLiteral("RegisterAllRepeatingNotifications(): Data.DataSet is null. Abort."));
    return std::nullopt;
  }
  // Stands in when the data set has no daily-reward table, so the builder still runs, with zero
  // rows.
  static const std::vector<core::DailyRewardData> kNoRows;
  // The offset is in seconds east of UTC: a device at UTC+9 gives 32400.
  const DailyNotificationFacts facts{
      .lastDailyRewardRedeemedIndex = board->LastDailyRewardRedeemedIndex(),
      .lastKelmoLevel = board->LastKelmoLevel(),
      .iPhone = core::KelmoApplication::RuntimePlatform() == core::runtime_platform::kIPhone,
      .utcOffsetSec = Sdk::LocalNow().offsetFromUtc(),
  };
  return BuildDailyNotificationRequest(facts, data->DailyRewardData ? *data->DailyRewardData : kNoRows);
}

}  // namespace platform
