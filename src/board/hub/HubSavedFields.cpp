/*
 * Builds the state that a new main board starts with, on top of the defaults of HubSavedFields.
 * The result can be handed straight to the constructor of HubSavedState, and a loaded save then
 * overwrites it.
 */
#include "board/hub/HubSavedFields.h"

#include "board/achievements/AchievementRecord5.h"

namespace board {

HubSavedFields HubSavedFields::MainBoard() {
  HubSavedFields f;
  // Two separate records, so changing one leaves the other alone. Without the first, the merge
  // guide would keep waiting, as it does nothing while the record is null.
  f.achievements.gathered = std::make_shared<AchievementRecord5>(/*leaderboard=*/true);
  f.achievements.redeemed = std::make_shared<AchievementRecord5>(/*leaderboard=*/false);

  // Designated initializers must follow the order of the struct's members; reordering those
  // members means reordering these lines.
  f.gemAmounts = {
      .stainCleanRewardGem = 1, .stainCleanFinishRewardGem = 5, .videoAdRewardGem = 5, .freeGemRewardGem = 1};

  constexpr int kSpeed = 100;
  constexpr int kIntervalMsec = 5000;
  constexpr int kFeverTouchMsec = 100;
  // Each speed and interval starts equal to its own bound.
  f.specialItemTuning = {
      .autoCleaningMaxSpeed = kSpeed,
      .autoCleaningMaxSpeedMax = kSpeed,
      .autoSpawnCooltimeTotalMsec = kIntervalMsec,
      .autoSpawnCooltimeTotalMsecMin = kIntervalMsec,
      .autoServingMaxSpeed = kSpeed,
      .autoServingMaxSpeedMax = kSpeed,
      .autoServingNextTargetMsec = kIntervalMsec,
      .autoServingNextTargetMsecMin = kIntervalMsec,
      .autoLootBox2OpeningMaxSpeed = kSpeed,
      .autoLootBox2OpeningMaxSpeedMax = kSpeed,
      .autoFeverTouchMsec = kFeverTouchMsec,
      .autoFeverTouchMsecMin = kFeverTouchMsec,
      .minAutoServingLevel = 1,
      .maxAutoServingLevel = 1,
  };

  // The zeros are written out because an unwritten masked value reads as its mask, not as 0. A new
  // masked counter needs its line here too.
  f.dailyRewardAndQuiz.lastDailyRewardRedeemedIndex = 0;
  f.dailyRewardAndQuiz.quizCooltimeSec = 0;

  f.identityAndCollections.userPseudoId = 0;
  f.identityAndCollections.lastConsumedServiceIndex = 0;

  f.luckyDraw.lastFreeLuckyDrawTicketRefilledTicks = 0;
  f.luckyDraw.freeLuckyDrawTicket = 0;
  f.luckyDraw.freeLuckyDrawRefillTicket = 0;
  f.luckyDraw.spawnKelmoLevelCondArg1Buff = 0;
  f.luckyDraw.spawnKelmoLevelHalfPriceTicket = 0;
  f.luckyDraw.freeLuckyDrawDoubleTicket = 0;
  // The member's default is 0, so normal speed has to be set explicitly.
  f.luckyDraw.freeLuckyDrawTimeScale = 1.0f;

  f.progress.playTimeSec = 0;
  f.progress.targetLegendKelmoLevel = 0;

  f.tileGame.lastClearedStageId = 0;
  f.tileGame.coinAmount = 0;
  f.tileGame.lastFreeMahjongCoinRefilledTicks = 0;
  f.tileGame.coinUseCount = 0;
  return f;
}

}  // namespace board
