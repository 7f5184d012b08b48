#pragma once

#include <functional>
#include <optional>
#include <span>

#include <QPointer>
#include <QQmlComponent>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QString>

#include "board/features/IDailyRewardPopup.h"
#include "board/features/IFeverManager.h"
#include "board/features/ILabPopupUtil.h"
#include "board/features/ILuckyDrawButton.h"
#include "board/features/INetworkTime.h"
#include "board/features/INewKelmoPopup.h"
#include "board/features/IOrderPlateRect.h"
#include "board/features/ISaveLoadManager.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/hub/HubItems.h"
#include "board/hub/HubLines.h"
#include "board/hub/HubPopups.h"
#include "board/hub/HubSavedState.h"
#include "board/hub/HubTimers.h"
#include "board/hub/HubWallet.h"
#include "board/hub/InterfaceRef.h"
#include "board/lines/GatherButtonGroup.h"
#include "board/notification/PlatformLocalNotification.h"
#include "core/masked/Masked.h"
#include "core/tables/ShopProductData.h"
#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "platform/support/PlatformScreenshot.h"
#include "shell/atlas/SpriteAtlas.h"
#include "shell/behaviours/OutlineBlinker.h"
#include "shell/behaviours/ScaleToOne.h"
#include "shell/popup/Subcanvas.h"
#include "shell/skin/PostprocessingBlur.h"

namespace board {

class KelmoSpawnerBase;

// The hub of the main board scene: it holds the board's state (in one small collaborator per topic)
// and offers it to the rest of the game through IKelmoSpawner. Its QML declaration wires the parts of
// the scene it reaches, and binds the capacity counter and its guides to it.
//
// The operations are grouped by topic; each group's bodies live in their own file:
//   KelmoSpawner.cpp           the hub's own members, capacity counter, publishing
//   KelmoSpawnerLifecycle.cpp  start-up, frame steps, pause and quit, shop and quiz cooldowns
//   KelmoSpawnerServices.cpp   popup registry, badges, start-up dialogs, side services, plated rewards
//   KelmoSpawnerLines.cpp      production lines
//   KelmoSpawnerSpawning.cpp   spawn plans, spawning and despawning, capacity, merge switches
//   KelmoSpawnerPool.cpp       the board's items from the pool
//   KelmoSpawnerWallet.cpp     rice, gems, income and the per-level records
// An operation whose feature is not on the board yet does what a board without that feature does:
// a command has no effect, a query answers from the hub's state or with "nothing".
class KelmoSpawner : public engine::Component, public HubSavedState {
  Q_OBJECT
  // The parts of the scene the hub reaches.
  Q_PROPERTY(QQuickItem* spawnRect MEMBER spawnRect)
  Q_PROPERTY(shell::ScaleToOne* spawnCapacityScaler MEMBER spawnCapacityScaler)
  Q_PROPERTY(shell::OutlineBlinker* maxSpawnCountBlinker MEMBER maxSpawnCountBlinker)
  Q_PROPERTY(shell::ScaleToOne* gemScaler MEMBER gemScaler)
  Q_PROPERTY(shell::ScaleToOne* riceScaler MEMBER riceScaler)
  Q_PROPERTY(QQuickItem* animatedIncrementParent MEMBER animatedIncrementParent)
  Q_PROPERTY(QQuickItem* riceImage MEMBER riceImage)
  Q_PROPERTY(QQuickItem* gemImage MEMBER gemImage)
  Q_PROPERTY(QQuickItem* achievementNewImage MEMBER achievementNewImage)
  Q_PROPERTY(QQuickItem* bookNewImage MEMBER bookNewImage)
  Q_PROPERTY(QQuickItem* shopNewImage MEMBER shopNewImage)
  Q_PROPERTY(QQuickItem* gemShopTabNewImage MEMBER gemShopTabNewImage)
  Q_PROPERTY(QQuickItem* screenshotButton MEMBER screenshotButton)
  Q_PROPERTY(shell::PostprocessingBlur* postprocessingBlur MEMBER postprocessingBlur)
  Q_PROPERTY(platform::PlatformScreenshot* platformScreenshot MEMBER platformScreenshot)
  Q_PROPERTY(QQuickItem* userEmergency MEMBER userEmergency)
  Q_PROPERTY(QQuickItem* mainCamera MEMBER mainCamera)
  Q_PROPERTY(QQmlComponent* kelmoLevel1ParticlePrefab MEMBER kelmoLevel1ParticlePrefab)
  Q_PROPERTY(QQmlListProperty<QQuickItem> criticalErrorHiddenCanvasList READ CriticalErrorHiddenCanvasListProperty)
  Q_PROPERTY(QObject* newKelmoPopup READ NewKelmoPopupObject WRITE SetNewKelmoPopupObject)
  // The daily-reward popup, told when a reward was taken.
  Q_PROPERTY(QObject* dailyRewardPopup READ DailyRewardPopupObject WRITE SetDailyRewardPopupObject)
  Q_PROPERTY(QObject* labPopupUtil READ LabPopupUtilObject WRITE SetLabPopupUtilObject)
  // The board's lucky-draw button, shown past item level 7.
  Q_PROPERTY(QObject* luckyDrawButton READ LuckyDrawButtonObject WRITE SetLuckyDrawButtonObject)
  // The scene's small popups, which keep automatic spawning waiting while one is open.
  Q_PROPERTY(QQmlListProperty<shell::Subcanvas> smallPopupSubcanvasList READ SmallPopupSubcanvasListProperty)
  Q_PROPERTY(QObject* specialFeatureGroup READ SpecialFeatureGroupObject WRITE SetSpecialFeatureGroupObject)
  Q_PROPERTY(QObject* orderPlateRect READ OrderPlateRectObject WRITE SetOrderPlateRectObject)
  // The plated-reward area beside the board and the plate made under it for each reward.
  Q_PROPERTY(QQuickItem* platedRewardRect MEMBER platedRewardRect)
  Q_PROPERTY(QQmlComponent* platedRewardPrefab MEMBER platedRewardPrefab)
  Q_PROPERTY(QObject* networkTime READ NetworkTimeObject WRITE SetNetworkTimeObject)
  Q_PROPERTY(QObject* saveLoadManager READ SaveLoadManagerObject WRITE SetSaveLoadManagerObject)
  Q_PROPERTY(board::PlatformLocalNotification* platformLocalNotification MEMBER platformLocalNotification)
  // The three layouts of production-line buttons.
  Q_PROPERTY(board::GatherButtonGroup* gatherButtonSingleCoreGroup READ GatherButtonSingleCoreGroup WRITE
                 SetGatherButtonSingleCoreGroup)
  Q_PROPERTY(board::GatherButtonGroup* gatherButtonTripleCoreGroup READ GatherButtonTripleCoreGroup WRITE
                 SetGatherButtonTripleCoreGroup)
  Q_PROPERTY(board::GatherButtonGroup* gatherButtonDecaCoreGroup READ GatherButtonDecaCoreGroup WRITE
                 SetGatherButtonDecaCoreGroup)
  Q_PROPERTY(QObject* kelmoPooler READ KelmoPoolerObject WRITE SetKelmoPoolerObject)
  // Board-wide switches of the items, set in the scene.
  Q_PROPERTY(bool disableUpdateTalk MEMBER disableUpdateTalk)
  Q_PROPERTY(bool disableUpdateGatherRice MEMBER disableUpdateGatherRice)
  Q_PROPERTY(bool disableUpdateIncreaseAge MEMBER disableUpdateIncreaseAge)
  Q_PROPERTY(bool disableGatherRiceAnim MEMBER disableGatherRiceAnim)
  Q_PROPERTY(bool disableKelmoOrder MEMBER disableKelmoOrder)
  // What the capacity counter and its guides show.
  Q_PROPERTY(QString spawnCountText READ SpawnCountText NOTIFY spawnCountTextChanged)
  Q_PROPERTY(bool maxSpawnCountGuideArrowEnabled READ MaxSpawnCountGuideArrowEnabled NOTIFY guidesChanged)
  Q_PROPERTY(bool kelmoMergeGuideEnabled READ KelmoMergeGuideEnabled NOTIFY guidesChanged)
  // What the rice and gem counters show.
  Q_PROPERTY(QString riceText READ RiceText NOTIFY riceTextChanged)
  Q_PROPERTY(QString gemText READ GemText NOTIFY gemTextChanged)
  Q_PROPERTY(QString riceRateText READ RiceRateText NOTIFY riceRateTextChanged)
  Q_PROPERTY(QString bonusRiceRateText READ BonusRiceRateText NOTIFY riceRateTextChanged)
  Q_PROPERTY(QString eventRiceRateRatioText READ EventRiceRateRatioText NOTIFY riceRateTextChanged)
  Q_PROPERTY(bool eventRiceRateRatioVisible READ EventRiceRateRatioVisible NOTIFY riceRateTextChanged)

 public:
  // A timed machine whose cooldown is this is switched off.
  static constexpr int COOLTIME_DISABLED = 999'999'999;
  static constexpr int MAX_CORE_COUNT = 10;
  static constexpr int UpdateCoreEfficiencyIntervalSec = 3;
  static constexpr int64_t spawnInstanceLimitPerFrame = 512;
  static inline const core::QelInt gatherRiceIntervalSec = 3;
  // Render layers of items on the board and of pooled items.
  static constexpr int kSpawnedKelmoLayer = 1;
  static constexpr int kDespawnedKelmoLayer = 2;

  // The hub of the current scene; the scene registry sets it.
  static inline engine::Published<IKelmoSpawner> Instance;
  // The registry's choice: the main board wins over the contest, which wins over the tile game.
  // Whether a rewarded-video product has nothing more to give now, whatever its cooldown (the shop's
  // rule, which the shop library tells the board); without it only cooldowns keep a video from the badge.
  static inline std::function<bool(const core::ShopProductData&)> rewardVideoProductExhausted;

  static void PublishFirstPresent(KelmoSpawner* kelmoSpawner, KelmoSpawnerBase* contestKelmoSpawner,
                                  KelmoSpawnerBase* mahjongKelmoSpawner);

  explicit KelmoSpawner(QObject* parent = nullptr);

  // --- scene wiring ---
  QPointer<QQuickItem> spawnRect;
  QPointer<shell::ScaleToOne> spawnCapacityScaler;
  QPointer<shell::OutlineBlinker> maxSpawnCountBlinker;
  QPointer<shell::ScaleToOne> gemScaler;
  QPointer<shell::ScaleToOne> riceScaler;
  QPointer<QQuickItem> animatedIncrementParent;
  // The counters' icons, where flying rewards land.
  QPointer<QQuickItem> riceImage;
  QPointer<QQuickItem> gemImage;
  QPointer<QQuickItem> achievementNewImage;
  // The 'new' badge of the book button: a new level brought a costume.
  QPointer<QQuickItem> bookNewImage;
  // The 'new' badges of the shop button and of the shop's gem tab: a free product is ready.
  QPointer<QQuickItem> shopNewImage;
  QPointer<QQuickItem> gemShopTabNewImage;
  // The button that hides the interface for a picture of the board; the settings can hide it.
  QPointer<QQuickItem> screenshotButton;
  // The idle blur, told of touches the board hears of (a video that has just ended, say).
  QPointer<shell::PostprocessingBlur> postprocessingBlur;
  // Takes the picture that the item popup's share button hands on.
  QPointer<platform::PlatformScreenshot> platformScreenshot;
  QPointer<QQuickItem> userEmergency;
  QPointer<QQuickItem> mainCamera;
  QPointer<QQmlComponent> kelmoLevel1ParticlePrefab;
  QList<QQuickItem*> criticalErrorHiddenCanvasList;
  QList<QPointer<shell::Subcanvas>> smallPopupSubcanvasList;
  InterfaceRef<INewKelmoPopup> newKelmoPopup;
  InterfaceRef<IDailyRewardPopup> dailyRewardPopup;
  InterfaceRef<ILabPopupUtil> labPopupUtil;
  InterfaceRef<ILuckyDrawButton> luckyDrawButton;
  InterfaceRef<ISpecialFeaturesGroup> specialFeatureGroup;
  InterfaceRef<IOrderPlateRect> orderPlateRect;
  QPointer<QQuickItem> platedRewardRect;
  QPointer<QQmlComponent> platedRewardPrefab;
  InterfaceRef<INetworkTime> networkTime;
  InterfaceRef<ISaveLoadManager> saveLoadManager;
  // Schedules the daily reminder on pause and takes it back on resume.
  QPointer<PlatformLocalNotification> platformLocalNotification;
  bool disableUpdateTalk = false;
  bool disableUpdateGatherRice = false;
  bool disableUpdateIncreaseAge = false;
  bool disableGatherRiceAnim = false;
  bool disableKelmoOrder = false;

  // --- the hub's own members (KelmoSpawner.cpp) ---
  bool OwnerGameObjectValid() const override { return true; }
  QQuickItem* MainCamera() const override { return mainCamera; }
  core::QelLong LastDailyRewardRedeemedIndex() const override;
  void SetLastDailyRewardRedeemedIndex(core::QelLong value) override;
  core::QelLong LastDailyRewardRedeemedTicks() const override;
  void SetLastDailyRewardRedeemedTicks(core::QelLong value) override;
  // The capacity counter "{SpawnCount}/{MaxSpawnCount}", the capacity guide arrow (at the starting
  // capacity of 3, on a full board where no pair can merge) and the merge guide (off).
  void UpdateSpawnCountText();
  // Raises the highest level reached and refreshes the buttons it unlocks.
  void SetLastKelmoLevel(int level);
  // Two items the player could merge now, for the merge guide to point at; empty without a pair.
  Q_INVOKABLE QList<QQuickItem*> MergeGuidePair() const;
  // Getters of the options that the interface only sets.
  bool FastAutoMergerOnlyMode() const { return lines.fastAutoMergerOnlyMode; }
  bool HideSpawnEffect() const { return items.hideSpawnEffect; }
  bool HideScreenshotButton() const { return popups.hideScreenshotButton; }
  bool LuckyDrawSlow() const { return popups.luckyDrawSlow; }
  bool IsBigPopupClosingTargeted() const { return popups.isBigPopupClosingTargeted; }

  // --- the board ---
  int LastKelmoLevel() const override { return items.lastKelmoLevel; }
  bool IsLuckyDrawUnlocked() const override { return LastKelmoLevel() > 7; }
  int SpawnCount() const override { return items.spawnCount; }
  void SetSpawnCount(int value) override;
  int64_t MaxSpawnCount() const override { return items.maxSpawnCount; }
  void SetMaxSpawnCount(int64_t value) override;
  shell::ScaleToOne* SpawnCapacityScaler() const override { return spawnCapacityScaler; }
  QQuickItem* SpawnRect() const override { return spawnRect; }
  ISpecialFeaturesGroup* SpecialFeatureGroup() const override { return specialFeatureGroup.Get(); }
  IOrderPlateRect* OrderPlateRect() const override { return orderPlateRect.Get(); }
  QQmlComponent* KelmoLevel1ParticlePrefab() const override { return kelmoLevel1ParticlePrefab; }
  QQuickItem* UserEmergency() const override { return userEmergency; }
  int KelmoMergeCooltimeTotalMsec() const override { return items.kelmoMergeCooltimeTotalMsec; }
  void SetKelmoMergeCooltimeTotalMsec(int value) override { items.kelmoMergeCooltimeTotalMsec = value; }
  int AutoMergerMoveSpeed() const override { return items.autoMergerMoveSpeed; }
  void SetAutoMergerMoveSpeed(int value) override { items.autoMergerMoveSpeed = value; }
  bool DisableUpdateTalk() const override { return disableUpdateTalk; }
  bool DisableUpdateRoam() const override { return items.disableUpdateRoam; }
  void SetDisableUpdateRoam(bool value) override { items.disableUpdateRoam = value; }
  bool DisableUpdateGatherRice() const override { return disableUpdateGatherRice; }
  bool DisableUpdateIncreaseAge() const override { return disableUpdateIncreaseAge; }
  bool DisableGatherRiceAnim() const override { return disableGatherRiceAnim; }
  bool DisableKelmoOrder() const override { return disableKelmoOrder; }
  void SetHideSpawnEffect(bool value) override { items.hideSpawnEffect = value; }
  int SpawnedKelmoLayer() const override { return kSpawnedKelmoLayer; }
  int DespawnedKelmoLayer() const override { return kDespawnedKelmoLayer; }
  bool AutoFeverTouchKelmoSpawned() const override { return items.autoFeverTouchKelmoSpawned; }
  void SetAutoFeverTouchKelmoSpawned(bool value) override { items.autoFeverTouchKelmoSpawned = value; }
  bool AutoFeverTouchKelmo2Spawned() const override { return items.autoFeverTouchKelmo2Spawned; }
  void SetAutoFeverTouchKelmo2Spawned(bool value) override { items.autoFeverTouchKelmo2Spawned = value; }
  bool FeverFastStartKelmoSpawned() const override { return items.feverFastStartKelmoSpawned; }
  void SetFeverFastStartKelmoSpawned(bool value) override { items.feverFastStartKelmoSpawned = value; }
  bool AutoFeverStopKelmoSpawned() const override { return items.autoFeverStopKelmoSpawned; }
  void SetAutoFeverStopKelmoSpawned(bool value) override { items.autoFeverStopKelmoSpawned = value; }

  // --- popups, badges and options ---
  INewKelmoPopup* NewKelmoPopup() const override { return newKelmoPopup.Get(); }
  QList<QQuickItem*> CriticalErrorHiddenCanvasList() const override { return criticalErrorHiddenCanvasList; }
  QQuickItem* AchievementNewImage() const override { return achievementNewImage; }
  bool ShowNoMerge() const override { return popups.showNoMerge; }
  void SetShowNoMerge(bool value) override;
  bool RewardVideoNewImage() const override { return popups.rewardVideoNewImage; }
  void SetRewardVideoNewImage(bool value) override;
  void SetHideScreenshotButton(bool value) override;
  void SetLuckyDrawSlow(bool value) override;
  void SetIsBigPopupClosingTargeted(bool value) override { popups.isBigPopupClosingTargeted = value; }
  bool IsBigPopupOpened() const override { return !popups.openedBigPopups.empty(); }

  // --- wallet members held here ---
  core::UInt128 Rice() const override { return wallet.rice; }
  core::UInt128 PendingRice() const override { return wallet.pendingRice; }
  core::UInt128 FreeGem() const override { return wallet.freeGem; }
  core::UInt128 PaidGem() const override { return wallet.paidGem; }
  core::UInt128 PendingFreeGem() const override { return wallet.pendingFreeGem; }
  void SetPendingFreeGem(core::UInt128 value) override { wallet.pendingFreeGem = value; }
  // Free plus paid, saturating.
  core::UInt128 Gem() const override;
  shell::ScaleToOne* GemScaler() const override { return gemScaler; }
  QQuickItem* AnimatedIncrementParent() const override { return animatedIncrementParent; }
  int GatherRiceIntervalSec() const override { return gatherRiceIntervalSec; }
  core::UInt128 RiceGatheringAmountPerSec() const override;
  core::UInt128 TotalRiceGatheringAmountPerSec() const override { return RiceGatheringAmountPerSec(); }
  int64_t RiceGatheringAmountPerSecInMillionsClampedLong() const override;
  core::QelLong KelmoGatherRiceUpgradePortionMultiplier() const override {
    return wallet.kelmoGatherRiceUpgradePortionMultiplier;
  }
  void SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong value) override;
  core::QelLong KelmoOrderRewardGemMultiplier() const override { return wallet.kelmoOrderRewardGemMultiplier; }
  void SetKelmoOrderRewardGemMultiplier(core::QelLong value) override { wallet.kelmoOrderRewardGemMultiplier = value; }
  core::QelLong FreeLuckyDrawGemMultiplier() const override { return wallet.freeLuckyDrawGemMultiplier; }
  void SetFreeLuckyDrawGemMultiplier(core::QelLong value) override { wallet.freeLuckyDrawGemMultiplier = value; }
  int EventRiceRateRatio() const override;
  void SetEventRiceRateRatio(int value) override { wallet.eventRiceRateRatio = value; }
  core::DateTime EventRiceRateRatioEnd() const override { return wallet.eventRiceRateRatioEnd; }
  void SetEventRiceRateRatioEnd(core::DateTime value) override { wallet.eventRiceRateRatioEnd = value; }
  core::DateTime EventRiceRateRatioBegin() const override { return wallet.eventRiceRateRatioBegin; }
  void SetEventRiceRateRatioBegin(core::DateTime value) override { wallet.eventRiceRateRatioBegin = value; }
  int CoreEfficiencyKelmoLevel() const override { return wallet.coreEfficiencyKelmoLevel; }
  KelmoMaxAgeArray& KelmoMaxAge() override { return wallet.kelmoMaxAge; }
  QelIntDict& KelmoUpgradeCount() override { return wallet.kelmoUpgradeCount; }
  void SetKelmoUpgradeCount(QelIntDict value) override { wallet.kelmoUpgradeCount = std::move(value); }
  int FullyUpgradedKelmoCount() override;

  // --- production lines members held here ---
  board::GatherButtonGroup* GatherButtonGroup() const override;
  bool GatherButtonGuideArrowEnabled() override;
  void SetFastAutoMergerOnlyMode(bool value) override { lines.fastAutoMergerOnlyMode = value; }
  bool LowLevelKelmoRemoval() const override { return lines.lowLevelKelmoRemoval; }
  void SetLowLevelKelmoRemoval(bool value) override { lines.lowLevelKelmoRemoval = value; }
  int64_t SpawnInstanceLimitPerFrame() const override { return spawnInstanceLimitPerFrame; }
  QelIntToQelLongDict& CustomSpawnAtOnceDict() override { return lines.customSpawnAtOnceDict; }
  void SetCustomSpawnAtOnceDict(QelIntToQelLongDict value) override { lines.customSpawnAtOnceDict = std::move(value); }

  // --- start-up, frame steps, shop and quiz cooldowns (KelmoSpawnerLifecycle.cpp) ---
  void UpdateShopProductCooltimeTick(int sec) override;
  void UpdateQuizCooltime(int64_t usec) override;
  void RegisterShopProductCooltime(core::QelInt id, core::QelInt sec, IShopProductEntry* shopProductEntry) override;
  void NotifyShopProduct(core::QelInt id, IShopProductEntry* shopProductEntry) override;
  std::optional<core::QelInt> TryGetShopProductCooltime(core::QelInt id) override;
  QelIntDict& GetShopProductCooltimeDict() override { return timers.shopProductCooltimeDict; }
  void SetShopProductCooltimeDict(QelIntDict dict) override { timers.shopProductCooltimeDict = std::move(dict); }
  // Sets a cooldown directly; a product without a bound row is logged as an error.
  void SetShopProductCooltime(core::QelInt id, core::QelInt sec);
  void ClearShopProductCooltime();
  // Past level 23.
  bool IsMahjongUnlocked() const { return LastKelmoLevel() > 23; }
  void UpdateScreenshotButton();
  void UpdateLuckyDrawButton();
  void UpdateMahjongButton();
  void UpdateBlurWatchdog();
  // The one-off gift for an advertising outage, when a save still owes it: four dialogs queued at start.
  void CheckAdOutageGift();
  void AddAdOutageGift();
  void UpdateLuckyDrawFast();

  // --- popup registry, badges, start-up dialogs, side services (KelmoSpawnerServices.cpp) ---
  bool IsAnyPopupOpen() const override;
  void OpenBigPopup(QQuickItem* bigPopup) override;
  void CloseBigPopup(QQuickItem* bigPopup) override;
  void CloseAllBigPopups();
  void CloseAllSmallPopups();
  void CloseAllPopups() override;
  bool IsSmallPopupOpened() const;
  void OpenNewKelmoPopup(int level, bool first, int costumeId, progression::CostumeEntry* currentCostumeEntry,
                         progression::LegendKelmoEntry* currentLegendKelmoEntry,
                         progression::KelmoBookEntry* currentKelmoBookEntry) override;
  void UpdateDailyRewardAllButtonStates() override;
  void UpdateDailyRewardPopup() override;
  void OpenLabEnterConfirmPopup(const core::LegendKelmoData& targetKelmoData) override;
  void OpenLabEnterConfirmPopup(const core::LabRewardData& targetLabRewardData) override;
  void AddActionAtStart(core::ActionQueueContext::Action action) override;
  void UpdateGemShopTabNewImage();
  void UpdateLastTouchTime() override;
  void ShareScreenshot() override;
  void UnlockPlatformAchievement(std::string_view achievementGroup, int64_t newValue) override;
  bool SetMutantBitfield(int level, int mutantId) override;
  int GetMutantRevealCount(int level) override;
  void UpdateCompletedMutantResearchLeaderboard() override;
  void UpdateLootBoxCooltimeUsec(int64_t usec) override;
  void UpdateLootBox2CooltimeUsec(int64_t usec) override;
  void UpdateAutoMergerCooltimeUsec(int64_t usec) override;
  std::vector<IPlatedReward*> GetPlatedRewardList() override;
  void SpawnPlatedKelmo(int level) override;
  void SpawnPlatedRice(core::UInt128 amount) override;
  void SpawnPlatedGem(core::UInt128 amount) override;
  void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) override;
  void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) override;
  void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) override;

  // --- production lines (KelmoSpawnerLines.cpp) ---
  bool IsGatherButtonAtLeastCoreCount(int coreCount) override;
  int64_t GetGatherButtonGatherStored(int coreIndex) override;
  void SetGatherButtonGatherStored(int coreIndex, int64_t value) override;
  int64_t GetGatherButtonMaxGatherStored(int coreIndex) override;
  void SetGatherButtonMaxGatherStored(int coreIndex, int64_t value) override;
  int64_t GetGatherButtonGatherRefillRemainUsec(int coreIndex) override;
  void SetGatherButtonGatherRefillRemainUsec(int coreIndex, int64_t value) override;
  int64_t GetGatherButtonGatherRefillUsec(int coreIndex) override;
  void SetGatherButtonGatherRefillUsec(int coreIndex, int64_t value) override;
  int64_t GetGatherButtonSpawnAtOnceCount(int coreIndex) override;
  void SetGatherButtonSpawnAtOnceCount(int coreIndex, int64_t value) override;
  int GetGatherButtonSpawnKelmoLevel(int coreIndex) override;
  void SetGatherButtonSpawnKelmoLevel(int coreIndex, int value) override;
  bool GetGatherButtonIsPowerDown(int coreIndex) override;
  void SetGatherButtonIsPowerDown(int coreIndex, bool value) override;
  int64_t GetEffectiveSpawnAtOnceCount(int coreIndex) override;
  void UpdateSpawnKelmoImage(int gatherButtonIndex, int spawnKelmoLevel) override;
  void UpdateAllGatherRefillUsec(int64_t usec) override;
  void SetCoreCount(int coreCount) override;
  void ProcessFirstTimeCoreIndex(int64_t maxGatherStoredNewValue, int coreIndex) override;
  // The whole picture of an item level; a level outside 1..121 is logged and clamped. None without
  // the tables or the picture.
  static std::optional<shell::Sprite> GetWholeKelmoImage(int level);
  board::GatherButtonGroup* GatherButtonSingleCoreGroup() const { return lines.gatherButtonSingleCoreGroup; }
  void SetGatherButtonSingleCoreGroup(board::GatherButtonGroup* group) { lines.gatherButtonSingleCoreGroup = group; }
  board::GatherButtonGroup* GatherButtonTripleCoreGroup() const { return lines.gatherButtonTripleCoreGroup; }
  void SetGatherButtonTripleCoreGroup(board::GatherButtonGroup* group) { lines.gatherButtonTripleCoreGroup = group; }
  board::GatherButtonGroup* GatherButtonDecaCoreGroup() const { return lines.gatherButtonDecaCoreGroup; }
  void SetGatherButtonDecaCoreGroup(board::GatherButtonGroup* group) { lines.gatherButtonDecaCoreGroup = group; }

  // --- spawn plans, spawning, capacity and merge switches (KelmoSpawnerSpawning.cpp) ---
  void CollectSpawnNewKelmo(GatherButton* gatherButton, bool silent, KelmoSpawnPlanSpan spawnPlanList) override;
  bool SpawnNewKelmoBatch(KelmoSpawnPlanSpan spawnPlanList) override;
  Kelmo* SpawnKelmo(int level, KelmoSpawnType spawnType, int batchCurrentIndex, int batchTotalCount,
                    bool omitPlaySound) override;
  Kelmo* SpawnKelmoAtLocalPos(int level, KelmoSpawnType spawnType, QVector3D localPos, int batchCurrentIndex,
                              int batchTotalCount, bool omitPoof, bool omitPlaySound) override;
  void DespawnKelmo(Kelmo* kelmo, bool moveOnly, bool intoPot) override;
  void CheckNewLevelKelmo(int level, bool created) override;
  void EnableKelmoTopping(int level, bool b) override;
  bool CanSpawnKelmo(bool skipErrorOnFalse) override;
  int64_t CanSpawnKelmoCount() override;
  void ShowCannotSpawnKelmoByCapacityWarning(bool isWarning) override;
  void SetSkipAutoMerger(int level, bool b) override;
  void SetSkipManualMerge(int level, bool b) override;
  bool GetSkipAutoMerger(int level) override;
  bool GetSkipManualMerge(int level) override;
  void LoadSkipAutoMergerDict(const LevelFlagDict& dict) override;
  LevelFlagDict GetSkipAutoMergerDict() override;
  void LoadSkipManualMergeDict(const LevelFlagDict& dict) override;
  LevelFlagDict GetSkipManualMergeDict() override;

  // --- the board's items, from the pool (KelmoSpawnerPool.cpp) ---
  const KelmoOrderedSet& GetKelmoList() override;
  const KelmoOrderedSet& GetOrderedKelmoList() override;
  const KelmoOrderedSet& GetKelmoListByLevel(int level) override;
  int64_t LastKelmoPoolerStateCounter() const override;
  void FlushInactiveKelmoPool() override;
  void ReturnAllToPool() override;
  void UpdateKelmoLevelSlotDict(int count, LevelSlotDict& kelmoLevelSlotDict) override;
  Kelmo* ActivatedPotKelmo() const override;

  // --- rice, gems, income, per-level records (KelmoSpawnerWallet.cpp) ---
  void RefreshRiceText() override;
  void RefreshGemText() override;
  void AddFreeGem(core::UInt128 delta) override;
  void AddPaidGem(core::UInt128 delta) override;
  void SubtractGem(core::UInt128 delta) override;
  void SetGemZero() override;
  void AddPendingRice(core::UInt128 delta) override;
  void ApplyPendingRice() override;
  void AddPendingFreeGem(core::UInt128 delta) override;
  void ApplyPendingFreeGem() override;
  void SetRice(core::UInt128 value) override;
  void SetPendingRice(core::UInt128 value) override;
  void AddRiceSafe(core::UInt128 value) override;
  void SubtractRice(core::UInt128 value) override;
  void IncreaseRiceAnimated(core::UInt128 rewardRice, QQuickItem* clonedGameObject, online::KelmoLogEntry::Type logType,
                            int logArg1) override;
  void IncreaseGemAnimated(int64_t rewardGem, QQuickItem* clonedGameObject, online::KelmoLogEntry::Type logType,
                           int logArg1) override;
  core::UInt128 CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo() override;
  void UpdateBonusRiceGatheringAmountPerSec();
  void UpdateKelmoAge(int kelmoLevel, int age) override;
  int GetKelmoMaxAge(int kelmoLevel) override;
  void UpgradeKelmo(int kelmoLevel) override;
  int GetKelmoUpgradeCount(int kelmoLevel) override;
  bool CanKelmoUpgrade(int kelmoLevel) override;
  int GetKelmoUpgradeRemainCount(int kelmoLevel) override;

  // --- the board's life and its income over time (KelmoSpawnerIncome.cpp) ---
  // Item income per second, bonus income per second, and the live-event badge, as the board shows them.
  QString RiceRateText() const { return QString::fromStdString(wallet.riceRateText); }
  QString BonusRiceRateText() const { return QString::fromStdString(wallet.bonusRiceRateText); }
  QString EventRiceRateRatioText() const { return QString::fromStdString(wallet.eventRiceRateRatioText); }
  bool EventRiceRateRatioVisible() const { return wallet.eventRiceRateRatioVisible; }
  // Income per second of one item of each level, and the board's income computed from the pool.
  static void UpdateKelmoRiceGatheringAmountPerSecList(std::span<core::UInt128> list);
  void UpdateRiceRateSingleTick();
  // Stores an income part (items or bonus); a change refreshes the income achievement and reports
  // the total to the platform's achievements.
  void SetRiceGatheringAmountPerSecPart(core::UInt128& part, core::UInt128 value);
  // Credits the board's income of the last three seconds; an overflow credits 2^128 - 1.
  void GatherRice();

 signals:
  void riceRateTextChanged();
  void spawnCountTextChanged();
  void guidesChanged();
  void riceTextChanged();
  void gemTextChanged();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  HubWallet wallet;
  HubLines lines;
  HubItems items;
  HubPopups popups;
  HubTimers timers;

 private:
  engine::Routine UpdateRiceRateCoro();
  engine::Routine OneSecondTicks();
  void UpdateGatherRice();
  // Every 3 s: the level one second of the production lines is worth, which the magic pot takes.
  void UpdateCoreEfficiency();
  QString SpawnCountText() const { return QString::fromStdString(items.spawnCountText); }
  bool MaxSpawnCountGuideArrowEnabled() const { return items.maxSpawnCountGuideArrowEnabled; }
  bool KelmoMergeGuideEnabled() const { return items.kelmoMergeGuideEnabled; }
  void SetGuides(bool maxSpawnCountGuideArrow, bool kelmoMergeGuide);
  QString RiceText() const { return QString::fromStdString(wallet.riceText); }
  QString GemText() const { return QString::fromStdString(wallet.gemText); }
  // Adds to one gem balance, saturating with the given play-log entry, and pops the counter.
  void AddGem(core::QelUInt128& balance, core::UInt128 delta, online::KelmoLogEntry::Type overflowLog);
  // Takes an arrived flight off a pending balance; more than is pending is an error and leaves 0.
  void SubtractPendingRice(core::UInt128 delta);
  void SubtractPendingFreeGem(core::UInt128 delta);
  // Moves a cloned icon to `counterIcon` and runs `credit` when it lands. A clone destroyed on the way
  // ends the flight without credit, so the amount stays pending for the next load.
  engine::Routine FlyToCounter(QPointer<QQuickItem> clone, QPointer<QQuickItem> counterIcon,
                               std::function<void()> credit);
  // A new plate under the plated-reward area, or null without the area or its template.
  IPlatedReward* InstantiatePlatedReward();
  QQmlListProperty<QQuickItem> CriticalErrorHiddenCanvasListProperty() {
    return {this, &criticalErrorHiddenCanvasList};
  }
  QQmlListProperty<shell::Subcanvas> SmallPopupSubcanvasListProperty();
  QObject* NewKelmoPopupObject() const { return newKelmoPopup.Object(); }
  void SetNewKelmoPopupObject(QObject* o) { newKelmoPopup.Set(o, "newKelmoPopup"); }
  QObject* DailyRewardPopupObject() const { return dailyRewardPopup.Object(); }
  void SetDailyRewardPopupObject(QObject* o) { dailyRewardPopup.Set(o, "dailyRewardPopup"); }
  QObject* LabPopupUtilObject() const { return labPopupUtil.Object(); }
  void SetLabPopupUtilObject(QObject* o) { labPopupUtil.Set(o, "labPopupUtil"); }
  QObject* LuckyDrawButtonObject() const { return luckyDrawButton.Object(); }
  void SetLuckyDrawButtonObject(QObject* o) { luckyDrawButton.Set(o, "luckyDrawButton"); }
  QObject* SpecialFeatureGroupObject() const { return specialFeatureGroup.Object(); }
  void SetSpecialFeatureGroupObject(QObject* o) { specialFeatureGroup.Set(o, "specialFeatureGroup"); }
  QObject* OrderPlateRectObject() const { return orderPlateRect.Object(); }
  void SetOrderPlateRectObject(QObject* o) { orderPlateRect.Set(o, "orderPlateRect"); }
  QObject* NetworkTimeObject() const { return networkTime.Object(); }
  void SetNetworkTimeObject(QObject* o) { networkTime.Set(o, "networkTime"); }
  QObject* SaveLoadManagerObject() const { return saveLoadManager.Object(); }
  void SetSaveLoadManagerObject(QObject* o) { saveLoadManager.Set(o, "saveLoadManager"); }

  // --- production lines (KelmoSpawnerLines.cpp) ---
  void ProcessFirstTimeDualCore(int64_t maxGatherStoredNewValue);
  void ProcessFirstTimeTripleCore(int64_t maxGatherStoredNewValue);
  void ProcessFirstTimeQuadCore(int64_t maxGatherStoredNewValue);
  void ShowGatherButtonTripleCoreGroup();
  void ShowGatherButtonDecaCoreGroup();
  void ShowGatherButtonActivateCore(int coreIndex);

  // --- a tap's plan (KelmoSpawnerSpawning.cpp) ---
  void CollectSpawnNormally(int64_t spawnNewCount, GatherButton* gatherButton, KelmoSpawnPlanSpan spawnPlanList);
  void CollectSpawnWithFastAutoMerger(int64_t spawnNewCount, GatherButton* gatherButton,
                                      KelmoSpawnPlanSpan spawnPlanList);
  void AdjustLevelBucketsToRemoveLowLevelKelmo(KelmoSpawnPlanSpan levelBuckets);
  // Waits 3 s, then points at the capacity upgrade or at merging.
  engine::Routine ShowMergeGuideAfterDelay();
  QObject* KelmoPoolerObject() const;
  void SetKelmoPoolerObject(QObject* o);
};

}  // namespace board
