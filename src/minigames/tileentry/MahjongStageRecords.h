#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/masked/Masked.h"

namespace minigames {

// The rules of the stage popup as plain functions: what each stage button shows, the best times, the
// group records and the page arithmetic. The popup component only applies them to its buttons.

inline constexpr int kMahjongStageCount = 200;

// The state a stage button shows, as the scene numbers it.
enum class MahjongStageButtonState : int32_t {
  Disabled = 0,
  LockedShouldPurchase = 1,
  UnlockedNotCleared = 2,
  Cleared = 3
};

// A group of stages whose total clear time is a record line and a leaderboard, 1-based and inclusive.
struct MahjongStageGroup {
  int first;
  int last;
};
inline constexpr MahjongStageGroup kMahjongStageGroups[] = {{1, 40},    {41, 70},   {71, 100},
                                                            {101, 140}, {141, 170}, {171, 200}};

// What one button of the page shows. A button past the last stage is hidden and keeps its old look.
struct MahjongStageButtonLook {
  int stageId = 0;
  bool shown = false;
  MahjongStageButtonState state = MahjongStageButtonState::Disabled;
  std::string stageText;   // "007"
  std::string costText;    // "1" on the stage that costs a coin, else untouched
  std::string recordText;  // "--:--", the best time "01:15", else untouched
};

// The button of `stageId` for a player whose last cleared stage is `lastClearedStageId`, with the
// next stage bought or not, before the best times are shown.
MahjongStageButtonLook StageButtonLook(int stageId, int lastClearedStageId, bool nextStagePurchased);
// The best time a button shows for a stage time in seconds; none for no record (0 to the millisecond).
std::optional<std::string> ClearedRecordText(float seconds);

// A best time on its button, "01:15" for 75.4 s: minutes and seconds of the clock, hours left out.
std::string StageClearTimeText(double seconds);

// The clear times of stages begin..end (1-based, inclusive); fewer when the list is shorter.
std::vector<core::QelFloat> GetSubClearTimeList(const std::vector<core::QelFloat>& clearTimeList,
                                                int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive);
// The record line of a group: empty until its last stage is cleared, else "001-040", a line break and
// the localised total of its times (a zero time counts as 0).
std::string GetStageClearTimeRecordText(int lastClearedStageId, const std::vector<core::QelFloat>& clearTimeList,
                                        int clearedStageIdBeginInclusive, int clearedStageIdEndInclusive);
// The six lines in group order, empty ones included.
std::vector<std::string> StageClearTimeRecordTexts(int lastClearedStageId,
                                                   const std::vector<core::QelFloat>& clearTimeList);

// Paging with `pageSize` buttons a page over the 200 stages.
// The page that holds the next stage to play; the last page once every stage is cleared.
int LastPageStageOffset(int lastClearedStageId, int pageSize);
// A page turns forward only while the next one holds the next stage or an earlier one.
bool CanGoToNextPage(int lastClearedStageId, int stageOffset, int pageSize);
// "001 ~ 020".
std::string StageNavigationText(int stageOffset, int pageSize);

}  // namespace minigames
