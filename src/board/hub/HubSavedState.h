/*
 * Implements the saved part of the hub's interface on top of one HubSavedFields value. Numbers and
 * flags are returned by copy, containers by mutable reference, and records as shared pointers, so
 * how a caller's change reaches the state depends on the kind of member. The setters store what
 * they are given without checking it or informing anyone. A subclass that needs a check, a derived
 * value or a refresh overrides the member concerned.
 */
#pragma once

#include <utility>

#include "board/hub/HubSavedFields.h"
#include "board/hub/IKelmoSpawner.h"

namespace board {

// The saved state of a hub as plain stored values: every getter returns what its setter stored. The
// main board and the side scenes' hubs share it and override the few members that do more.
class HubSavedState : public IKelmoSpawner {
 public:
  // Takes the starting values by value and moves them in, so a temporary such as the result of
  // HubSavedFields::MainBoard() is not copied. A default HubSavedFields leaves the masked numbers
  // unwritten and the records null.
  explicit HubSavedState(HubSavedFields initial) : saved(std::move(initial)) {}

  bool CheatMode() const override { return saved.hub.cheatMode; }
  void SetCheatMode(bool value) override { saved.hub.cheatMode = value; }
  // An absent value and an empty array are different states, so test the optional before using its
  // bytes. The reference gives access to the stored value itself; a change through it needs no
  // setter call.
  std::optional<ByteArray>& LuaScriptSaveData() override { return saved.hub.luaScriptSaveData; }
  void SetLuaScriptSaveData(std::optional<ByteArray> value) override { saved.hub.luaScriptSaveData = std::move(value); }
  // Hands out a further owner of the same record: counts changed through the pointer are the hub's
  // counts, although the getter is const. It is null in a default state until a record is set, so
  // callers test it first.
  std::shared_ptr<AchievementRecord5> AchievementGathered() const override { return saved.achievements.gathered; }
  // Swaps the record instead of copying into it. Anyone who kept the earlier pointer goes on
  // seeing the old record, so fetch it again after a load.
  void SetAchievementGathered(std::shared_ptr<AchievementRecord5> value) override {
    saved.achievements.gathered = std::move(value);
  }
  std::shared_ptr<AchievementRecord5> AchievementRedeemed() const override { return saved.achievements.redeemed; }
  void SetAchievementRedeemed(std::shared_ptr<AchievementRecord5> value) override {
    saved.achievements.redeemed = std::move(value);
  }
  // A new main board gives 1 gem here and 5 for the finish. In a default state the four gem
  // amounts read as the mask, so they must be set before they are paid out.
  core::QelLong StainCleanRewardGem() const override { return saved.gemAmounts.stainCleanRewardGem; }
  void SetStainCleanRewardGem(core::QelLong value) override { saved.gemAmounts.stainCleanRewardGem = value; }
  core::QelLong StainCleanFinishRewardGem() const override { return saved.gemAmounts.stainCleanFinishRewardGem; }
  void SetStainCleanFinishRewardGem(core::QelLong value) override {
    saved.gemAmounts.stainCleanFinishRewardGem = value;
  }
  core::QelLong VideoAdRewardGem() const override { return saved.gemAmounts.videoAdRewardGem; }
  void SetVideoAdRewardGem(core::QelLong value) override { saved.gemAmounts.videoAdRewardGem = value; }
  core::QelLong FreeGemRewardGem() const override { return saved.gemAmounts.freeGemRewardGem; }
  void SetFreeGemRewardGem(core::QelLong value) override { saved.gemAmounts.freeGemRewardGem = value; }
  // The speed and its bound are stored independently. With a bound of 100, setting 150 stores 150
  // and the getter returns 150, so clamping is up to the caller.
  core::QelInt AutoCleaningMaxSpeed() const override { return saved.specialItemTuning.autoCleaningMaxSpeed; }
  void SetAutoCleaningMaxSpeed(core::QelInt value) override { saved.specialItemTuning.autoCleaningMaxSpeed = value; }
  core::QelInt AutoCleaningMaxSpeedMax() const override { return saved.specialItemTuning.autoCleaningMaxSpeedMax; }
  // Changing the bound does not pull the current speed along; a caller that wants both changed
  // sets both.
  void SetAutoCleaningMaxSpeedMax(core::QelInt value) override {
    saved.specialItemTuning.autoCleaningMaxSpeedMax = value;
  }
  // In milliseconds: the main board's 5000 is one run in five seconds. For the intervals the bound
  // is the Min member, where the speeds have a Max.
  core::QelInt AutoSpawnCooltimeTotalMsec() const override {
    return saved.specialItemTuning.autoSpawnCooltimeTotalMsec;
  }
  void SetAutoSpawnCooltimeTotalMsec(core::QelInt value) override {
    saved.specialItemTuning.autoSpawnCooltimeTotalMsec = value;
  }
  core::QelInt AutoSpawnCooltimeTotalMsecMin() const override {
    return saved.specialItemTuning.autoSpawnCooltimeTotalMsecMin;
  }
  void SetAutoSpawnCooltimeTotalMsecMin(core::QelInt value) override {
    saved.specialItemTuning.autoSpawnCooltimeTotalMsecMin = value;
  }
  core::QelInt AutoServingMaxSpeed() const override { return saved.specialItemTuning.autoServingMaxSpeed; }
  void SetAutoServingMaxSpeed(core::QelInt value) override { saved.specialItemTuning.autoServingMaxSpeed = value; }
  core::QelInt AutoServingMaxSpeedMax() const override { return saved.specialItemTuning.autoServingMaxSpeedMax; }
  void SetAutoServingMaxSpeedMax(core::QelInt value) override {
    saved.specialItemTuning.autoServingMaxSpeedMax = value;
  }
  // Milliseconds as well, and starting at 5000 like the spawn interval, but a separate value:
  // tuning one does not affect the other.
  core::QelInt AutoServingNextTargetMsec() const override { return saved.specialItemTuning.autoServingNextTargetMsec; }
  void SetAutoServingNextTargetMsec(core::QelInt value) override {
    saved.specialItemTuning.autoServingNextTargetMsec = value;
  }
  core::QelInt AutoServingNextTargetMsecMin() const override {
    return saved.specialItemTuning.autoServingNextTargetMsecMin;
  }
  void SetAutoServingNextTargetMsecMin(core::QelInt value) override {
    saved.specialItemTuning.autoServingNextTargetMsecMin = value;
  }
  core::QelInt AutoLootBox2OpeningMaxSpeed() const override {
    return saved.specialItemTuning.autoLootBox2OpeningMaxSpeed;
  }
  void SetAutoLootBox2OpeningMaxSpeed(core::QelInt value) override {
    saved.specialItemTuning.autoLootBox2OpeningMaxSpeed = value;
  }
  core::QelInt AutoLootBox2OpeningMaxSpeedMax() const override {
    return saved.specialItemTuning.autoLootBox2OpeningMaxSpeedMax;
  }
  void SetAutoLootBox2OpeningMaxSpeedMax(core::QelInt value) override {
    saved.specialItemTuning.autoLootBox2OpeningMaxSpeedMax = value;
  }
  // The main board starts at 100 ms, which makes ten touches a second.
  core::QelInt AutoFeverTouchMsec() const override { return saved.specialItemTuning.autoFeverTouchMsec; }
  void SetAutoFeverTouchMsec(core::QelInt value) override { saved.specialItemTuning.autoFeverTouchMsec = value; }
  core::QelInt AutoFeverTouchMsecMin() const override { return saved.specialItemTuning.autoFeverTouchMsecMin; }
  void SetAutoFeverTouchMsecMin(core::QelInt value) override { saved.specialItemTuning.autoFeverTouchMsecMin = value; }
  // The serving levels are plain ints, so a default state reads 0 here instead of a mask, and a
  // new main board reads 1 for both. The setters do not compare the two ends; the caller keeps the
  // minimum at or below the maximum.
  int MinAutoServingLevel() const override { return saved.specialItemTuning.minAutoServingLevel; }
  void SetMinAutoServingLevel(int value) override { saved.specialItemTuning.minAutoServingLevel = value; }
  int MaxAutoServingLevel() const override { return saved.specialItemTuning.maxAutoServingLevel; }
  void SetMaxAutoServingLevel(int value) override { saved.specialItemTuning.maxAutoServingLevel = value; }
  core::QelLong LastDailyRewardRedeemedIndex() const override {
    return saved.dailyRewardAndQuiz.lastDailyRewardRedeemedIndex;
  }
  void SetLastDailyRewardRedeemedIndex(core::QelLong value) override {
    saved.dailyRewardAndQuiz.lastDailyRewardRedeemedIndex = value;
  }
  // Returns the separately stored value, which MainBoard() leaves unwritten. A hub that derives
  // the time from the list of ticks has to override this getter, or callers get the mask.
  core::QelLong LastDailyRewardRedeemedTicks() const override {
    return saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicks;
  }
  void SetLastDailyRewardRedeemedTicks(core::QelLong value) override {
    saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicks = value;
  }
  // In seconds, unlike the millisecond intervals above.
  core::QelInt QuizCooltimeSec() const override { return saved.dailyRewardAndQuiz.quizCooltimeSec; }
  void SetQuizCooltimeSec(core::QelInt value) override { saved.dailyRewardAndQuiz.quizCooltimeSec = value; }
  // Absent until a save or a setter supplies it. Callers that append must create the list first,
  // since dereferencing an empty optional is undefined.
  std::optional<std::vector<core::QelString>>& StashedRewardJsonList() override {
    return saved.dailyRewardAndQuiz.stashedRewardJsonList;
  }
  void SetStashedRewardJsonList(std::optional<std::vector<core::QelString>> value) override {
    saved.dailyRewardAndQuiz.stashedRewardJsonList = std::move(value);
  }
  std::optional<std::vector<core::QelLong>>& LastDailyRewardRedeemedTicksList() override {
    return saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicksList;
  }
  // Replaces the whole list; passing nullopt makes it absent again. Iterators and element
  // references taken from the earlier list must not be used afterwards.
  void SetLastDailyRewardRedeemedTicksList(std::optional<std::vector<core::QelLong>> value) override {
    saved.dailyRewardAndQuiz.lastDailyRewardRedeemedTicksList = std::move(value);
  }
  core::QelInt UserPseudoId() const override { return saved.identityAndCollections.userPseudoId; }
  void SetUserPseudoId(core::QelInt value) override { saved.identityAndCollections.userPseudoId = value; }
  core::QelInt LastConsumedServiceIndex() const override {
    return saved.identityAndCollections.lastConsumedServiceIndex;
  }
  void SetLastConsumedServiceIndex(core::QelInt value) override {
    saved.identityAndCollections.lastConsumedServiceIndex = value;
  }
  // The stored list itself, so an added costume is part of the state at once. Duplicates and order
  // are kept as the caller leaves them.
  QelIntList& PurchasedCostumeList() override { return saved.identityAndCollections.purchasedCostumeList; }
  void SetPurchasedCostumeList(QelIntList value) override {
    saved.identityAndCollections.purchasedCostumeList = std::move(value);
  }
  // Not compared with the purchased list: taking a costume out of that one leaves it enabled here
  // until it is removed here as well.
  QelIntList& EnabledCostumeList() override { return saved.identityAndCollections.enabledCostumeList; }
  void SetEnabledCostumeList(QelIntList value) override {
    saved.identityAndCollections.enabledCostumeList = std::move(value);
  }
  QelIntList& EnabledCostumeKelmoLevelList() override {
    return saved.identityAndCollections.enabledCostumeKelmoLevelList;
  }
  void SetEnabledCostumeKelmoLevelList(QelIntList value) override {
    saved.identityAndCollections.enabledCostumeKelmoLevelList = std::move(value);
  }
  // One entry per stashed item, so -2 held twice means two items of that level. LegendKelmoRules
  // erases and appends through this reference, so returning a copy would make its moves disappear.
  QelIntList& StashedLegendKelmoList() override { return saved.identityAndCollections.stashedLegendKelmoList; }
  void SetStashedLegendKelmoList(QelIntList value) override {
    saved.identityAndCollections.stashedLegendKelmoList = std::move(value);
  }
  // A set, so a level that appears again adds nothing. The unlock rule asks only whether it is
  // empty; clearing it can close the legendary features again for a player at level 23 or below.
  QelIntSet& AtLeastOnceSpawnedLegendKelmoSet() override {
    return saved.identityAndCollections.atLeastOnceSpawnedLegendKelmoSet;
  }
  void SetAtLeastOnceSpawnedLegendKelmoSet(QelIntSet value) override {
    saved.identityAndCollections.atLeastOnceSpawnedLegendKelmoSet = std::move(value);
  }
  bool NewCostumeDataFlag() const override { return saved.identityAndCollections.newCostumeDataFlag; }
  void SetNewCostumeDataFlag(bool value) override { saved.identityAndCollections.newCostumeDataFlag = value; }
  // Inside the class the bare name means this method, which is why the type is written with its
  // namespace. Null until a notice is set.
  std::shared_ptr<online::NoticeData> NoticeData() const override { return saved.identityAndCollections.noticeData; }
  void SetNoticeData(std::shared_ptr<online::NoticeData> value) override {
    saved.identityAndCollections.noticeData = std::move(value);
  }
  // Plain 32-bit words, stored without interpreting their bits. Absent and empty stay
  // distinguishable here too.
  std::optional<std::vector<int32_t>>& KelmoMutantBitfieldList() override {
    return saved.identityAndCollections.kelmoMutantBitfieldList;
  }
  void SetKelmoMutantBitfieldList(std::optional<std::vector<int32_t>> value) override {
    saved.identityAndCollections.kelmoMutantBitfieldList = std::move(value);
  }
  // The load flags start false in both a default state and a new main board. They are independent:
  // setting one does not set or clear the others.
  bool SaveFileLoaded() const override { return saved.loadState.saveFileLoaded; }
  void SetSaveFileLoaded(bool value) override { saved.loadState.saveFileLoaded = value; }
  bool LoadedAtLeastOnce() const override { return saved.loadState.loadedAtLeastOnce; }
  void SetLoadedAtLeastOnce(bool value) override { saved.loadState.loadedAtLeastOnce = value; }
  bool AdOutageGiftPending() const override { return saved.loadState.adOutageGiftPending; }
  void SetAdOutageGiftPending(bool value) override { saved.loadState.adOutageGiftPending = value; }
  // The machine and the shop use the same type but have a slot each. Putting the same pointer into
  // both would make them share one state, so give each its own object.
  std::shared_ptr<shop::LuckyDrawMachineSaveData> LuckyDrawMachineSaveData() const override {
    return saved.luckyDraw.machineSaveData;
  }
  void SetLuckyDrawMachineSaveData(std::shared_ptr<shop::LuckyDrawMachineSaveData> value) override {
    saved.luckyDraw.machineSaveData = std::move(value);
  }
  std::shared_ptr<shop::LuckyDrawMachineSaveData> LuckyDrawShopSaveData() const override {
    return saved.luckyDraw.shopSaveData;
  }
  void SetLuckyDrawShopSaveData(std::shared_ptr<shop::LuckyDrawMachineSaveData> value) override {
    saved.luckyDraw.shopSaveData = std::move(value);
  }
  core::QelLong LastFreeLuckyDrawTicketRefilledTicks() const override {
    return saved.luckyDraw.lastFreeLuckyDrawTicketRefilledTicks;
  }
  void SetLastFreeLuckyDrawTicketRefilledTicks(core::QelLong value) override {
    saved.luckyDraw.lastFreeLuckyDrawTicketRefilledTicks = value;
  }
  // The ticket counters accept any value, negative ones included. A caller that spends a ticket
  // checks the balance before it stores the lower number.
  core::QelLong FreeLuckyDrawTicket() const override { return saved.luckyDraw.freeLuckyDrawTicket; }
  void SetFreeLuckyDrawTicket(core::QelLong value) override { saved.luckyDraw.freeLuckyDrawTicket = value; }
  core::QelLong FreeLuckyDrawRefillTicket() const override { return saved.luckyDraw.freeLuckyDrawRefillTicket; }
  void SetFreeLuckyDrawRefillTicket(core::QelLong value) override { saved.luckyDraw.freeLuckyDrawRefillTicket = value; }
  core::QelLong SpawnKelmoLevelCondArg1Buff() const override { return saved.luckyDraw.spawnKelmoLevelCondArg1Buff; }
  void SetSpawnKelmoLevelCondArg1Buff(core::QelLong value) override {
    saved.luckyDraw.spawnKelmoLevelCondArg1Buff = value;
  }
  core::QelLong SpawnKelmoLevelHalfPriceTicket() const override {
    return saved.luckyDraw.spawnKelmoLevelHalfPriceTicket;
  }
  void SetSpawnKelmoLevelHalfPriceTicket(core::QelLong value) override {
    saved.luckyDraw.spawnKelmoLevelHalfPriceTicket = value;
  }
  core::QelLong FreeLuckyDrawDoubleTicket() const override { return saved.luckyDraw.freeLuckyDrawDoubleTicket; }
  void SetFreeLuckyDrawDoubleTicket(core::QelLong value) override { saved.luckyDraw.freeLuckyDrawDoubleTicket = value; }
  bool CheckLuckyDrawShopWelcomed() const override { return saved.luckyDraw.checkLuckyDrawShopWelcomed; }
  void SetCheckLuckyDrawShopWelcomed(bool value) override { saved.luckyDraw.checkLuckyDrawShopWelcomed = value; }
  // 1 on a new main board, but 0 in a default state until it is set.
  float FreeLuckyDrawTimeScale() const override { return saved.luckyDraw.freeLuckyDrawTimeScale; }
  void SetFreeLuckyDrawTimeScale(float value) override { saved.luckyDraw.freeLuckyDrawTimeScale = value; }
  // Stored without a range check, as is the roller template index; whoever uses it as an index has
  // to check it against the list at hand.
  int FreeLuckyDrawBackgroundIndex() const override { return saved.luckyDraw.freeLuckyDrawBackgroundIndex; }
  void SetFreeLuckyDrawBackgroundIndex(int value) override { saved.luckyDraw.freeLuckyDrawBackgroundIndex = value; }
  int FreeLuckyDrawRollerTemplateIndex() const override { return saved.luckyDraw.freeLuckyDrawRollerTemplateIndex; }
  void SetFreeLuckyDrawRollerTemplateIndex(int value) override {
    saved.luckyDraw.freeLuckyDrawRollerTemplateIndex = value;
  }
  bool FreeLuckyDrawEnableShake() const override { return saved.luckyDraw.freeLuckyDrawEnableShake; }
  void SetFreeLuckyDrawEnableShake(bool value) override { saved.luckyDraw.freeLuckyDrawEnableShake = value; }
  // Inserting a key that is already there changes nothing, so hiding the same tip twice is
  // harmless.
  StringSet& HideTipKeys() override { return saved.luckyDraw.hideTipKeys; }
  void SetHideTipKeys(StringSet value) override { saved.luckyDraw.hideTipKeys = std::move(value); }
  QelIntList& WhacACatStageClearLevelList() override { return saved.progress.whacACatStageClearLevelList; }
  void SetWhacACatStageClearLevelList(QelIntList value) override {
    saved.progress.whacACatStageClearLevelList = std::move(value);
  }
  // Insert through the reference reports whether the key was new, which tells a first unlock from
  // a repeated one.
  StringSet& AlreadyUnlockedPlatformAchievementSet() override {
    return saved.progress.alreadyUnlockedPlatformAchievementSet;
  }
  void SetAlreadyUnlockedPlatformAchievementSet(StringSet value) override {
    saved.progress.alreadyUnlockedPlatformAchievementSet = std::move(value);
  }
  core::QelInt PlayTimeSec() const override { return saved.progress.playTimeSec; }
  void SetPlayTimeSec(core::QelInt value) override { saved.progress.playTimeSec = value; }
  // Legendary levels are negative, so the 0 of a new main board stands for no legendary level.
  core::QelInt TargetLegendKelmoLevel() const override { return saved.progress.targetLegendKelmoLevel; }
  void SetTargetLegendKelmoLevel(core::QelInt value) override { saved.progress.targetLegendKelmoLevel = value; }
  // Look levels up with find: operator[] on the reference adds a missing key, with a value that
  // reads as the mask, and the addition becomes part of the state.
  QelIntDict& LabProgressDict() override { return saved.progress.labProgressDict; }
  void SetLabProgressDict(QelIntDict value) override { saved.progress.labProgressDict = std::move(value); }
  // The map holds shared pointers, so a copy of it still refers to the same user records; only
  // adding or removing keys is separate.
  LocalUserDataDict& LocalUserDict() override { return saved.progress.localUserDict; }
  void SetLocalUserDict(LocalUserDataDict value) override { saved.progress.localUserDict = std::move(value); }
  // The tile game's members carry shorter names in HubSavedFields::TileGame, without the game's
  // name that the interface puts in front.
  core::QelInt MahjongLastClearedStageId() const override { return saved.tileGame.lastClearedStageId; }
  void SetMahjongLastClearedStageId(core::QelInt value) override { saved.tileGame.lastClearedStageId = value; }
  std::optional<std::vector<core::QelFloat>>& MahjongClearTimeList() override { return saved.tileGame.clearTimeList; }
  void SetMahjongClearTimeList(std::optional<std::vector<core::QelFloat>> value) override {
    saved.tileGame.clearTimeList = std::move(value);
  }
  bool MahjongNextStagePurchased() const override { return saved.tileGame.nextStagePurchased; }
  void SetMahjongNextStagePurchased(bool value) override { saved.tileGame.nextStagePurchased = value; }
  // The amount and the use count are separate numbers: lowering the amount does not raise the
  // count.
  core::QelInt MahjongCoinAmount() const override { return saved.tileGame.coinAmount; }
  void SetMahjongCoinAmount(core::QelInt value) override { saved.tileGame.coinAmount = value; }
  core::QelLong LastFreeMahjongCoinRefilledTicks() const override {
    return saved.tileGame.lastFreeMahjongCoinRefilledTicks;
  }
  void SetLastFreeMahjongCoinRefilledTicks(core::QelLong value) override {
    saved.tileGame.lastFreeMahjongCoinRefilledTicks = value;
  }
  bool MahjongSlowMode() const override { return saved.tileGame.slowMode; }
  void SetMahjongSlowMode(bool value) override { saved.tileGame.slowMode = value; }
  core::QelInt MahjongCoinUseCount() const override { return saved.tileGame.coinUseCount; }
  void SetMahjongCoinUseCount(core::QelInt value) override { saved.tileGame.coinUseCount = value; }
  bool MahjongLastStageFailed() const override { return saved.tileGame.lastStageFailed; }
  void SetMahjongLastStageFailed(bool value) override { saved.tileGame.lastStageFailed = value; }

 protected:
  // Protected so that an overriding getter or setter can still reach the stored value. Writing
  // here directly bypasses any setter a subclass has overridden, along with the extra work it
  // does.
  HubSavedFields saved;
};

}  // namespace board
