/*
 * Carries achievement counters through two conversion steps: plain big integers into masked big
 * integers, then those into masked 128-bit numbers. Both steps overwrite a record the caller
 * already owns, and a null source returns before any read from it. The second step passes each
 * copied value through Low128, because the target type has a fixed width and the source type does
 * not.
 */
#include "save/record/AchievementRecord4.h"

#include "board/achievements/AchievementRecord5.h"
#include "engine/Log.h"
#include "save/record/AchievementRecord3.h"

namespace save {

namespace {

// The low 128 bits of a value, in two's complement for a negative one.
core::QelUInt128 Low128(const core::BigInteger& v) {
  // The 1 is a BigInteger before the shift, since shifting a built-in 64-bit integer by 64 is
  // undefined. The mask is 2^64 − 1.
  const core::BigInteger mask = (core::BigInteger(1) << 64) - 1;
  // Low half first, then high half; masking keeps each within 64 bits for the cast. For example,
  // 2^64 + 5 gives 5 and 1, and −1 gives 2^64 − 1 twice. Bits from 128 up are dropped silently, so
  // 2^128 becomes 0.
  return core::QelUInt128(core::UInt128(static_cast<uint64_t>(v & mask), static_cast<uint64_t>((v >> 64) & mask)));
}

}  // namespace

void AchievementRecord4::LoadFrom(const AchievementRecord3* old) {
  if (!old) {
    for (core::QelBigInteger* counter :
         {&maxKelmoLevel, &kelmoMergeCount, &kelmoGatherCount, &lootBoxOpenCount, &lootBox2OpenCount,
          &whacACatMinigamePlayCount, &whacACatMinigameHighscore, &whacACatMinigamePerfectPlayCount, &orderFulfillCount,
          &stainCleanFinishCount, &riceRate, &kelmoQuizPerfectPlayCount})
      *counter = core::QelBigInteger(0);
    engine::Log::Error("AchievementRecord4.LoadFrom with null arguments");
    return;
  }
  maxKelmoLevel = old->MaxKelmoLevel();
  kelmoMergeCount = old->KelmoMergeCount();
  kelmoGatherCount = old->KelmoGatherCount();
  lootBoxOpenCount = old->LootBoxOpenCount();
  lootBox2OpenCount = old->LootBox2OpenCount();
  whacACatMinigamePlayCount = old->WhacACatMinigamePlayCount();
  whacACatMinigameHighscore = old->WhacACatMinigameHighscore();
  orderFulfillCount = old->OrderFulfillCount();
  stainCleanFinishCount = old->StainCleanFinishCount();
  riceRate = old->RedeemedRiceRate();
}

void LoadAchievementRecord5From(board::AchievementRecord5& target, const AchievementRecord4* old) {
  if (!old) {
    for (core::QelUInt128* counter :
         {&target.maxKelmoLevel, &target.kelmoMergeCount, &target.kelmoGatherCount, &target.lootBoxOpenCount,
          &target.lootBox2OpenCount, &target.whacACatMinigamePlayCount, &target.whacACatMinigameHighscore,
          &target.whacACatMinigamePerfectPlayCount, &target.orderFulfillCount, &target.stainCleanFinishCount,
          &target.riceRate, &target.kelmoQuizPerfectPlayCount, &target.feverRiceIncome, &target.feverTouchCount,
          &target.feverAutomaticTouchCount})
      *counter = core::QelUInt128(0);
    engine::Log::Error("AchievementRecord5.LoadFrom with null arguments");
    return;
  }
  target.maxKelmoLevel = Low128(old->MaxKelmoLevel());
  target.kelmoMergeCount = Low128(old->KelmoMergeCount());
  target.kelmoGatherCount = Low128(old->KelmoGatherCount());
  target.lootBoxOpenCount = Low128(old->LootBoxOpenCount());
  target.lootBox2OpenCount = Low128(old->LootBox2OpenCount());
  target.whacACatMinigamePlayCount = Low128(old->WhacACatMinigamePlayCount());
  target.whacACatMinigameHighscore = Low128(old->WhacACatMinigameHighscore());
  // Read from the member itself, because the old record has a setter but no getter for this
  // counter.
  target.whacACatMinigamePerfectPlayCount = Low128(old->whacACatMinigamePerfectPlayCount.ToBigInteger());
  target.orderFulfillCount = Low128(old->OrderFulfillCount());
  target.stainCleanFinishCount = Low128(old->StainCleanFinishCount());
  target.riceRate = Low128(old->RedeemedRiceRate());
  target.kelmoQuizPerfectPlayCount = Low128(old->KelmoQuizPerfectPlayCount());
  target.feverRiceIncome = core::QelUInt128(0);
}

}  // namespace save
