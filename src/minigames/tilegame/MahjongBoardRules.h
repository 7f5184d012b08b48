#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "core/masked/Masked.h"
#include "minigames/tilerules/Int2D.h"
#include "minigames/tilerules/MahjongGrid.h"
#include "minigames/tilerules/MahjongJob.h"
#include "minigames/tilerules/MahjongStageExcelData.h"
#include "save/record/SaveCollections.h"

namespace minigames {

// The tile game's rules that need no scene: the playing grid of a stage, the shuffle's generator,
// the dead-end search, time bonuses and the records of a clear. The controller keeps the state and
// drives the tiles; everything it decides goes through here.

// How many tiles of one kind are left, in the order the kinds were first met.
struct MahjongKindCount {
  int32_t kind = 0;
  int count = 0;
  friend bool operator==(const MahjongKindCount&, const MahjongKindCount&) = default;
};

// Cells of each kind on a playing grid, row-major, kinds in the order first met.
using MahjongBlockDict = std::vector<std::pair<int32_t, std::vector<Int2D>>>;

struct MahjongBoard {
  MahjongGrid grid;
  MahjongSolution solution;
};

namespace MahjongBoardRules {

constexpr int kStageCount = 200;
constexpr float kStreakWindowSeconds = 3;
constexpr int kStreakLength = 3;
constexpr float kStreakBonusSeconds = 5;
constexpr float kTimeEffectBonusSeconds = 15;
constexpr int kSlowModeFactor = 5;
constexpr int kMaxSpanAtFullScale = 10;
constexpr float kSmallBoardScale = 0.85f;
constexpr float kTiltDegrees = -30;
constexpr float kTransparentTitleAlpha = 0.2f;

// The stage layout with its empty ring: stones become kStone, tile places 1, empty cells 0. A value
// other than 0, 1 and 2 throws std::out_of_range.
MahjongGrid CreateInitialGridData(const MahjongStageExcelData& stage);

// Tiles left of each kind on a grid (stones and empty cells skipped), in row-major first-met order.
std::vector<MahjongKindCount> CountKinds(const MahjongGrid& grid);

// Two time-effect tiles of different kinds may be linked, which leaves both kinds with an odd count.
// The odd kinds are paired up in order and one tile of the second of each pair is counted as the first,
// so that every kind can be dealt out in pairs again. The total stays the same.
void PairUpOddKinds(std::vector<MahjongKindCount>& counts);

// One attempt of the main-thread generator over the stage layout: the tiles are dealt pair by pair,
// each pair placed where it links on the board of that moment. Without counts the kinds are
// 1..kindCount in turn. Nothing when the attempt fails (an odd tile count logs an error).
std::optional<MahjongBoard> TryFindSolvableGridDataShuffle(const MahjongStageExcelData& stage, std::mt19937& random,
                                                           const std::vector<MahjongKindCount>* counts, int kindCount);

MahjongBlockDict CreateBlockDict(const MahjongGrid& grid);
// A pair of equal tiles that link, kinds tried in random order; nothing when none does.
std::optional<std::pair<Int2D, Int2D>> SearchFirstLinkInRandomOrder(MahjongBlockDict blockDict,
                                                                    const MahjongGrid& grid);

// The pairs that become time-effect tiles: the solution's entries n/2, n/3 and n/4, as many as the
// stage asks for (they may coincide on small boards).
std::vector<std::pair<Int2D, Int2D>> TimeEffectPairs(const MahjongSolution& solution, int timeEffectCount);

// The board's scale: smaller when the tiles span more than ten rows or columns.
float ForegroundScale(const std::vector<Int2D>& tileCells);

// How many pictures one blink cycle hides.
inline int BlinkHideCount(int tileCount) {
  return tileCount >= 5 ? tileCount / 5 : 0;
}

// Quick matches in a row. A match less than three seconds after the previous one extends the chain;
// the third of a chain pays the bonus and starts over.
struct Streak {
  int count = 0;
  double lastMatchTime = 0;
  // True when this match pays the streak bonus.
  bool Match(double now);
};

// The clear times: padded to one entry per stage, and zero above the last cleared stage.
void PrepareClearTimes(save::ListOf<core::QelFloat>& list, int lastClearedStageId);

// What a clear does to the records.
struct ClearOutcome {
  enum class Line { None, Faster, Slower };
  float storedTime = 0;  // the stage's entry afterwards
  bool flash = false;
  Line line = Line::None;
  float difference = 0;  // seconds gained or lost, positive
};
ClearOutcome JudgeClear(float previous, float elapsed, bool firstTimeStage);

}  // namespace MahjongBoardRules

}  // namespace minigames
