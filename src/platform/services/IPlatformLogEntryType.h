/*
 * Lets the platform layer obtain its play-log codes as plain integers from whichever
 * implementation supplies them.
 */
#pragma once

namespace platform {

// The play-log codes that the platform layer writes.
class IPlatformLogEntryType {
 public:
  virtual ~IPlatformLogEntryType() = default;

  // Cloud loads and saves each have their own begin, end and failure codes.
  virtual int GameCloudLoadBegin() const = 0;
  virtual int GameCloudSaveBegin() const = 0;
  virtual int GameCloudSaveEnd() const = 0;
  virtual int GameCloudLoadFailure() const = 0;
  virtual int GameCloudLoadEnd() const = 0;
  virtual int GameCloudSaveFailure() const = 0;
  virtual int GameOpenLeaderboard() const = 0;
  virtual int GameOpenAchievements() const = 0;
};

}  // namespace platform
