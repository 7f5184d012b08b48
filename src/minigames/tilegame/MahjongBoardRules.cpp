/*
 * Builds playable tile boards from stage layouts and does the arithmetic around play: dead-end
 * search, streaks, board scale and clear records. The generator takes the ringed grid, empties its
 * tile places and refills them pair by pair, noting each pair in the solution. Counts from
 * CountKinds can pass through PairUpOddKinds into the generator to redeal the tiles still left,
 * and CreateBlockDict groups cells for the link search. Streaks and records live in objects the
 * caller owns.
 */
#include "minigames/tilegame/MahjongBoardRules.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>
#include <string>

#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "minigames/tilerules/MahjongRule.h"

namespace minigames::MahjongBoardRules {

namespace {

bool IsTile(int32_t value) {
  return value > 0 && value != MahjongGrid::kStone;
}

}  // namespace

MahjongGrid CreateInitialGridData(const MahjongStageExcelData& stage) {
  // The extra row and column on each side stay empty so that a link can run around the outside;
  // layout cell (0,0) therefore lands on grid cell (1,1).
  MahjongGrid grid(stage.rows + 2, stage.columns + 2);
  for (int r = 0; r < stage.rows; ++r) {
    for (int c = 0; c < stage.columns; ++c) {
      switch (static_cast<MahjongStage::BlockValue>(stage.At(r, c))) {
        case MahjongStage::BlockValue::Empty:
          break;
        case MahjongStage::BlockValue::Block:
          grid.At(r + 1, c + 1) = 1;
          break;
        case MahjongStage::BlockValue::Stone:
          grid.At(r + 1, c + 1) = MahjongGrid::kStone;
          break;
        default:
          throw std::out_of_range("stage layout value " + std::to_string(stage.At(r, c)));
      }
    }
  }
  return grid;
}

std::vector<MahjongKindCount> CountKinds(const MahjongGrid& grid) {
  std::vector<MahjongKindCount> counts;
  for (const int32_t value : grid.Cells()) {
    if (!IsTile(value)) continue;
    auto found = std::ranges::find(counts, value, &MahjongKindCount::kind);
    if (found == counts.end()) {
      counts.push_back({value, 1});
    } else {
      ++found->count;
    }
  }
  return counts;
}

// Needs an even total to leave every count even. Counts 3, 2, 1 become 4, 2, 0, and the emptied
// kind is dropped. The pointer stays valid because the vector changes size only after the loop.
void PairUpOddKinds(std::vector<MahjongKindCount>& counts) {
  MahjongKindCount* waiting = nullptr;
  for (MahjongKindCount& entry : counts) {
    if (entry.count % 2 == 0) continue;
    if (!waiting) {
      waiting = &entry;
      continue;
    }
    ++waiting->count;
    --entry.count;
    waiting = nullptr;
  }
  std::erase_if(counts, [](const MahjongKindCount& entry) { return entry.count <= 0; });
}

std::optional<MahjongBoard> TryFindSolvableGridDataShuffle(const MahjongStageExcelData& stage, std::mt19937& random,
                                                           const std::vector<MahjongKindCount>* counts, int kindCount) {
  MahjongBoard board{CreateInitialGridData(stage), {}};
  MahjongGrid& grid = board.grid;
  std::vector<Int2D> cells;
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Columns(); ++c) {
      if (grid.At(r, c) != 1) continue;
      // Emptied places let links run across cells not yet filled, while stones keep blocking.
      grid.At(r, c) = MahjongGrid::kEmpty;
      cells.push_back({r, c});
    }
  }
  int n = static_cast<int>(cells.size());
  if (n % 2 != 0) {
    engine::Log::Error(QStringLiteral("Logic error in Mahjong: block count is not even number."));
    return std::nullopt;
  }
  std::vector<int32_t> kinds;
  if (counts) {
    n = 0;
    for (const MahjongKindCount& entry : *counts)
      n += entry.count;
    if (n % 2 != 0) {
      engine::Log::Error(QStringLiteral("Logic error in Mahjong: block ID count sum is not even number."));
      return std::nullopt;
    }
    // Each kind enters once per pair, so an odd count loses its remainder: counts 3 and 1 sum to 4
    // and ask for two pairs but yield one entry, and the attempt fails at the second pair.
    for (const MahjongKindCount& entry : *counts)
      kinds.insert(kinds.end(), static_cast<size_t>(entry.count / 2), entry.kind);
  } else {
    // At least one kind keeps the modulo defined; five pairs of three kinds give 1, 2, 3, 1, 2.
    const int k = std::max(kindCount, 1);
    for (int p = 0; p < n / 2; ++p)
      kinds.push_back(p % k + 1);
  }
  core::KelmoRandom::Shuffle(kinds, random);
  if (n < 2) return board;
  // More tiles to place than layout places would leave no cell for a pair; the attempt fails there.
  const int pairs = n / 2;
  for (int p = 0; p < pairs; ++p) {
    if (cells.size() < 2 || static_cast<size_t>(p) >= kinds.size()) return std::nullopt;
    // The cell with the fewest empty neighbours first: next to stones and placed tiles.
    size_t best = 0;
    int bestScore = 5;
    for (size_t i = 0; i < cells.size(); ++i) {
      const Int2D cell = cells[i];
      int score = 0;
      for (const Int2D next : std::array{cell.R(), cell.L(), cell.T(), cell.B()}) {
        if (next.r >= 0 && next.c >= 0 && next.r < grid.Rows() && next.c < grid.Columns() &&
            grid.At(next) == MahjongGrid::kEmpty)
          ++score;
      }
      if (score < bestScore) {
        bestScore = score;
        best = i;
      }
    }
    const Int2D s = cells[best];
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(best));
    // Reordering the remaining cells makes the partner random and also varies which cell wins a
    // tie at the next pick.
    core::KelmoRandom::Shuffle(cells, random);
    grid.At(s) = kinds[static_cast<size_t>(p)];
    bool linked = false;
    for (size_t i = 0; i < cells.size(); ++i) {
      const Int2D e = cells[i];
      grid.At(e) = kinds[static_cast<size_t>(p)];
      MahjongRule::Path path;
      // Only earlier pairs are on the grid at this point, so removing the solution's pairs from
      // last to first finds each link open again.
      if (MahjongRule::Search(path, grid, s, e)) {
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        board.solution.emplace_back(s, e);
        linked = true;
        break;
      }
      grid.At(e) = MahjongGrid::kEmpty;
    }
    if (!linked) return std::nullopt;
  }
  return board;
}

MahjongBlockDict CreateBlockDict(const MahjongGrid& grid) {
  MahjongBlockDict dict;
  for (int r = 0; r < grid.Rows(); ++r) {
    for (int c = 0; c < grid.Columns(); ++c) {
      const int32_t value = grid.At(r, c);
      if (!IsTile(value)) continue;
      auto found = std::ranges::find(dict, value, &MahjongBlockDict::value_type::first);
      if (found == dict.end()) {
        dict.push_back({value, {{r, c}}});
      } else {
        found->second.push_back({r, c});
      }
    }
  }
  return dict;
}

// The dictionary comes by value because the shuffle reorders it. Only the kinds are shuffled:
// within a kind, pairs are tried in stored order, and an odd cell count is logged without stopping
// the search.
std::optional<std::pair<Int2D, Int2D>> SearchFirstLinkInRandomOrder(MahjongBlockDict blockDict,
                                                                    const MahjongGrid& grid) {
  core::KelmoRandom::Shuffle(blockDict);
  for (const auto& [kind, cells] : blockDict) {
    if (cells.size() % 2 != 0) engine::Log::Error(QStringLiteral("Logic Error"));
    for (size_t i = 0; i + 1 < cells.size(); ++i) {
      for (size_t j = i + 1; j < cells.size(); ++j) {
        MahjongRule::Path path;
        if (MahjongRule::Search(path, grid, cells[i], cells[j])) return std::pair{cells[i], cells[j]};
      }
    }
  }
  return std::nullopt;
}

std::vector<std::pair<Int2D, Int2D>> TimeEffectPairs(const MahjongSolution& solution, int timeEffectCount) {
  std::vector<std::pair<Int2D, Int2D>> pairs;
  const size_t n = solution.size();
  if (n == 0) return pairs;
  // Divisors of two and more keep each index below n: 12 entries give 6, 4 and 3, while 4 entries
  // give 2, 1 and 1.
  const std::array<size_t, 3> picks{n / 2, n / 3, n / 4};
  for (int i = 0; i < std::min(timeEffectCount, 3); ++i)
    pairs.push_back(solution[picks[static_cast<size_t>(i)]]);
  return pairs;
}

float ForegroundScale(const std::vector<Int2D>& tileCells) {
  if (tileCells.empty()) return 1;
  const auto [minR, maxR] = std::ranges::minmax(tileCells | std::views::transform(&Int2D::r));
  const auto [minC, maxC] = std::ranges::minmax(tileCells | std::views::transform(&Int2D::c));
  // Both ends count: rows 1 to 10 span 10 and keep full scale, rows 1 to 11 span 11 and shrink.
  const int rowSpan = maxR - minR + 1;
  const int columnSpan = maxC - minC + 1;
  return rowSpan > kMaxSpanAtFullScale || columnSpan > kMaxSpanAtFullScale ? kSmallBoardScale : 1;
}

// Matches at 10, 12 and 14 seconds count 1, 2, 3, and the third pays. The count then returns to 0
// but the time is kept, so a match at 16 is the first of the next chain. A gap of exactly three
// seconds restarts at 1.
bool Streak::Match(double now) {
  bool bonus = false;
  if (lastMatchTime <= 0 || now - lastMatchTime >= kStreakWindowSeconds) {
    count = 1;
  } else if (++count >= kStreakLength) {
    count = 0;
    bonus = true;
  }
  lastMatchTime = now;
  return bonus;
}

void PrepareClearTimes(save::ListOf<core::QelFloat>& list, int lastClearedStageId) {
  if (!list) list.emplace();
  std::vector<core::QelFloat>& times = *list;
  if (times.size() < static_cast<size_t>(kStageCount))
    times.resize(static_cast<size_t>(kStageCount), core::QelFloat(0));
  // With 5 as the last cleared stage, indices 0 to 4 keep their times and the rest become zero; a
  // negative id clears the whole list.
  for (size_t i = static_cast<size_t>(std::max(lastClearedStageId, 0)); i < times.size(); ++i)
    times[i] = core::QelFloat(0);
}

ClearOutcome JudgeClear(float previous, float elapsed, bool firstTimeStage) {
  ClearOutcome outcome;
  outcome.storedTime = firstTimeStage ? elapsed : previous;
  if (previous == 0) {
    outcome.flash = true;
    return outcome;
  }
  // Against a record of 90, a clear in 80 is Faster by 10 and stores 80, while one in 100 is
  // Slower by 10 and keeps 90. An equal time shows neither line nor flash.
  const float diff = previous - elapsed;
  if (diff > 0) {
    outcome.line = ClearOutcome::Line::Faster;
    outcome.difference = diff;
    outcome.storedTime = elapsed;
    outcome.flash = true;
  } else if (diff < 0) {
    outcome.line = ClearOutcome::Line::Slower;
    outcome.difference = -diff;
    outcome.storedTime = previous;
  }
  return outcome;
}

}  // namespace minigames::MahjongBoardRules
