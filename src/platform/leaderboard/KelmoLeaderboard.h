#pragma once

#include <functional>
#include <memory>

#include <QtCore/QString>

#include "platform/leaderboard/IKelmoLeaderboard.h"
#include "platform/leaderboard/LeaderboardBoards.h"

namespace platform {

// Which leaderboard implementation serves.
enum class LeaderboardKind { Android, Ios, Desktop, Editor, Switch };

// The leaderboards of one platform: every board's update queues the value under that platform's id
// of the board with the score reporter (the console's implementation drops every value).
class KelmoLeaderboardOf final : public IKelmoLeaderboard {
 public:
  explicit KelmoLeaderboardOf(LeaderboardKind kind) : kind_(kind) {}

  LeaderboardKind Kind() const { return kind_; }
  // The platform's id of the board; empty on the console.
  QString BoardId(LeaderboardBoard board) const;
  void Update(LeaderboardBoard board, int64_t value);

  void UpdateLeaderboard_SpawnCount(int64_t v) override { Update(LeaderboardBoard::SpawnCount, v); }
  void UpdateLeaderboard_MergeCount(int64_t v) override { Update(LeaderboardBoard::MergeCount, v); }
  void UpdateLeaderboard_MaxLevel(int64_t v) override { Update(LeaderboardBoard::MaxLevel, v); }
  void UpdateLeaderboard_WhacACatMinigameHighscore(int64_t v) override {
    Update(LeaderboardBoard::WhacACatMinigameHighscore, v);
  }
  void UpdateLeaderboard_WhacACatMinigamePlayCount(int64_t v) override {
    Update(LeaderboardBoard::WhacACatMinigamePlayCount, v);
  }
  void UpdateLeaderboard_OrderFulfillCount(int64_t v) override { Update(LeaderboardBoard::OrderFulfillCount, v); }
  void UpdateLeaderboard_StainCleanFinishCount(int64_t v) override {
    Update(LeaderboardBoard::StainCleanFinishCount, v);
  }
  void UpdateLeaderboard_RiceRateInMillions(int64_t v) override { Update(LeaderboardBoard::RiceRateInMillions, v); }
  void UpdateLeaderboard_RiceRateInTrillions(int64_t v) override { Update(LeaderboardBoard::RiceRateInTrillions, v); }
  void UpdateLeaderboard_DailyRewardProgression(int64_t v) override {
    Update(LeaderboardBoard::DailyRewardProgression, v);
  }
  void UpdateLeaderboard_MaxKelmoAge(int64_t v) override { Update(LeaderboardBoard::MaxKelmoAge, v); }
  void UpdateLeaderboard_MahjongMaxStageId(int64_t v) override { Update(LeaderboardBoard::MahjongMaxStageId, v); }
  void UpdateLeaderboard_MahjongTotalClearTime1(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime1, v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime2(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime2, v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime3(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime3, v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime4(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime4, v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime5(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime5, v);
  }
  void UpdateLeaderboard_MahjongTotalClearTime6(int64_t v) override {
    Update(LeaderboardBoard::MahjongTotalClearTime6, v);
  }
  void UpdateLeaderboard_CompletedMutantResearch(int64_t v) override {
    Update(LeaderboardBoard::CompletedMutantResearch, v);
  }

 private:
  LeaderboardKind kind_;
};

// The leaderboards of the platform the game runs on, made on first use and kept for the process.
class KelmoLeaderboard {
 public:
  KelmoLeaderboard() = delete;

  static IKelmoLeaderboard& Instance();
  // The editor first, then Android, iPhone, the console and the desktop players; any other platform
  // is logged and served by the editor's.
  static LeaderboardKind Choose(bool inEditor, int runtimePlatform);
};

// Passes one score to the scene's score reporter; dropped without one.
void ReportScore(int64_t value, const QString& boardId, const QString& description);

}  // namespace platform
