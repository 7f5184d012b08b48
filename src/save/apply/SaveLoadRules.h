#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/lines/KelmoCoreData.h"
#include "core/numbers/UInt128.h"
#include "save/record/KelmoSaveData2.h"

namespace save {

// The rules by which a loaded record becomes the game's state: which items come back and in what
// order, how far stored values are trusted, and what stands in for values an old file lacks. Plain
// functions over the record, shared by the check and the applying.

// At most this many normal items are recreated; legendary items are never capped.
inline constexpr int MaxNormalKelmoCountByLoad = 1000;
// Board capacity, production-line stock and refill period as far as loading trusts them.
inline constexpr int64_t kMinMaxSpawnCount = 3;
inline constexpr int64_t kMaxMaxSpawnCount = 20'971'520;
inline constexpr int64_t kMaxGatherStoredLimit = 1'048'576;
inline constexpr int64_t kMinFirstLineMaxGatherStored = 3;
inline constexpr int64_t kMaxGatherRefillUsec = 20'000'000;
// A first line that makes items of this level or below keeps its whole stock, even above capacity.
inline constexpr int kUncappedFirstLineSpawnLevel = 15;

// The lower bound is tested first, so a bound pair the wrong way round gives the lower one.
template <class T>
constexpr T Clamp(T val, T min, T max) {
  if (val < min) return min;
  if (val <= max) return val;
  return max;
}

// A normal level 1..121 or a legendary one -1..-11: a level with a slot in the per-level arrays.
bool IsItemLevel(int level);
bool IsNormalLevel(int level);

// The item levels that come back to the board: every stored level but 0 and those above 121.
std::vector<int32_t> BoardLevels(const KelmoSaveData2& data);
// Their ages, or all zeros when the stored ages are missing or do not pair up with the levels.
std::vector<int32_t> BoardAges(const KelmoSaveData2& data, size_t levelCount);

// One level's items as they are recreated: the ages in stored order, and how many of them come back.
struct RespawnGroup {
  int level = 0;
  std::vector<int32_t> ages;
  size_t count = 0;
  // Set when the cap cut the group short: the number that still fitted.
  std::optional<int> cappedTo;
};
// The groups in the order they are recreated: legendary levels from -11 up to -1, then normal levels
// from the highest down, so that a board over the cap loses its lowest items.
std::vector<RespawnGroup> PlanRespawn(const std::vector<int32_t>& levels, const std::vector<int32_t>& ages);

// A production line as it is loaded.
board::KelmoCoreData LoadedLine(const board::KelmoCoreData& stored, int coreIndex);

// Free plus paid gems; a sum past 2^128 - 1 wraps, and `wrapped` tells so.
core::UInt128 GemSum(core::UInt128 freeGem, core::UInt128 paidGem, bool& wrapped);

// A plated ticket count is stored as the 32-bit pattern of a masked int: at most 2^32 - 1 tickets,
// read back unsigned.
core::QelInt PlatedTicketPattern(core::UInt128 amount);
core::UInt128 PlatedTicketAmount(core::QelInt stored);

// The automatic merge machines as the bar rebuilds them: one entry per machine in every list.
// Records of the single-machine days hold the total only; they get one machine whose remaining
// cooldown is 0 (the member meant for it was never stored). Throws SaveRecordError when the
// machines cannot be made from the record.
struct AutoMergerLists {
  int gatherCount = 2;  // at least 2
  std::vector<core::QelLong> cooltimeRemainMsec;
  std::vector<bool> activated;
  std::vector<core::QelInt> stackCount;  // clamped to 0..the machines' maximum
};
AutoMergerLists PrepareAutoMergerLists(const KelmoSaveData2& data);
// The first-kind loot boxes, likewise (a single box of the old form starts at 0), and the second kind.
std::vector<core::QelLong> PrepareLootBoxList(const KelmoSaveData2& data);
std::vector<core::QelLong> PrepareLootBox2List(const KelmoSaveData2& data);

// Microseconds the production lines advance for the time the device clock says the game was away:
// whole milliseconds, and nothing for a span below 1 ms or a clock set back.
int64_t OfflineRefillUsec(int64_t savedAtUtcTicks, int64_t nowUtcTicks);

// The sum of the clear times of tile-game stages first..last (1-based, inclusive) as its leaderboard
// takes it, in seconds (thousandths on Android); none until every stage of the range is cleared with
// a time above 0.
std::optional<int64_t> MahjongClearTimeTotal(const KelmoSaveData2& data, int first, int last, bool android);

}  // namespace save
