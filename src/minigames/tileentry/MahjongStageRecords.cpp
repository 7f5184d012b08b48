/*
 * Turns saved clear times and the last cleared stage into what the stage popup prints. Times pass
 * through ClearTimeSpan first, so button texts and group totals share one rounding and one
 * treatment of unusable values. From there a button wraps its minutes at the hour, while a group
 * total lets them run on. The paging functions work on zero-based offsets, so stage ids are always
 * offset plus one. The functions keep no state, and their results depend on the arguments and, for
 * the totals, the current language.
 */
#include "minigames/tileentry/MahjongStageRecords.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/DateTime.h"

namespace minigames {

namespace {

constexpr const char* kMinuteSecondText = "\\{0:f0}분 {1:f0}초";
constexpr const char* kNoRecordText = "--:--";

// Seconds as the game keeps them, as a time span rounded to the millisecond.
core::TimeSpan ClearTimeSpan(double seconds) {
  // NaN and infinity become a zero span, because std::llround gives no defined result for them;
  // ClearedRecordText then reads that as no record.
  if (!std::isfinite(seconds)) return {};
  return core::TimeSpan::FromMilliseconds(std::llround(seconds * 1000.0));
}

std::pair<int, int> ClockMinutesSeconds(core::TimeSpan span) {
  const int64_t totalSeconds = span.ticks / core::TimeSpan::kTicksPerSecond;
  // 3675 s is 61 minutes, which wraps to 1, giving {1, 15}.
  return {static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60)};
}

std::pair<int64_t, int> TotalMinutesSeconds(core::TimeSpan span) {
  const int64_t totalSeconds = span.ticks / core::TimeSpan::kTicksPerSecond;
  // Minutes are not wrapped here: 3675 s gives {61, 15}.
  return {totalSeconds / 60, static_cast<int>(totalSeconds % 60)};
}

}  // namespace

MahjongStageButtonLook StageButtonLook(int stageId, int lastClearedStageId, bool nextStagePurchased) {
  MahjongStageButtonLook look;
  look.stageId = stageId;
  look.shown = stageId >= 1 && stageId <= kMahjongStageCount;
  if (!look.shown) return look;
  look.stageText = core::CompositeFormat("{0:000}", {stageId});
  // With stage 7 cleared last, 9 and above are disabled, 8 asks for a coin unless it is bought,
  // and 1 to 7 fall through to the playable look.
  if (stageId > lastClearedStageId + 1) {
    look.state = MahjongStageButtonState::Disabled;
  } else if (stageId == lastClearedStageId + 1 && !nextStagePurchased) {
    look.costText = "1";
    look.state = MahjongStageButtonState::LockedShouldPurchase;
  } else {
    look.recordText = kNoRecordText;
    look.state = MahjongStageButtonState::UnlockedNotCleared;
  }
  return look;
}

std::optional<std::string> ClearedRecordText(float seconds) {
  // 0.0004 s rounds to 0 ms and yields nothing, while 0.4 s is a record and reads "00:00".
  if (ClearTimeSpan(seconds).ticks == 0) return std::nullopt;
  return StageClearTimeText(seconds);
}

std::string StageClearTimeText(double seconds) {
  const auto [minutes, secs] = ClockMinutesSeconds(ClearTimeSpan(seconds));
  return core::CompositeFormat("{0:00}:{1:00}", {minutes, secs});
}

std::vector<core::QelFloat> GetSubClearTimeList(const std::vector<core::QelFloat>& clearTimeList,
                                                int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive) {
  // Stage ids are 1-based, so stages 41 to 70 are the half-open range 40 to 70. A list of 50
  // entries cuts that to 40 to 50, and one of 40 entries leaves nothing.
  const int64_t begin = std::max(clearedStageIdBeginInclusive - 1, 0);
  const int64_t end = std::min<int64_t>(clearedStageIdEndInclusive, static_cast<int64_t>(clearTimeList.size()));
  if (begin >= end) return {};
  return {clearTimeList.begin() + begin, clearTimeList.begin() + end};
}

std::string GetStageClearTimeRecordText(int lastClearedStageId, const std::vector<core::QelFloat>& clearTimeList,
                                        int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive) {
  if (lastClearedStageId < clearedStageIdEndInclusive) return {};
  // Summed in single precision in stage order, as the leaderboards sum them.
  float sum = 0;
  for (const core::QelFloat time :
       GetSubClearTimeList(clearTimeList, clearedStageIdBeginInclusive, clearedStageIdEndInclusive))
    sum += time.ToFloat();
  const auto [minutes, seconds] = TotalMinutesSeconds(ClearTimeSpan(sum));
  const std::string total = core::LocalizedTextUtil::Localized(
      kMinuteSecondText, {static_cast<double>(minutes), static_cast<double>(seconds)});
  return core::CompositeFormat("{0:000}-{1:000}\n{2}",
                               {clearedStageIdBeginInclusive, clearedStageIdEndInclusive, total});
}

std::vector<std::string> StageClearTimeRecordTexts(int lastClearedStageId,
                                                   const std::vector<core::QelFloat>& clearTimeList) {
  std::vector<std::string> texts;
  for (const MahjongStageGroup group : kMahjongStageGroups)
    texts.push_back(GetStageClearTimeRecordText(lastClearedStageId, clearTimeList, group.first, group.last));
  return texts;
}

int LastPageStageOffset(int lastClearedStageId, int pageSize) {
  if (pageSize <= 0) return 0;
  // With 20 buttons, 19 cleared gives offset 0 and 20 cleared gives 20, the page of stage 21. All
  // 200 cleared would give 200, past the end, so it steps back to 180.
  int offset = pageSize * (std::max(lastClearedStageId, 0) / pageSize);
  if (offset >= kMahjongStageCount) offset -= pageSize;
  return std::max(offset, 0);
}

bool CanGoToNextPage(int lastClearedStageId, int stageOffset, int pageSize) {
  return lastClearedStageId >= stageOffset + pageSize && stageOffset + pageSize < kMahjongStageCount;
}

std::string StageNavigationText(int stageOffset, int pageSize) {
  return core::CompositeFormat("{0:000} ~ {1:000}",
                               {stageOffset + 1, std::min(stageOffset + pageSize, kMahjongStageCount)});
}

}  // namespace minigames
