/*
 * Connects two leaderboard interfaces, the one the board calls and the one the platform provides,
 * so that neither has to know the other. The GameSession constructor puts a shared bridge into
 * board::KelmoLeaderboard::Instance if none is set. Each score then passes through the method of
 * the same name on the platform side, and the bridge keeps no state of its own.
 */
#pragma once

#include "board/features/IKelmoLeaderboard.h"
#include "platform/leaderboard/KelmoLeaderboard.h"

namespace app {

// Hands the board's leaderboard scores to the platform's leaderboards of the running platform.
class LeaderboardBridge final : public board::IKelmoLeaderboard {
 public:
  void UpdateLeaderboard_SpawnCount(int64_t v) override { Boards().UpdateLeaderboard_SpawnCount(v); }
  void UpdateLeaderboard_MergeCount(int64_t v) override { Boards().UpdateLeaderboard_MergeCount(v); }
  void UpdateLeaderboard_MaxLevel(int64_t v) override { Boards().UpdateLeaderboard_MaxLevel(v); }
  void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t v) override {
    Boards().UpdateLeaderboard_WhacACatMinigameHighscore(v);
  }
  void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t v) override {
    Boards().UpdateLeaderboard_WhacACatMinigamePlayCount(v);
  }
  void UpdateLeaderboard_OrderFulfillCount(int64_t v) override { Boards().UpdateLeaderboard_OrderFulfillCount(v); }
  void UpdateLeaderboard_StainCleanFinishCount(int64_t v) override {
    Boards().UpdateLeaderboard_StainCleanFinishCount(v);
  }
  // Values pass through unscaled, so the caller must already have divided the rate into the unit
  // in the name: a 5 given here arrives as 5, meaning five million.
  void UpdateLeaderboard_RiceRateInMillions(int64_t v) override { Boards().UpdateLeaderboard_RiceRateInMillions(v); }
  void UpdateLeaderboard_RiceRateInTrillions(int64_t v) override { Boards().UpdateLeaderboard_RiceRateInTrillions(v); }
  void UpdateLeaderboard_DailyRewardProgression(int64_t v) override {
    Boards().UpdateLeaderboard_DailyRewardProgression(v);
  }
  void UpdateLeaderboard_MaxKelmoAge(int64_t v) override { Boards().UpdateLeaderboard_MaxKelmoAge(v); }
  void UpdateLeaderboard_MahjongMaxStageId(int64_t v) override { Boards().UpdateLeaderboard_MahjongMaxStageId(v); }
  // The six clear times are separate methods without an index, so each must forward to its own
  // number; a mix-up would still compile.
  void UpdateLeaderboard_MahjongTotalClearTime1(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime1(v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime2(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime2(v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime3(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime3(v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime4(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime4(v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime5(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime5(v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime6(int64_t v) override {
    Boards().UpdateLeaderboard_MahjongTotalClearTime6(v);
  }
  void UpdateLeaderboard_CompletedMutantResearch(int64_t v) override {
    Boards().UpdateLeaderboard_CompletedMutantResearch(v);
  }

 private:
  // Asked again for each score instead of being kept in a member, so the bridge can be created
  // before the platform's leaderboards are first needed.
  static platform::IKelmoLeaderboard& Boards() { return platform::KelmoLeaderboard::Instance(); }
};

}  // namespace app
