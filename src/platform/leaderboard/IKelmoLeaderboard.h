/*
 * Lets game code report a figure without knowing the platform or its board ids. Every operation is
 * pure virtual, so a board added here must also be added to each implementation before that can be
 * instantiated.
 */
#pragma once

#include <cstdint>

namespace platform {

// The game's nineteen leaderboards, one operation a board; each implementation knows only its
// platform's board ids.
class IKelmoLeaderboard {
 public:
  virtual ~IKelmoLeaderboard() = default;

  virtual void UpdateLeaderboard_SpawnCount(int64_t value) = 0;
  virtual void UpdateLeaderboard_MergeCount(int64_t value) = 0;
  virtual void UpdateLeaderboard_MaxLevel(int64_t value) = 0;
  virtual void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t value) = 0;
  virtual void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t value) = 0;
  virtual void UpdateLeaderboard_OrderFulfillCount(int64_t value) = 0;
  virtual void UpdateLeaderboard_StainCleanFinishCount(int64_t value) = 0;
  // KelmoLeaderboardOf passes the value on unscaled, so the caller must already have converted it
  // to the board's unit.
  virtual void UpdateLeaderboard_RiceRateInMillions(int64_t value) = 0;
  virtual void UpdateLeaderboard_RiceRateInTrillions(int64_t value) = 0;
  virtual void UpdateLeaderboard_DailyRewardProgression(int64_t value) = 0;
  virtual void UpdateLeaderboard_MaxKelmoAge(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongMaxStageId(int64_t value) = 0;
  // The six clear-time boards divide stages 1 to 200, the first covering 1 to 40 and the last 171
  // to 200. The caller picks the board, as the value carries no stage.
  virtual void UpdateLeaderboard_MahjongTotalClearTime1(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongTotalClearTime2(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongTotalClearTime3(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongTotalClearTime4(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongTotalClearTime5(int64_t value) = 0;
  virtual void UpdateLeaderboard_MahjongTotalClearTime6(int64_t value) = 0;
  virtual void UpdateLeaderboard_CompletedMutantResearch(int64_t value) = 0;
};

}  // namespace platform
