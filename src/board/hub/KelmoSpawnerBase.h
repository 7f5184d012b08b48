/*
 * Gives inert answers to the hub interface, so that a scene can be built by overriding just the
 * calls it needs. Data takes one short path: a setter writes a protected field and the matching
 * getter hands it back, with no signal, clamping or cross-check between fields. Commands such as
 * spawning, paying in or opening a popup leave those fields alone, so a query after a command
 * answers as it did before. The three Kelmo list queries share one empty set, while several
 * dictionary getters expose their fields by reference. No method relies on another having run
 * first.
 */
#pragma once

#include <QList>

#include "board/hub/HubSavedState.h"
#include "board/pool/KelmoOrderedSet.h"
#include "engine/Component.h"

namespace board {

// The hub of a scene without the main board (the contest, the tile game): what shared code finds
// there until the scene says otherwise. Every property with a setter is a plain stored value that
// starts at its type's default (a masked value reads as its mask) and is never saved; a property
// without one reads as empty, 0 or false. A command does nothing and a query answers "nothing".
// A side scene derives from it and overrides what its own rules give.
class KelmoSpawnerBase : public engine::Component, public HubSavedState {
  Q_OBJECT

 public:
  // engine::Component has to stay first in the base list, because Qt's moc expects the
  // QObject-derived base there. The explicit keyword stops a bare QObject pointer from turning
  // into a hub by implicit conversion.
  explicit KelmoSpawnerBase(QObject* parent = nullptr);

  // Getters of the options that the interface only sets.
  bool FastAutoMergerOnlyMode() const { return fastAutoMergerOnlyMode; }
  bool HideSpawnEffect() const { return hideSpawnEffect; }
  bool HideScreenshotButton() const { return hideScreenshotButton; }
  bool LuckyDrawSlow() const { return luckyDrawSlow; }
  bool IsBigPopupClosingTargeted() const { return isBigPopupClosingTargeted; }

  // An exception to the false-by-default rule: the hub reports its owner as valid, so code that
  // tests this before using the hub goes ahead.
  bool OwnerGameObjectValid() const override { return true; }
  QQuickItem* MainCamera() const override { return nullptr; }

  // --- wallet ---
  core::UInt128 Rice() const override { return rice; }
  // A stored number with no link to Rice(). After SetRice(100) and SetPendingRice(30),
  // ApplyPendingRice() moves nothing: the two still read 100 and 30.
  core::UInt128 PendingRice() const override { return pendingRice; }
  // The total and its free and paid parts are all fixed at zero, so they agree with each other. A
  // scene that overrides one of them has to override the others to keep that so.
  core::UInt128 Gem() const override { return {}; }
  core::UInt128 FreeGem() const override { return {}; }
  core::UInt128 PaidGem() const override { return {}; }
  core::UInt128 PendingFreeGem() const override { return pendingFreeGem; }
  void SetPendingFreeGem(core::UInt128 value) override { pendingFreeGem = value; }
  shell::ScaleToOne* GemScaler() const override { return nullptr; }
  QQuickItem* AnimatedIncrementParent() const override { return nullptr; }
  void RefreshRiceText() override {}
  void RefreshGemText() override {}
  void AddFreeGem(core::UInt128) override {}
  void AddPaidGem(core::UInt128) override {}
  void SubtractGem(core::UInt128) override {}
  void SetGemZero() override {}
  void AddPendingRice(core::UInt128) override {}
  void ApplyPendingRice() override {}
  void AddPendingFreeGem(core::UInt128) override {}
  void ApplyPendingFreeGem() override {}
  void SetRice(core::UInt128 value) override { rice = value; }
  void SetPendingRice(core::UInt128 value) override { pendingRice = value; }
  // Adding and subtracting skip the stored balance; in this class SetRice() is the method that
  // changes it. With rice at 100, AddRiceSafe(5) leaves 100.
  void AddRiceSafe(core::UInt128) override {}
  void SubtractRice(core::UInt128) override {}
  void IncreaseRiceAnimated(core::UInt128, QQuickItem*, online::KelmoLogEntry::Type, int) override {}
  void IncreaseGemAnimated(int64_t, QQuickItem*, online::KelmoLogEntry::Type, int) override {}
  int GatherRiceIntervalSec() const override { return 0; }
  core::UInt128 RiceGatheringAmountPerSec() const override { return {}; }
  core::UInt128 TotalRiceGatheringAmountPerSec() const override { return {}; }
  int64_t RiceGatheringAmountPerSecInMillionsClampedLong() const override { return 0; }
  core::QelLong KelmoGatherRiceUpgradePortionMultiplier() const override {
    return kelmoGatherRiceUpgradePortionMultiplier;
  }
  void SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong value) override {
    kelmoGatherRiceUpgradePortionMultiplier = value;
  }
  core::QelLong KelmoOrderRewardGemMultiplier() const override { return kelmoOrderRewardGemMultiplier; }
  void SetKelmoOrderRewardGemMultiplier(core::QelLong value) override { kelmoOrderRewardGemMultiplier = value; }
  core::QelLong FreeLuckyDrawGemMultiplier() const override { return freeLuckyDrawGemMultiplier; }
  void SetFreeLuckyDrawGemMultiplier(core::QelLong value) override { freeLuckyDrawGemMultiplier = value; }
  // Starts at 0, not 1, so a caller that multiplies by it before a scene sets it gets 0. The begin
  // and end times below are stored apart from it, and neither their order nor the current time is
  // checked here.
  int EventRiceRateRatio() const override { return eventRiceRateRatio; }
  void SetEventRiceRateRatio(int value) override { eventRiceRateRatio = value; }
  core::DateTime EventRiceRateRatioEnd() const override { return eventRiceRateRatioEnd; }
  void SetEventRiceRateRatioEnd(core::DateTime value) override { eventRiceRateRatioEnd = value; }
  core::DateTime EventRiceRateRatioBegin() const override { return eventRiceRateRatioBegin; }
  void SetEventRiceRateRatioBegin(core::DateTime value) override { eventRiceRateRatioBegin = value; }
  int CoreEfficiencyKelmoLevel() const override { return 0; }
  core::UInt128 CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo() override { return {}; }
  // Hands out the field itself, so writes through the reference last as long as the hub does.
  // GetKelmoMaxAge() doesn't read this array: it answers 0 even for a level whose entry was just
  // written.
  KelmoMaxAgeArray& KelmoMaxAge() override { return kelmoMaxAge; }
  QelIntDict& KelmoUpgradeCount() override { return kelmoUpgradeCount; }
  // Takes the dictionary by value and moves it in, so a caller passing a temporary avoids a copy.
  // The old content is replaced, not merged, and references from KelmoUpgradeCount() see the new
  // content.
  void SetKelmoUpgradeCount(QelIntDict value) override { kelmoUpgradeCount = std::move(value); }
  int FullyUpgradedKelmoCount() override { return 0; }
  void UpdateKelmoAge(int, int) override {}
  int GetKelmoMaxAge(int) override { return 0; }
  void UpgradeKelmo(int) override {}
  int GetKelmoUpgradeCount(int) override { return 0; }
  // Agrees with the remaining count of 0 and the empty UpgradeKelmo(): no level is ever offered
  // for an upgrade. Overriding this alone would offer an upgrade that then does nothing.
  bool CanKelmoUpgrade(int) override { return false; }
  int GetKelmoUpgradeRemainCount(int) override { return 0; }

  // --- production lines ---
  board::GatherButtonGroup* GatherButtonGroup() const override { return nullptr; }
  bool GatherButtonGuideArrowEnabled() override { return false; }
  void SetFastAutoMergerOnlyMode(bool value) override { fastAutoMergerOnlyMode = value; }
  bool LowLevelKelmoRemoval() const override { return lowLevelKelmoRemoval; }
  void SetLowLevelKelmoRemoval(bool value) override { lowLevelKelmoRemoval = value; }
  int64_t SpawnInstanceLimitPerFrame() const override { return 0; }
  // Stored for whoever reads the dictionary directly. The spawn-at-once queries below don't look
  // in it and stay at 0 whatever it holds.
  QelIntToQelLongDict& CustomSpawnAtOnceDict() override { return customSpawnAtOnceDict; }
  void SetCustomSpawnAtOnceDict(QelIntToQelLongDict value) override { customSpawnAtOnceDict = std::move(value); }
  bool IsGatherButtonAtLeastCoreCount(int) override { return false; }
  // From here on, the per-button setters drop their value and the getters answer a constant.
  // SetGatherButtonGatherStored(2, 50) followed by this call with 2 gives 0. The index isn't used,
  // so a negative or too large one is harmless in this class.
  int64_t GetGatherButtonGatherStored(int) override { return 0; }
  void SetGatherButtonGatherStored(int, int64_t) override {}
  int64_t GetGatherButtonMaxGatherStored(int) override { return 0; }
  void SetGatherButtonMaxGatherStored(int, int64_t) override {}
  int64_t GetGatherButtonGatherRefillRemainUsec(int) override { return 0; }
  void SetGatherButtonGatherRefillRemainUsec(int, int64_t) override {}
  int64_t GetGatherButtonGatherRefillUsec(int) override { return 0; }
  void SetGatherButtonGatherRefillUsec(int, int64_t) override {}
  int64_t GetGatherButtonSpawnAtOnceCount(int) override { return 0; }
  void SetGatherButtonSpawnAtOnceCount(int, int64_t) override {}
  int GetGatherButtonSpawnKelmoLevel(int) override { return 0; }
  void SetGatherButtonSpawnKelmoLevel(int, int) override {}
  bool GetGatherButtonIsPowerDown(int) override { return false; }
  void SetGatherButtonIsPowerDown(int, bool) override {}
  int64_t GetEffectiveSpawnAtOnceCount(int) override { return 0; }
  void UpdateSpawnKelmoImage(int, int) override {}
  void UpdateAllGatherRefillUsec(int64_t) override {}
  void SetCoreCount(int) override {}
  void ProcessFirstTimeCoreIndex(int64_t, int) override {}
  void CollectSpawnNewKelmo(GatherButton*, bool, KelmoSpawnPlanSpan) override {}
  // Returns false without reading the plan, just as CollectSpawnNewKelmo() leaves the plan span it
  // is given untouched.
  bool SpawnNewKelmoBatch(KelmoSpawnPlanSpan) override { return false; }

  // --- the board ---
  int LastKelmoLevel() const override { return 0; }
  bool IsLuckyDrawUnlocked() const override { return false; }
  // A plain number, not the size of a list: SpawnKelmo() and DespawnKelmo() don't move it, so a
  // scene that wants a live count has to keep it up itself.
  int SpawnCount() const override { return spawnCount; }
  void SetSpawnCount(int value) override { spawnCount = value; }
  int64_t MaxSpawnCount() const override { return maxSpawnCount; }
  void SetMaxSpawnCount(int64_t value) override { maxSpawnCount = value; }
  shell::ScaleToOne* SpawnCapacityScaler() const override { return nullptr; }
  bool CanSpawnKelmo(bool) override { return false; }
  // Not worked out from the two stored numbers. With a maximum of 10 and a count of 3 this still
  // answers 0, not 7, which matches CanSpawnKelmo() refusing.
  int64_t CanSpawnKelmoCount() override { return 0; }
  void ShowCannotSpawnKelmoByCapacityWarning(bool) override {}
  // No object is made, so callers get null and have to test for it before using the result.
  Kelmo* SpawnKelmo(int, KelmoSpawnType, int, int, bool) override { return nullptr; }
  Kelmo* SpawnKelmoAtLocalPos(int, KelmoSpawnType, QVector3D, int, int, bool, bool) override { return nullptr; }
  void DespawnKelmo(Kelmo*, bool, bool) override {}
  void CheckNewLevelKelmo(int, bool) override {}
  void EnableKelmoTopping(int, bool) override {}
  // Returns a reference, so the empty set has to be a member; a local one would be gone by the
  // time the caller read it.
  const KelmoOrderedSet& GetKelmoList() override { return noKelmo; }
  const KelmoOrderedSet& GetOrderedKelmoList() override { return noKelmo; }
  const KelmoOrderedSet& GetKelmoListByLevel(int) override { return noKelmo; }
  int64_t LastKelmoPoolerStateCounter() const override { return 0; }
  void FlushInactiveKelmoPool() override {}
  void ReturnAllToPool() override {}
  // The caller's dictionary is left as it was, not cleared, so entries from an earlier use remain
  // in it.
  void UpdateKelmoLevelSlotDict(int, LevelSlotDict&) override {}
  Kelmo* ActivatedPotKelmo() const override { return nullptr; }
  void SetSkipAutoMerger(int, bool) override {}
  void SetSkipManualMerge(int, bool) override {}
  bool GetSkipAutoMerger(int) override { return false; }
  bool GetSkipManualMerge(int) override { return false; }
  // Loaded flags are dropped: after a load, GetSkipAutoMerger() still says false and
  // GetSkipAutoMergerDict() returns a fresh empty dictionary. The manual merge calls follow the
  // same pattern.
  void LoadSkipAutoMergerDict(const LevelFlagDict&) override {}
  LevelFlagDict GetSkipAutoMergerDict() override { return {}; }
  void LoadSkipManualMergeDict(const LevelFlagDict&) override {}
  LevelFlagDict GetSkipManualMergeDict() override { return {}; }
  int KelmoMergeCooltimeTotalMsec() const override { return kelmoMergeCooltimeTotalMsec; }
  void SetKelmoMergeCooltimeTotalMsec(int value) override { kelmoMergeCooltimeTotalMsec = value; }
  int AutoMergerMoveSpeed() const override { return autoMergerMoveSpeed; }
  void SetAutoMergerMoveSpeed(int value) override { autoMergerMoveSpeed = value; }
  bool DisableUpdateTalk() const override { return false; }
  bool DisableUpdateRoam() const override { return disableUpdateRoam; }
  void SetDisableUpdateRoam(bool value) override { disableUpdateRoam = value; }
  bool DisableUpdateGatherRice() const override { return false; }
  bool DisableUpdateIncreaseAge() const override { return false; }
  bool DisableGatherRiceAnim() const override { return false; }
  bool DisableKelmoOrder() const override { return false; }
  void SetHideSpawnEffect(bool value) override { hideSpawnEffect = value; }
  // Both layers are 0, so the layer number can't tell a spawned Kelmo from a despawned one here.
  int SpawnedKelmoLayer() const override { return 0; }
  int DespawnedKelmoLayer() const override { return 0; }
  // This flag and the three after it change only when a setter is called or a derived class writes
  // the field. Spawning doesn't raise them and nothing here lowers them again.
  bool AutoFeverTouchKelmoSpawned() const override { return autoFeverTouchKelmoSpawned; }
  void SetAutoFeverTouchKelmoSpawned(bool value) override { autoFeverTouchKelmoSpawned = value; }
  bool AutoFeverTouchKelmo2Spawned() const override { return autoFeverTouchKelmo2Spawned; }
  void SetAutoFeverTouchKelmo2Spawned(bool value) override { autoFeverTouchKelmo2Spawned = value; }
  bool FeverFastStartKelmoSpawned() const override { return feverFastStartKelmoSpawned; }
  void SetFeverFastStartKelmoSpawned(bool value) override { feverFastStartKelmoSpawned = value; }
  bool AutoFeverStopKelmoSpawned() const override { return autoFeverStopKelmoSpawned; }
  void SetAutoFeverStopKelmoSpawned(bool value) override { autoFeverStopKelmoSpawned = value; }
  std::vector<IPlatedReward*> GetPlatedRewardList() override { return {}; }
  void SpawnPlatedKelmo(int) override {}
  void SpawnPlatedRice(core::UInt128) override {}
  void SpawnPlatedGem(core::UInt128) override {}
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128) override {}
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128) override {}
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128) override {}
  QQuickItem* SpawnRect() const override { return nullptr; }
  ISpecialFeaturesGroup* SpecialFeatureGroup() const override { return nullptr; }
  IOrderPlateRect* OrderPlateRect() const override { return nullptr; }
  QQmlComponent* KelmoLevel1ParticlePrefab() const override { return nullptr; }
  QQuickItem* UserEmergency() const override { return nullptr; }

  // --- popups, badges and side services ---
  INewKelmoPopup* NewKelmoPopup() const override { return nullptr; }
  void OpenNewKelmoPopup(int, bool, int, progression::CostumeEntry*, progression::LegendKelmoEntry*,
                         progression::KelmoBookEntry*) override {}
  // Stays false even after OpenBigPopup(), since that call records nothing. A scene with real
  // popups has to override the open, close and query calls together.
  bool IsBigPopupOpened() const override { return false; }
  bool IsAnyPopupOpen() const override { return false; }
  void SetIsBigPopupClosingTargeted(bool value) override { isBigPopupClosingTargeted = value; }
  void OpenBigPopup(QQuickItem*) override {}
  void CloseBigPopup(QQuickItem*) override {}
  void CloseAllPopups() override {}
  void UpdateDailyRewardAllButtonStates() override {}
  void UpdateDailyRewardPopup() override {}
  // Two overloads share this name. A derived class that overrides just one hides the other for
  // calls made on the derived type, unless it adds a using declaration.
  void OpenLabEnterConfirmPopup(const core::LegendKelmoData&) override {}
  void OpenLabEnterConfirmPopup(const core::LabRewardData&) override {}
  // The action is destroyed without being run, so nothing may wait for its effect.
  void AddActionAtStart(core::ActionQueueContext::Action) override {}
  QList<QQuickItem*> CriticalErrorHiddenCanvasList() const override { return {}; }
  QQuickItem* AchievementNewImage() const override { return nullptr; }
  bool ShowNoMerge() const override { return showNoMerge; }
  void SetShowNoMerge(bool value) override { showNoMerge = value; }
  bool RewardVideoNewImage() const override { return rewardVideoNewImage; }
  void SetRewardVideoNewImage(bool value) override { rewardVideoNewImage = value; }
  void SetHideScreenshotButton(bool value) override { hideScreenshotButton = value; }
  void SetLuckyDrawSlow(bool value) override { luckyDrawSlow = value; }
  void UpdateLastTouchTime() override {}
  void ShareScreenshot() override {}
  void UnlockPlatformAchievement(std::string_view, int64_t) override {}
  bool SetMutantBitfield(int, int) override { return false; }
  int GetMutantRevealCount(int) override { return 0; }
  void UpdateCompletedMutantResearchLeaderboard() override {}

  // --- cooldowns ---
  void UpdateShopProductCooltimeTick(int) override {}
  void UpdateQuizCooltime(int64_t) override {}
  void NotifyShopProduct(core::QelInt, IShopProductEntry*) override {}
  void RegisterShopProductCooltime(core::QelInt, core::QelInt, IShopProductEntry*) override {}
  // An empty optional means no cooldown is known, which a caller can tell apart from a cooldown of
  // 0. The stored dictionary isn't consulted: even with an entry 5 to 60 in it, asking for 5 gives
  // an empty optional.
  std::optional<core::QelInt> TryGetShopProductCooltime(core::QelInt) override { return std::nullopt; }
  QelIntDict& GetShopProductCooltimeDict() override { return shopProductCooltimeDict; }
  void SetShopProductCooltimeDict(QelIntDict dict) override { shopProductCooltimeDict = std::move(dict); }
  void UpdateLootBoxCooltimeUsec(int64_t) override {}
  void UpdateLootBox2CooltimeUsec(int64_t) override {}
  void UpdateAutoMergerCooltimeUsec(int64_t) override {}

 protected:
  // --- stored values, by topic ---
  core::UInt128 rice;
  // Derived classes can write these fields directly, which bypasses any setter that has been
  // overridden.
  core::UInt128 pendingRice;
  core::UInt128 pendingFreeGem;
  core::QelLong kelmoGatherRiceUpgradePortionMultiplier;
  core::QelLong kelmoOrderRewardGemMultiplier;
  core::QelLong freeLuckyDrawGemMultiplier;
  // Built-in types need the explicit 0, since a member without an initialiser would hold an
  // indeterminate value. The class types around it rely on their own default constructors.
  int eventRiceRateRatio = 0;
  core::DateTime eventRiceRateRatioEnd;
  core::DateTime eventRiceRateRatioBegin;
  // The braces value-initialise the array, so plain elements start at zero.
  KelmoMaxAgeArray kelmoMaxAge{};
  QelIntDict kelmoUpgradeCount;

  bool fastAutoMergerOnlyMode = false;
  bool lowLevelKelmoRemoval = false;
  QelIntToQelLongDict customSpawnAtOnceDict;

  int spawnCount = 0;
  int64_t maxSpawnCount = 0;
  int kelmoMergeCooltimeTotalMsec = 0;
  int autoMergerMoveSpeed = 0;
  bool disableUpdateRoam = false;
  bool hideSpawnEffect = false;
  bool autoFeverTouchKelmoSpawned = false;
  bool autoFeverTouchKelmo2Spawned = false;
  bool feverFastStartKelmoSpawned = false;
  bool autoFeverStopKelmoSpawned = false;
  // Has to stay empty. It backs all three list getters, so one element inserted here by a derived
  // class would show up in the full, the ordered and each per-level list at once.
  KelmoOrderedSet noKelmo;

  bool isBigPopupClosingTargeted = false;
  bool showNoMerge = false;
  bool rewardVideoNewImage = false;
  bool hideScreenshotButton = false;
  bool luckyDrawSlow = false;

  // Reached through its getter and setter alone in this class; the register, notify and tick calls
  // leave it unchanged.
  QelIntDict shopProductCooltimeDict;
};

}  // namespace board
