/*
 * Hands the platform layer the numeric values of KelmoLogEntry::Type, so that platform code can
 * name cloud and screen events without seeing that enum. The ints have the same form as the type
 * argument of KelmoLogManager::Add.
 */
#pragma once

#include "online/playlog/KelmoLogEntry.h"
#include "platform/services/IPlatformLogEntryType.h"

namespace online {

// The play-log codes of the cloud flows and the platform screens, as the platform layer asks for them.
class KelmoLogEntryPlatformCodes final : public platform::IPlatformLogEntryType {
 public:
  int GameCloudLoadBegin() const override { return Code(KelmoLogEntry::Type::GameCloudLoadBegin); }
  int GameCloudSaveBegin() const override { return Code(KelmoLogEntry::Type::GameCloudSaveBegin); }
  int GameCloudSaveEnd() const override { return Code(KelmoLogEntry::Type::GameCloudSaveEnd); }
  int GameCloudLoadFailure() const override { return Code(KelmoLogEntry::Type::GameCloudLoadFailure); }
  int GameCloudLoadEnd() const override { return Code(KelmoLogEntry::Type::GameCloudLoadEnd); }
  int GameCloudSaveFailure() const override { return Code(KelmoLogEntry::Type::GameCloudSaveFailure); }
  int GameOpenLeaderboard() const override { return Code(KelmoLogEntry::Type::GameOpenLeaderboard); }
  int GameOpenAchievements() const override { return Code(KelmoLogEntry::Type::GameOpenAchievements); }

 private:
  // The enumerator's own number is returned with no table between, so renumbering
  // KelmoLogEntry::Type also changes these codes, while records written earlier keep the old
  // numbers.
  static constexpr int Code(KelmoLogEntry::Type type) { return static_cast<int>(type); }
};

}  // namespace online
