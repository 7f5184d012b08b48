#pragma once

#include <array>
#include <optional>

#include <QtCore/QString>

namespace platform {

// The nineteen leaderboards in slot order.
enum class LeaderboardBoard {
  SpawnCount,
  MergeCount,
  MaxLevel,
  WhacACatMinigameHighscore,
  WhacACatMinigamePlayCount,
  OrderFulfillCount,
  StainCleanFinishCount,
  RiceRateInMillions,
  RiceRateInTrillions,
  DailyRewardProgression,
  MaxKelmoAge,
  MahjongMaxStageId,
  MahjongTotalClearTime1,
  MahjongTotalClearTime2,
  MahjongTotalClearTime3,
  MahjongTotalClearTime4,
  MahjongTotalClearTime5,
  MahjongTotalClearTime6,
  CompletedMutantResearch,
};
inline constexpr int kLeaderboardBoardCount = 19;

// One board: its name (the id on desktop and in the editor), the suffix of its iOS id, and the title
// the local games service shows, with the stage range of the six clear-time boards.
struct LeaderboardBoardInfo {
  LeaderboardBoard board;
  const char* name;
  const char* iosSuffix;
  const char* titleReference;
  int firstStage = 0;
  int lastStage = 0;
};

// In slot order. The two rice-rate suffixes keep their capitals.
inline constexpr std::array<LeaderboardBoardInfo, kLeaderboardBoardCount> kLeaderboardBoards{{
    {LeaderboardBoard::SpawnCount, "SpawnCount", ".spawncount", "\\만든 켈모 수"},
    {LeaderboardBoard::MergeCount, "MergeCount", ".mergecount", "\\합친 횟수"},
    {LeaderboardBoard::MaxLevel, "MaxLevel", ".maxlevel", "\\가장 높은 켈모 레벨"},
    {LeaderboardBoard::WhacACatMinigameHighscore, "WhacACatMinigameHighscore", ".whacacatminigamehighscore",
     "\\고양이 미니게임 최고 점수"},
    {LeaderboardBoard::WhacACatMinigamePlayCount, "WhacACatMinigamePlayCount", ".whacacatminigameplaycount",
     "\\고양이 미니게임 플레이 횟수"},
    {LeaderboardBoard::OrderFulfillCount, "OrderFulfillCount", ".orderfulfillcount", "\\들어준 주문 수"},
    {LeaderboardBoard::StainCleanFinishCount, "StainCleanFinishCount", ".staincleanfinishcount",
     "\\말끔히 닦은 얼룩 수"},
    {LeaderboardBoard::RiceRateInMillions, "RiceRateInMillions", ".riceRateInMillions", "\\1초 에너지 (백만)"},
    {LeaderboardBoard::RiceRateInTrillions, "RiceRateInTrillions", ".riceRateInTrillions", "\\1초 에너지 (조)"},
    {LeaderboardBoard::DailyRewardProgression, "DailyRewardProgression", ".dailyrewardprogression", "\\받은 매일 선물"},
    {LeaderboardBoard::MaxKelmoAge, "MaxKelmoAge", ".maxkelmoage", "\\가장 나이 많은 켈모"},
    {LeaderboardBoard::MahjongMaxStageId, "MahjongMaxStageId", ".mahjongmaxstageid", "\\켈모사천성 최고 스테이지"},
    {LeaderboardBoard::MahjongTotalClearTime1, "MahjongTotalClearTime1", ".mahjongtotalcleartime1",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 1, 40},
    {LeaderboardBoard::MahjongTotalClearTime2, "MahjongTotalClearTime2", ".mahjongtotalcleartime2",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 41, 70},
    {LeaderboardBoard::MahjongTotalClearTime3, "MahjongTotalClearTime3", ".mahjongtotalcleartime3",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 71, 100},
    {LeaderboardBoard::MahjongTotalClearTime4, "MahjongTotalClearTime4", ".mahjongtotalcleartime4",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 101, 140},
    {LeaderboardBoard::MahjongTotalClearTime5, "MahjongTotalClearTime5", ".mahjongtotalcleartime5",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 141, 170},
    {LeaderboardBoard::MahjongTotalClearTime6, "MahjongTotalClearTime6", ".mahjongtotalcleartime6",
     "\\켈모사천성 스테이지 {0}~{1} 클리어 시간", 171, 200},
    {LeaderboardBoard::CompletedMutantResearch, "CompletedMutantResearch", ".completedmutantresearch",
     "\\완료한 돌연변이 연구"},
}};

inline const LeaderboardBoardInfo& BoardInfo(LeaderboardBoard board) {
  return kLeaderboardBoards[static_cast<size_t>(board)];
}

// A board's id on each platform.
QString AndroidLeaderboardId(LeaderboardBoard board);
QString IosLeaderboardId(LeaderboardBoard board);
QString DesktopLeaderboardId(LeaderboardBoard board);

// The board behind an id of any platform's scheme, for the local games service's screen.
std::optional<LeaderboardBoard> BoardOfId(const QString& id);
// The board's title in the current language; an id of no known board comes back as it is.
QString LeaderboardTitle(const QString& id);

}  // namespace platform
