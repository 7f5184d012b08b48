/*
 * Works out two things from the values handed in: the frame rate to ask for, and whether a save
 * looks odd enough to report. CloudSaveOddState tests its conditions in a fixed order and returns
 * at the first that holds, so a detected time discrepancy hides a rich gem count.
 */
#include "shell/config/ConfigRules.h"

#include <algorithm>

namespace shell {

namespace {
constexpr int kSlowFrameRate = 30;
constexpr int kFastFrameRate = 60;
constexpr int kNoTargetFrameRate = -1;

// Many high levels all younger than this look like a board copied in rather than grown.
constexpr int32_t kYoungAgeSec = 100;
constexpr int kYoungLevelCount = 9;
constexpr int kYoungCheckFromLevel = 9;
// More gems than honest play gathers.
constexpr core::UInt128 kRichGem{50ULL * 100'000'000'000ULL};
}  // namespace

int TargetFrameRateFor(bool performanceModeOn, bool editor, int targetFrameRateTo120Hz) {
  if (!performanceModeOn) return kSlowFrameRate;
  if (editor || targetFrameRateTo120Hz != 0) return kNoTargetFrameRate;
  return kFastFrameRate;
}

std::optional<PlayLogUploadReason> CloudSaveOddState(const CloudSaveReadings& r) {
  // Ages of zero or less are not counted. Both limits below are exclusive: ten levels aged 1 to 99
  // seconds with lastKelmoLevel 10 are reported, nine such levels or a last level of 9 are not.
  const auto young = std::ranges::count_if(r.kelmoMaxAgeSec, [](int32_t age) { return age > 0 && age < kYoungAgeSec; });
  if (young > kYoungLevelCount && r.lastKelmoLevel > kYoungCheckFromLevel)
    return PlayLogUploadReason{QStringLiteral("veryYoungKelmo"),
                               QStringLiteral("%1, LSL:%2").arg(young).arg(r.lastKelmoLevel)};
  if (r.lastDailyRewardRedeemedIndex > r.dailyRewardRowCount)
    return PlayLogUploadReason{
        QStringLiteral("dailyRewardBug"),
        QStringLiteral("%1 / %2").arg(r.lastDailyRewardRedeemedIndex).arg(r.dailyRewardRowCount)};
  const QString times = QStringLiteral("%1, %2").arg(r.timeDotTimeDiffSec).arg(r.networkTimeDiffSec);
  if (r.timeDiscrepancyDetected) return PlayLogUploadReason{QStringLiteral("timeDiscrepancy"), times};
  if (r.gem >= kRichGem) return PlayLogUploadReason{QStringLiteral("gemRich"), times};
  return std::nullopt;
}

}  // namespace shell
