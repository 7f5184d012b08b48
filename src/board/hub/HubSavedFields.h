#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/hub/HubCollections.h"
#include "core/masked/Masked.h"

namespace board {

class AchievementRecord5;

// The values behind the hub's saved state, grouped by the feature they belong to. Members start at
// their type's default (a masked value reads as its mask until it is written), which is what a side
// scene's hub holds; MainBoard() gives the values of a new main board before its save is applied.
struct HubSavedFields {
  struct Hub {
    bool cheatMode = false;
    std::optional<ByteArray> luaScriptSaveData;
  };
  struct Achievements {
    std::shared_ptr<AchievementRecord5> gathered;
    std::shared_ptr<AchievementRecord5> redeemed;
  };
  struct GemAmounts {
    core::QelLong stainCleanRewardGem;
    core::QelLong stainCleanFinishRewardGem;
    core::QelLong videoAdRewardGem;
    core::QelLong freeGemRewardGem;
  };
  // The special legendary items' speeds and intervals, each with its bound.
  struct SpecialItemTuning {
    core::QelInt autoCleaningMaxSpeed;
    core::QelInt autoCleaningMaxSpeedMax;
    core::QelInt autoSpawnCooltimeTotalMsec;
    core::QelInt autoSpawnCooltimeTotalMsecMin;
    core::QelInt autoServingMaxSpeed;
    core::QelInt autoServingMaxSpeedMax;
    core::QelInt autoServingNextTargetMsec;
    core::QelInt autoServingNextTargetMsecMin;
    core::QelInt autoLootBox2OpeningMaxSpeed;
    core::QelInt autoLootBox2OpeningMaxSpeedMax;
    core::QelInt autoFeverTouchMsec;
    core::QelInt autoFeverTouchMsecMin;
    int minAutoServingLevel = 0;
    int maxAutoServingLevel = 0;
  };
  struct DailyRewardAndQuiz {
    core::QelLong lastDailyRewardRedeemedIndex;
    // Kept apart only by hubs that do not derive it from the list.
    core::QelLong lastDailyRewardRedeemedTicks;
    core::QelInt quizCooltimeSec;
    std::optional<std::vector<core::QelString>> stashedRewardJsonList;
    std::optional<std::vector<core::QelLong>> lastDailyRewardRedeemedTicksList;
  };
  struct IdentityAndCollections {
    core::QelInt userPseudoId;
    core::QelInt lastConsumedServiceIndex;
    QelIntList purchasedCostumeList;
    QelIntList enabledCostumeList;
    QelIntList enabledCostumeKelmoLevelList;
    QelIntList stashedLegendKelmoList;
    QelIntSet atLeastOnceSpawnedLegendKelmoSet;
    bool newCostumeDataFlag = false;
    std::shared_ptr<online::NoticeData> noticeData;
    std::optional<std::vector<int32_t>> kelmoMutantBitfieldList;
  };
  struct LoadState {
    bool saveFileLoaded = false;
    bool loadedAtLeastOnce = false;
    bool adOutageGiftPending = false;
  };
  struct LuckyDraw {
    std::shared_ptr<shop::LuckyDrawMachineSaveData> machineSaveData;
    std::shared_ptr<shop::LuckyDrawMachineSaveData> shopSaveData;
    core::QelLong lastFreeLuckyDrawTicketRefilledTicks;
    core::QelLong freeLuckyDrawTicket;
    core::QelLong freeLuckyDrawRefillTicket;
    core::QelLong spawnKelmoLevelCondArg1Buff;
    core::QelLong spawnKelmoLevelHalfPriceTicket;
    core::QelLong freeLuckyDrawDoubleTicket;
    bool checkLuckyDrawShopWelcomed = false;
    float freeLuckyDrawTimeScale = 0;
    int freeLuckyDrawBackgroundIndex = 0;
    int freeLuckyDrawRollerTemplateIndex = 0;
    bool freeLuckyDrawEnableShake = false;
    StringSet hideTipKeys;
  };
  struct Progress {
    QelIntList whacACatStageClearLevelList;
    StringSet alreadyUnlockedPlatformAchievementSet;
    core::QelInt playTimeSec;
    core::QelInt targetLegendKelmoLevel;
    QelIntDict labProgressDict;
    LocalUserDataDict localUserDict;
  };
  struct TileGame {
    core::QelInt lastClearedStageId;
    std::optional<std::vector<core::QelFloat>> clearTimeList;
    bool nextStagePurchased = false;
    core::QelInt coinAmount;
    core::QelLong lastFreeMahjongCoinRefilledTicks;
    bool slowMode = false;
    core::QelInt coinUseCount;
    bool lastStageFailed = false;
  };

  Hub hub;
  Achievements achievements;
  GemAmounts gemAmounts;
  SpecialItemTuning specialItemTuning;
  DailyRewardAndQuiz dailyRewardAndQuiz;
  IdentityAndCollections identityAndCollections;
  LoadState loadState;
  LuckyDraw luckyDraw;
  Progress progress;
  TileGame tileGame;

  // A new main board: counters at a masked 0, the shop's starting gem amounts (1, 5, 5, 1), speeds of
  // 100, intervals of 5000 ms and a fever-touch interval of 100 ms, both achievement records, serving
  // levels 1 and 1, and a lucky-draw speed of 1. The lists that only the save system supplies stay absent.
  static HubSavedFields MainBoard();
};

}  // namespace board
