#pragma once

#include <cstdint>
#include <vector>

#include <QtCore/QString>

#include "board/lines/KelmoCoreData.h"
#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "save/record/KelmoSaveData2.h"

namespace platform {
class INetworkTime;
}

namespace shop {

// The kind of a lucky-draw prize. Numbered apart from the daily rewards' and the plates' kinds; the
// number is what the machine's saved state stores.
enum class DrawBallRewardType : int32_t {
  Kelmo = 0,                      // Arg1 the item level, Arg2 the casing
  Rice = 1,                       // Arg3 the rice, Arg2 the casing
  Gem = 2,                        // Arg3 the gems before the lucky-draw gem multiplier, Arg2 the casing
  FreeLuckyDrawTicket = 3,        // Arg3 the coins
  FreeLuckyDrawRefillTicket = 4,  // Arg3 the reset coins
};

// The prize of one ball: fixed when the ball is made, carried by the ball, its saved state and, after
// a draw, by the result dialog for the double ticket. Arg2 is the casing: 0 plain, anything else special.
struct DrawBallPreset {
  core::QelInt Arg1 = 0;
  core::QelInt Arg2 = 0;
  core::QelUInt128 Arg3 = core::QelUInt128(core::UInt128{});
  DrawBallRewardType RewardType = DrawBallRewardType::Kelmo;

  bool IsSpecial() const { return Arg2.ToInt() != 0; }
};

// A full machine and the production time its prizes stand for.
inline constexpr int DrawBallSpawnCount = 40;
inline constexpr float SingleDrawDuration = 10;
inline constexpr float FullDrawDuration = 400;
// The highest item level a ball or a shop cell can hold: the number of item rows.
inline constexpr int MaxDrawBallKelmoLevel = 121;

// --- prize values ---

// Rice value of the first rice ball: the saved board's income per second x 400 x the row's factor x the
// draw-rice event ratio; the largest 128-bit value on any overflow.
core::UInt128 DrawRiceValue(const platform::INetworkTime* networkTime, const save::KelmoSaveData2& save,
                            int32_t riceRewardMultiplier);
// The worth, in level-1 items, of what the production lines make in `durationSec`, each line's term
// rounded up to a power of two; saturates at the largest 128-bit value.
core::UInt128 CalculateTargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount,
                                                          const std::vector<board::KelmoCoreData>& coreList,
                                                          float durationSec, int32_t kelmoRewardMultiplier);
// One line's term (`coreIndex` is not used). Sets `overflow` instead of wrapping.
core::UInt128 CalculateTargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, int coreIndex,
                                                          const board::KelmoCoreData& line,
                                                          int32_t kelmoRewardMultiplier, bool& overflow);
// The bit length of `count`: the highest level whose worth does not exceed it (0 for 0).
int GetKelmoLevelFromKelmoLevel1Count(core::UInt128 count);
// 1 for 0, else the smallest power of two not below n; 2^127 above 2^127.
core::UInt128 NextPowerOfTwo(core::UInt128 n);

// The 40 prizes of a new machine (or of the lucky-draw shop, with every ticket ball worth one), in
// the order rice, gem, item, ticket, refill, not shuffled. Loads the tables first when needed. The
// random draws happen in a fixed order, so a seeded generator gives the same list.
std::vector<DrawBallPreset> GetDrawBallPresetList(const platform::INetworkTime* networkTime,
                                                  const save::KelmoSaveData2& save, bool limitTicketCountToOne);

// --- a drawn prize ---

// Writes a drawn prize into the machine's save copy (items, rice and gems on plates, tickets counted at
// once) and logs it.
void CommitReward(save::KelmoSaveData2& copy, const DrawBallPreset& prize);

struct DrawBallRewardMessage {
  QString message;  // resolved in the current language
  float popupImageTopOffset = 0;
};
// The result dialog's text and picture offset; the shown gem amount is the one before the multiplier.
DrawBallRewardMessage GetDrawBallRewardMessageAndOffset(const DrawBallPreset& prize,
                                                        int64_t freeLuckyDrawGemMultiplier);

// --- tickets ---

// Coins a daily grant gives by the number of fully upgraded lines and machines: 3, 4 from 25, 5 from
// 35, 6 from 52.
int FreeLuckyDrawTicketReward(int64_t fullyUpgradedKelmoCount);
inline constexpr int FreeLuckyDrawRefillTicketReward = 1;

}  // namespace shop
