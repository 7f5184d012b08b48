#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "board/hub/HubCollections.h"
#include "core/masked/Masked.h"

namespace board {

class AchievementRecord5;

// The saved fields that the hub keeps for the save system and for features that have no home of their
// own on the board: achievements, shop gems, special-item tuning, daily rewards, costumes, lucky draw,
// the mini-games and the player's identity. Each is a stored value: the save system copies it into the
// save record and back, and the features read and write it here. Masked values travel masked.
class IKelmoSavedState {
 public:
  virtual ~IKelmoSavedState() = default;

  // --- state of the hub ---
  // While on, platform achievements and leaderboards report nothing.
  virtual bool CheatMode() const = 0;
  virtual void SetCheatMode(bool value) = 0;
  // Kept only for the save record.
  virtual std::optional<ByteArray>& LuaScriptSaveData() = 0;
  virtual void SetLuaScriptSaveData(std::optional<ByteArray> value) = 0;

  // --- achievements: counters reached, and counters already turned into rewards; may be absent ---
  virtual std::shared_ptr<AchievementRecord5> AchievementGathered() const = 0;
  virtual void SetAchievementGathered(std::shared_ptr<AchievementRecord5> value) = 0;
  virtual std::shared_ptr<AchievementRecord5> AchievementRedeemed() const = 0;
  virtual void SetAchievementRedeemed(std::shared_ptr<AchievementRecord5> value) = 0;

  // --- gem amounts, raised by shop products ---
  // Per wiped stain layer, and for a stain's last layer.
  virtual core::QelLong StainCleanRewardGem() const = 0;
  virtual void SetStainCleanRewardGem(core::QelLong value) = 0;
  virtual core::QelLong StainCleanFinishRewardGem() const = 0;
  virtual void SetStainCleanFinishRewardGem(core::QelLong value) = 0;
  // Base gems of the rewarded-video products, and the gems of the free product.
  virtual core::QelLong VideoAdRewardGem() const = 0;
  virtual void SetVideoAdRewardGem(core::QelLong value) = 0;
  virtual core::QelLong FreeGemRewardGem() const = 0;
  virtual void SetFreeGemRewardGem(core::QelLong value) = 0;

  // --- tuning of the special legendary items, raised by shop products; each value with its bound ---
  virtual core::QelInt AutoCleaningMaxSpeed() const = 0;
  virtual void SetAutoCleaningMaxSpeed(core::QelInt value) = 0;
  virtual core::QelInt AutoCleaningMaxSpeedMax() const = 0;
  virtual void SetAutoCleaningMaxSpeedMax(core::QelInt value) = 0;
  virtual core::QelInt AutoSpawnCooltimeTotalMsec() const = 0;
  virtual void SetAutoSpawnCooltimeTotalMsec(core::QelInt value) = 0;
  virtual core::QelInt AutoSpawnCooltimeTotalMsecMin() const = 0;
  virtual void SetAutoSpawnCooltimeTotalMsecMin(core::QelInt value) = 0;
  virtual core::QelInt AutoServingMaxSpeed() const = 0;
  virtual void SetAutoServingMaxSpeed(core::QelInt value) = 0;
  virtual core::QelInt AutoServingMaxSpeedMax() const = 0;
  virtual void SetAutoServingMaxSpeedMax(core::QelInt value) = 0;
  virtual core::QelInt AutoServingNextTargetMsec() const = 0;
  virtual void SetAutoServingNextTargetMsec(core::QelInt value) = 0;
  virtual core::QelInt AutoServingNextTargetMsecMin() const = 0;
  virtual void SetAutoServingNextTargetMsecMin(core::QelInt value) = 0;
  virtual core::QelInt AutoLootBox2OpeningMaxSpeed() const = 0;
  virtual void SetAutoLootBox2OpeningMaxSpeed(core::QelInt value) = 0;
  virtual core::QelInt AutoLootBox2OpeningMaxSpeedMax() const = 0;
  virtual void SetAutoLootBox2OpeningMaxSpeedMax(core::QelInt value) = 0;
  // Tap interval of the two automatic fever-touch items.
  virtual core::QelInt AutoFeverTouchMsec() const = 0;
  virtual void SetAutoFeverTouchMsec(core::QelInt value) = 0;
  virtual core::QelInt AutoFeverTouchMsecMin() const = 0;
  virtual void SetAutoFeverTouchMsecMin(core::QelInt value) = 0;
  // The order levels the automatic serving item serves.
  virtual int MinAutoServingLevel() const = 0;
  virtual void SetMinAutoServingLevel(int value) = 0;
  virtual int MaxAutoServingLevel() const = 0;
  virtual void SetMaxAutoServingLevel(int value) = 0;

  // --- daily reward and quiz ---
  // The main board reports every new index to the daily-reward leaderboard.
  virtual core::QelLong LastDailyRewardRedeemedIndex() const = 0;
  virtual void SetLastDailyRewardRedeemedIndex(core::QelLong value) = 0;
  // On the main board the smallest entry of LastDailyRewardRedeemedTicksList; setting replaces the first
  // entry equal to that smallest one. Both need a list with at least one entry.
  virtual core::QelLong LastDailyRewardRedeemedTicks() const = 0;
  virtual void SetLastDailyRewardRedeemedTicks(core::QelLong value) = 0;
  // Seconds until the next quiz; 0 or less means ready, and it keeps falling below 0.
  virtual core::QelInt QuizCooltimeSec() const = 0;
  virtual void SetQuizCooltimeSec(core::QelInt value) = 0;
  // Per daily slot; absent until the save system sets them.
  virtual std::optional<std::vector<core::QelString>>& StashedRewardJsonList() = 0;
  virtual void SetStashedRewardJsonList(std::optional<std::vector<core::QelString>> value) = 0;
  virtual std::optional<std::vector<core::QelLong>>& LastDailyRewardRedeemedTicksList() = 0;
  virtual void SetLastDailyRewardRedeemedTicksList(std::optional<std::vector<core::QelLong>> value) = 0;

  // --- identity and collections ---
  virtual core::QelInt UserPseudoId() const = 0;
  virtual void SetUserPseudoId(core::QelInt value) = 0;
  virtual core::QelInt LastConsumedServiceIndex() const = 0;
  virtual void SetLastConsumedServiceIndex(core::QelInt value) = 0;
  // Costume ids owned, and those switched on.
  virtual QelIntList& PurchasedCostumeList() = 0;
  virtual void SetPurchasedCostumeList(QelIntList value) = 0;
  virtual QelIntList& EnabledCostumeList() = 0;
  virtual void SetEnabledCostumeList(QelIntList value) = 0;
  // Item levels whose costume is on; not saved, the loader rebuilds it.
  virtual QelIntList& EnabledCostumeKelmoLevelList() = 0;
  virtual void SetEnabledCostumeKelmoLevelList(QelIntList value) = 0;
  // Legendary levels kept in the stash instead of on the board.
  virtual QelIntList& StashedLegendKelmoList() = 0;
  virtual void SetStashedLegendKelmoList(QelIntList value) = 0;
  // Legendary levels that have appeared at least once.
  virtual QelIntSet& AtLeastOnceSpawnedLegendKelmoSet() = 0;
  virtual void SetAtLeastOnceSpawnedLegendKelmoSet(QelIntSet value) = 0;
  // A new level made a costume available; the collection book reads and clears it. Not saved.
  virtual bool NewCostumeDataFlag() const = 0;
  virtual void SetNewCostumeDataFlag(bool value) = 0;
  // The current notice and live-event record.
  virtual std::shared_ptr<online::NoticeData> NoticeData() const = 0;
  virtual void SetNoticeData(std::shared_ptr<online::NoticeData> value) = 0;
  // Revealed mutant looks: entry level - 1 holds one bit per mutant id; absent until first needed.
  virtual std::optional<std::vector<int32_t>>& KelmoMutantBitfieldList() = 0;
  virtual void SetKelmoMutantBitfieldList(std::optional<std::vector<int32_t>> value) = 0;

  // --- load state ---
  // True once the save system has applied the save file; not saved.
  virtual bool SaveFileLoaded() const = 0;
  virtual void SetSaveFileLoaded(bool value) = 0;
  // True once a save was applied or a new game set up; until then nothing may be saved.
  virtual bool LoadedAtLeastOnce() const = 0;
  virtual void SetLoadedAtLeastOnce(bool value) = 0;
  // The one-off gift for an advertising outage is still due at the next start.
  virtual bool AdOutageGiftPending() const = 0;
  virtual void SetAdOutageGiftPending(bool value) = 0;

  // --- lucky draw, buffs and tickets ---
  // Kept for the lucky-draw scene, unread here.
  virtual std::shared_ptr<shop::LuckyDrawMachineSaveData> LuckyDrawMachineSaveData() const = 0;
  virtual void SetLuckyDrawMachineSaveData(std::shared_ptr<shop::LuckyDrawMachineSaveData> value) = 0;
  virtual std::shared_ptr<shop::LuckyDrawMachineSaveData> LuckyDrawShopSaveData() const = 0;
  virtual void SetLuckyDrawShopSaveData(std::shared_ptr<shop::LuckyDrawMachineSaveData> value) = 0;
  // Ticks.
  virtual core::QelLong LastFreeLuckyDrawTicketRefilledTicks() const = 0;
  virtual void SetLastFreeLuckyDrawTicketRefilledTicks(core::QelLong value) = 0;
  virtual core::QelLong FreeLuckyDrawTicket() const = 0;
  virtual void SetFreeLuckyDrawTicket(core::QelLong value) = 0;
  virtual core::QelLong FreeLuckyDrawRefillTicket() const = 0;
  virtual void SetFreeLuckyDrawRefillTicket(core::QelLong value) = 0;
  // Levels added to the player's level when the shop tests the spawn-level upgrades' reveal condition.
  virtual core::QelLong SpawnKelmoLevelCondArg1Buff() const = 0;
  virtual void SetSpawnKelmoLevelCondArg1Buff(core::QelLong value) = 0;
  virtual core::QelLong SpawnKelmoLevelHalfPriceTicket() const = 0;
  virtual void SetSpawnKelmoLevelHalfPriceTicket(core::QelLong value) = 0;
  virtual core::QelLong FreeLuckyDrawDoubleTicket() const = 0;
  virtual void SetFreeLuckyDrawDoubleTicket(core::QelLong value) = 0;
  virtual bool CheckLuckyDrawShopWelcomed() const = 0;
  virtual void SetCheckLuckyDrawShopWelcomed(bool value) = 0;
  // Animation speed of the lucky draw.
  virtual float FreeLuckyDrawTimeScale() const = 0;
  virtual void SetFreeLuckyDrawTimeScale(float value) = 0;
  virtual int FreeLuckyDrawBackgroundIndex() const = 0;
  virtual void SetFreeLuckyDrawBackgroundIndex(int value) = 0;
  virtual int FreeLuckyDrawRollerTemplateIndex() const = 0;
  virtual void SetFreeLuckyDrawRollerTemplateIndex(int value) = 0;
  virtual bool FreeLuckyDrawEnableShake() const = 0;
  virtual void SetFreeLuckyDrawEnableShake(bool value) = 0;
  // Shop tips the player chose not to see again.
  virtual StringSet& HideTipKeys() = 0;
  virtual void SetHideTipKeys(StringSet value) = 0;

  // --- progress of other features ---
  virtual QelIntList& WhacACatStageClearLevelList() = 0;
  virtual void SetWhacACatStageClearLevelList(QelIntList value) = 0;
  // Platform achievement keys already reported successfully.
  virtual StringSet& AlreadyUnlockedPlatformAchievementSet() = 0;
  virtual void SetAlreadyUnlockedPlatformAchievementSet(StringSet value) = 0;
  virtual core::QelInt PlayTimeSec() const = 0;
  virtual void SetPlayTimeSec(core::QelInt value) = 0;
  // The legendary item or lab reward chosen on entering the recipe lab.
  virtual core::QelInt TargetLegendKelmoLevel() const = 0;
  virtual void SetTargetLegendKelmoLevel(core::QelInt value) = 0;
  virtual QelIntDict& LabProgressDict() = 0;
  virtual void SetLabProgressDict(QelIntDict value) = 0;
  // Platform accounts seen on this device, by account id.
  virtual LocalUserDataDict& LocalUserDict() = 0;
  virtual void SetLocalUserDict(LocalUserDataDict value) = 0;

  // --- tile game ---
  virtual core::QelInt MahjongLastClearedStageId() const = 0;
  virtual void SetMahjongLastClearedStageId(core::QelInt value) = 0;
  // Clear time per stage; absent until the save system sets it.
  virtual std::optional<std::vector<core::QelFloat>>& MahjongClearTimeList() = 0;
  virtual void SetMahjongClearTimeList(std::optional<std::vector<core::QelFloat>> value) = 0;
  virtual bool MahjongNextStagePurchased() const = 0;
  virtual void SetMahjongNextStagePurchased(bool value) = 0;
  virtual core::QelInt MahjongCoinAmount() const = 0;
  virtual void SetMahjongCoinAmount(core::QelInt value) = 0;
  virtual core::QelLong LastFreeMahjongCoinRefilledTicks() const = 0;
  virtual void SetLastFreeMahjongCoinRefilledTicks(core::QelLong value) = 0;
  virtual bool MahjongSlowMode() const = 0;
  virtual void SetMahjongSlowMode(bool value) = 0;
  virtual core::QelInt MahjongCoinUseCount() const = 0;
  virtual void SetMahjongCoinUseCount(core::QelInt value) = 0;
  virtual bool MahjongLastStageFailed() const = 0;
  virtual void SetMahjongLastStageFailed(bool value) = 0;
};

}  // namespace board
