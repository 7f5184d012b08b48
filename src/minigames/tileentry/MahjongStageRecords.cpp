#include "minigames/tileentry/MahjongStageRecords.h"

#include <algorithm>
#include <cmath>

#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"

namespace minigames {

namespace {

constexpr const char* kMinuteSecondText = "\\{0:f0}분 {1:f0}초";
constexpr const char* kNoRecordText = "--:--";

float TimeOf(const std::vector<core::QelFloat>& list, int stageId) {
  const size_t index = static_cast<size_t>(stageId - 1);
  return stageId >= 1 && index < list.size() ? list[index].ToFloat() : 0.0f;
}

}  // namespace

MahjongStageButtonLook StageButtonLook(int stageId, int lastClearedStageId, bool nextStagePurchased,
                                       const std::vector<core::QelFloat>& clearTimeList) {
  MahjongStageButtonLook look;
  look.stageId = stageId;
  look.shown = stageId >= 1 && stageId <= kMahjongStageCount;
  if (!look.shown) return look;
  look.stageText = core::CompositeFormat("{0:000}", {stageId});
  if (stageId > lastClearedStageId + 1) {
    look.state = MahjongStageButtonState::Disabled;
    return look;
  }
  if (stageId == lastClearedStageId + 1 && !nextStagePurchased) {
    look.costText = "1";
    look.state = MahjongStageButtonState::LockedShouldPurchase;
  } else {
    look.recordText = kNoRecordText;
    look.state = MahjongStageButtonState::UnlockedNotCleared;
  }
  // A best time makes any reachable stage cleared; the scene zeroes the times past the last cleared one.
  if (static_cast<size_t>(stageId - 1) < clearTimeList.size()) {
    const core::TimeSpan time = ClearTimeSpan(TimeOf(clearTimeList, stageId));
    if (time.ticks != 0) {
      look.recordText = StageClearTimeText(TimeOf(clearTimeList, stageId));
      look.state = MahjongStageButtonState::Cleared;
    }
  }
  return look;
}

core::TimeSpan ClearTimeSpan(double seconds) {
  if (!std::isfinite(seconds)) return {};
  return core::TimeSpan::FromMilliseconds(std::llround(seconds * 1000.0));
}

std::pair<int, int> GetMinutesSeconds(core::TimeSpan span) {
  const int64_t totalSeconds = span.ticks / core::TimeSpan::kTicksPerSecond;
  return {static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60)};
}

std::pair<int64_t, int> GetTotalMinutesSeconds(core::TimeSpan span) {
  const int64_t totalSeconds = span.ticks / core::TimeSpan::kTicksPerSecond;
  return {totalSeconds / 60, static_cast<int>(totalSeconds % 60)};
}

std::string StageClearTimeText(double seconds) {
  const auto [minutes, secs] = GetMinutesSeconds(ClearTimeSpan(seconds));
  return core::CompositeFormat("{0:00}:{1:00}", {minutes, secs});
}

std::vector<core::QelFloat> GetSubClearTimeList(const std::vector<core::QelFloat>& clearTimeList,
                                                int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive) {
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
  const auto [minutes, seconds] = GetTotalMinutesSeconds(ClearTimeSpan(sum));
  const std::string total =
      core::LocalizedTextUtil::Localized(kMinuteSecondText, {static_cast<double>(minutes), static_cast<double>(seconds)});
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
