#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "core/numbers/UInt128.h"

namespace shell {

// Frames a second for the performance option: 30 when it is off; on, 60, or no explicit target (-1)
// in the editor or when the player asked for high refresh.
int TargetFrameRateFor(bool performanceModeOn, bool editor, int targetFrameRateTo120Hz);

// What the cloud save looks at before it uploads.
struct CloudSaveReadings {
  std::vector<int32_t> kelmoMaxAgeSec;  // the oldest item of each level, seconds
  int lastKelmoLevel = 0;
  int64_t lastDailyRewardRedeemedIndex = 0;
  int dailyRewardRowCount = 0;
  core::UInt128 gem;
  bool timeDiscrepancyDetected = false;
  double timeDotTimeDiffSec = 0;
  double networkTimeDiffSec = 0;
};

// Why the play log goes to support before a cloud save: a tag and a line of detail.
struct PlayLogUploadReason {
  QString tag;
  QString detail;
};

// The first odd state of a game about to be saved to the cloud, which support would want to see;
// none for an ordinary game.
std::optional<PlayLogUploadReason> CloudSaveOddState(const CloudSaveReadings& readings);

}  // namespace shell
