#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"

namespace board {

// The achievement counters. The hub holds two: what the player has reached ("gathered", which also
// reports leaderboards) and up to which threshold of each achievement the reward has been taken
// ("redeemed"). Counters are plain amounts outside and masked inside; callers that count read, add and
// write back, callers that keep a best compare first. The flag is never saved.
//
// A counter of an achievement group asks the achievements popup to refresh that group when written,
// which keeps the menu badge current; the seven that have a leaderboard also report the new value
// there from the gathered record, clamped to the signed 64-bit range. The quiz, whack-a-cat perfect
// and fever counters only store. Conversions from older records write the fields directly and so
// refresh and report nothing.
class AchievementRecord5 {
 public:
  explicit AchievementRecord5(bool leaderboard) : leaderboard(leaderboard) {}

  core::UInt128 MaxKelmoLevel() const { return maxKelmoLevel; }
  void SetMaxKelmoLevel(core::UInt128 v);
  core::UInt128 KelmoMergeCount() const { return kelmoMergeCount; }
  void SetKelmoMergeCount(core::UInt128 v);
  core::UInt128 KelmoGatherCount() const { return kelmoGatherCount; }
  void SetKelmoGatherCount(core::UInt128 v);
  core::UInt128 LootBoxOpenCount() const { return lootBoxOpenCount; }
  void SetLootBoxOpenCount(core::UInt128 v);
  core::UInt128 LootBox2OpenCount() const { return lootBox2OpenCount; }
  void SetLootBox2OpenCount(core::UInt128 v);
  core::UInt128 WhacACatMinigamePlayCount() const { return whacACatMinigamePlayCount; }
  void SetWhacACatMinigamePlayCount(core::UInt128 v);
  core::UInt128 WhacACatMinigameHighscore() const { return whacACatMinigameHighscore; }
  void SetWhacACatMinigameHighscore(core::UInt128 v);
  core::UInt128 WhacACatMinigamePerfectPlayCount() const { return whacACatMinigamePerfectPlayCount; }
  void SetWhacACatMinigamePerfectPlayCount(core::UInt128 v) { whacACatMinigamePerfectPlayCount = v; }
  core::UInt128 OrderFulfillCount() const { return orderFulfillCount; }
  void SetOrderFulfillCount(core::UInt128 v);
  core::UInt128 StainCleanFinishCount() const { return stainCleanFinishCount; }
  void SetStainCleanFinishCount(core::UInt128 v);
  // The last income threshold redeemed; the gathered income is the live one, GatheredRiceRate.
  core::UInt128 RedeemedRiceRate() const { return riceRate; }
  void SetRedeemedRiceRate(core::UInt128 v);
  // The board's income per second now; 0 without a hub.
  core::UInt128 GatheredRiceRate() const;
  core::UInt128 KelmoQuizPerfectPlayCount() const { return kelmoQuizPerfectPlayCount; }
  void SetKelmoQuizPerfectPlayCount(core::UInt128 v) { kelmoQuizPerfectPlayCount = v; }
  core::UInt128 FeverRiceIncome() const { return feverRiceIncome; }
  void SetFeverRiceIncome(core::UInt128 v) { feverRiceIncome = v; }
  core::UInt128 FeverTouchCount() const { return feverTouchCount; }
  void SetFeverTouchCount(core::UInt128 v) { feverTouchCount = v; }
  core::UInt128 FeverAutomaticTouchCount() const { return feverAutomaticTouchCount; }
  void SetFeverAutomaticTouchCount(core::UInt128 v) { feverAutomaticTouchCount = v; }

  static constexpr auto Fields() {
    using R = AchievementRecord5;
    return std::tuple{
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::kelmoMergeCount>{"kelmoMergeCount"},
        core::Field<&R::kelmoGatherCount>{"kelmoGatherCount"},
        core::Field<&R::lootBoxOpenCount>{"lootBoxOpenCount"},
        core::Field<&R::lootBox2OpenCount>{"lootBox2OpenCount"},
        core::Field<&R::whacACatMinigamePlayCount>{"whacACatMinigamePlayCount"},
        core::Field<&R::whacACatMinigameHighscore>{"whacACatMinigameHighscore"},
        core::Field<&R::whacACatMinigamePerfectPlayCount>{"whacACatMinigamePerfectPlayCount"},
        core::Field<&R::orderFulfillCount>{"orderFulfillCount"},
        core::Field<&R::stainCleanFinishCount>{"stainCleanFinishCount"},
        core::Field<&R::riceRate>{"riceRate"},
        core::Field<&R::kelmoQuizPerfectPlayCount>{"kelmoQuizPerfectPlayCount"},
        core::Field<&R::feverRiceIncome>{"feverRiceIncome"},
        core::Field<&R::feverTouchCount>{"feverTouchCount"},
        core::Field<&R::feverAutomaticTouchCount>{"feverAutomaticTouchCount"},
    };
  }

  // The saved counters, in their file order; each starts at a masked 0.
  core::QelUInt128 maxKelmoLevel = 0;
  core::QelUInt128 kelmoMergeCount = 0;
  core::QelUInt128 kelmoGatherCount = 0;
  core::QelUInt128 lootBoxOpenCount = 0;
  core::QelUInt128 lootBox2OpenCount = 0;
  core::QelUInt128 whacACatMinigamePlayCount = 0;
  core::QelUInt128 whacACatMinigameHighscore = 0;
  core::QelUInt128 whacACatMinigamePerfectPlayCount = 0;
  core::QelUInt128 orderFulfillCount = 0;
  core::QelUInt128 stainCleanFinishCount = 0;
  core::QelUInt128 riceRate = 0;
  core::QelUInt128 kelmoQuizPerfectPlayCount = 0;
  core::QelUInt128 feverRiceIncome = 0;
  core::QelUInt128 feverTouchCount = 0;
  core::QelUInt128 feverAutomaticTouchCount = 0;
  // True on the gathered record: writes report their leaderboards. Not saved; the loader sets it.
  bool leaderboard = false;
};

}  // namespace board
