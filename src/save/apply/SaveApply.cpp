// Applying a checked record to the running game, in the loader's order.
#include "save/apply/SaveApply.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/IBackgroundTimeCompensator.h"
#include "board/features/IKelmoLeaderboard.h"
#include "board/features/IOrderPlateRect.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesSaved.h"
#include "board/features/IWhacACatMinigame.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoPoolIndex.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/tables/DataSet.h"
#include "engine/Log.h"
#include "online/notice/NoticeData.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/device/DeviceScreen.h"
#include "save/apply/DeviceClock.h"
#include "save/apply/SaveLoadRules.h"
#include "save/load/SaveLoadManager.h"
#include "shell/behaviours/ScaleToOne.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"

namespace save {

namespace {

using online::KelmoLogEntry;
using online::KelmoLogManager;

constexpr int64_t kMaxLong = std::numeric_limits<int64_t>::max();

// Logs and leaderboards get signed 64-bit numbers, so a larger amount stays at 2^63 - 1. The low
// word s0 is read only once the value is known to fit; 2^64 + 5 would otherwise come out as 5.
int64_t ClampedLong(core::UInt128 value) {
  return value > core::UInt128(static_cast<uint64_t>(kMaxLong)) ? kMaxLong : static_cast<int64_t>(value.s0);
}

// Switches a counter's pop effect off for a while and back to what it was.
class QuietScaler {
 public:
  // A null scaler is accepted and makes the guard do nothing. The old state is read before the
  // body switches the effect off, so an effect that was already off stays off when the guard ends.
  explicit QuietScaler(shell::ScaleToOne* scaler) : scaler(scaler), wasEnabled(scaler && scaler->IsEnabled()) {
    if (scaler) scaler->SetEnabled(false);
  }
  ~QuietScaler() {
    if (scaler) scaler->SetEnabled(wasEnabled);
  }
  QuietScaler(const QuietScaler&) = delete;
  QuietScaler& operator=(const QuietScaler&) = delete;

 private:
  shell::ScaleToOne* scaler;
  bool wasEnabled;
};

// A missing list counts as an empty one. The result is a copy, so a range-for can run straight
// over the call: the returned temporary lives until the loop ends.
template <class T>
std::vector<T> OrEmpty(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

void ApplyIdentity(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetCheatMode(data.cheatMode);
  spawner.SetLuaScriptSaveData(data.luaScriptSaveData);
  // An id of 0 or below counts as not yet given and is replaced by a new one; a positive id is
  // kept from load to load.
  spawner.SetUserPseudoId(data.userPseudoId.ToInt() > 0 ? data.userPseudoId
                                                        : core::QelInt(SaveLoadManager::NewUserPseudoId()));
  spawner.SetLastConsumedServiceIndex(data.lastConsumedServiceIndex);
}

void ApplyWallet(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetRice(data.riceQelUInt128);
  {
    QuietScaler quiet(spawner.GemScaler());
    // The calls below add to the balance that is there, so it starts from zero; without this,
    // loading into a running game would stack the saved gems on the current ones.
    spawner.SetGemZero();
    bool wrapped = false;
    const core::UInt128 sum = GemSum(data.freeGemQelUInt128, data.paidGemQelUInt128, wrapped);
    // A wrapped pair is merged into its sum and credited as free gems, with nothing added as paid.
    // For example, free gems of 2^128 - 5, left by an underflow, and 30 paid ones add up to 25
    // modulo 2^128.
    if (wrapped) {
      spawner.AddFreeGem(sum);
      engine::Log::Warning(QStringLiteral("Gem underflow bug fixed."));
    } else {
      spawner.AddFreeGem(data.freeGemQelUInt128);
      spawner.AddPaidGem(data.paidGemQelUInt128);
    }
  }
  KelmoLogManager::Add(KelmoLogEntry::Type::GemToLoaded, 0, ClampedLong(spawner.Gem()));

  // This guard lasts to the end of the function and covers the change of capacity. A stored
  // capacity outside the two limits is replaced by the nearer one.
  QuietScaler quiet(spawner.SpawnCapacityScaler());
  spawner.SetMaxSpawnCount(Clamp<int64_t>(data.maxSpawnCount, kMinMaxSpawnCount, kMaxMaxSpawnCount));
}

// Needs a record in which achievementGathered5 and achievementRedeemed5 are both present, since
// they are dereferenced directly. A missing cooltime dictionary becomes an empty one.
void ApplyAchievementsAndGems(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  // Copies: the record stays as it was read, and the gathered copy reports its leaderboards.
  auto gathered = std::make_shared<board::AchievementRecord5>(*data.achievementGathered5);
  gathered->leaderboard = true;
  spawner.SetAchievementGathered(std::move(gathered));
  spawner.SetAchievementRedeemed(std::make_shared<board::AchievementRecord5>(*data.achievementRedeemed5));

  spawner.SetShopProductCooltimeDict(data.shopProductCooltime.value_or(board::QelIntDict{}));

  // Despite the name, only a stored 0 is replaced; other values, negative ones included, go
  // through unchanged. With a least of 1, 0 gives 1 and 3 stays 3.
  const auto atLeast = [](core::QelLong stored, int64_t least) {
    return stored.ToLong() == 0 ? core::QelLong(least) : stored;
  };
  spawner.SetStainCleanRewardGem(atLeast(data.stainCleanRewardGem, 1));
  spawner.SetStainCleanFinishRewardGem(atLeast(data.stainCleanFinishRewardGem, 1));
  // A true floor, unlike atLeast: 0 to 5 and negative values give 5, while 8 stays 8.
  spawner.SetVideoAdRewardGem(data.videoAdRewardGem.ToLong() > 5 ? data.videoAdRewardGem : core::QelLong(5));
  spawner.SetFreeGemRewardGem(atLeast(data.freeGemRewardGem, 1));
  spawner.SetLastDailyRewardRedeemedIndex(data.lastDailyRewardRedeemedIndex);
}

void ApplyCostumes(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetPurchasedCostumeList(OrEmpty(data.purchasedCostumeList));
  spawner.SetEnabledCostumeList(OrEmpty(data.enabledCostumeList));
  // The levels come from the costume table, not from the record, in the order of the enabled ids,
  // so entry i of both lists belongs to the same costume. Ids start at 1 and rows at 0: id 3 reads
  // row 2. With no costume enabled, the table isn't touched and an empty list replaces the old
  // levels.
  board::QelIntList levels;
  if (data.enabledCostumeList && !data.enabledCostumeList->empty()) {
    const auto& costumes = *core::Data::DataSet->CostumeData;  // the check found every id in it
    for (core::QelInt id : *data.enabledCostumeList)
      levels.push_back(costumes[id.ToInt() - 1].level);
  }
  spawner.SetEnabledCostumeKelmoLevelList(std::move(levels));
}

void ApplyLines(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  const auto& stored = *data.coreList;
  // A line counts as unlocked when its stored maxGatherStored isn't 0. The count is taken from the
  // raw entries, so a value that LoadedLine might fill in can't raise it. Four non-zero entries
  // give a core count of 4.
  const auto unlocked = std::count_if(stored.begin(), stored.end(), [](const board::KelmoCoreData& line) {
    return line.maxGatherStored.ToLong() != 0;
  });
  spawner.SetCoreCount(static_cast<int>(unlocked));
  // Writes ten lines, the locked ones too, so values from an earlier game don't linger on them.
  // The stored list needs at least ten entries, because it is indexed directly.
  for (int i = 0; i < 10; ++i) {
    const board::KelmoCoreData line = LoadedLine(stored[i], i);
    spawner.SetGatherButtonMaxGatherStored(i, line.maxGatherStored);
    spawner.SetGatherButtonGatherStored(i, line.gatherStored);
    spawner.SetGatherButtonGatherRefillRemainUsec(i, line.gatherRefillRemainUsec);
    spawner.SetGatherButtonGatherRefillUsec(i, line.gatherRefillUsec);
    spawner.SetGatherButtonSpawnAtOnceCount(i, line.spawnAtOnceCount);
    spawner.SetGatherButtonSpawnKelmoLevel(i, line.spawnKelmoLevel);
    spawner.SetGatherButtonIsPowerDown(i, line.isPowerDown);
  }
}

// The bar rebuilds its machines and loot boxes from the record's lists, evened out by the loader; a
// bar that keeps no state of its own is only cleared, and the record's lists are carried to the next save.
void ApplyBar(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  board::ISpecialFeaturesGroup* group = spawner.SpecialFeatureGroup();
  // The cast gives null both for a missing group and for one that can't take saved state, so the
  // group itself is tested again before it is cleared.
  auto* bar = dynamic_cast<board::ISpecialFeaturesSaved*>(group);
  if (!bar) {
    if (group) group->DestroyAllFeatures();
    return;
  }
  // Everything is gathered into one struct and handed over in a single call, so the bar gets a
  // complete set. The lists go through the Prepare functions first; the cooltime totals and gem
  // rewards are taken as stored.
  AutoMergerLists machines = PrepareAutoMergerLists(data);
  board::SpecialFeaturesSaved saved;
  saved.autoMergerCooltimeRemainMsecList = std::move(machines.cooltimeRemainMsec);
  saved.autoMergerActivatedList = std::move(machines.activated);
  saved.autoMergerStackCountList = std::move(machines.stackCount);
  saved.autoMergerCooltimeTotalMsec = data.autoMergerCooltimeTotalMsec;
  saved.autoMergerGatherCount = machines.gatherCount;
  saved.lootBoxCooltimeRemainMsecList = PrepareLootBoxList(data);
  saved.lootBoxCooltimeTotalMsec = data.lootBoxCooltimeTotalMsec;
  saved.lootBoxRewardGem = data.lootBoxRewardGem;
  saved.lootBox2CooltimeRemainMsecList = PrepareLootBox2List(data);
  saved.lootBox2CooltimeTotalMsec = data.lootBox2CooltimeTotalMsec;
  saved.lootBox2RewardGem = data.lootBox2RewardGem;
  saved.fastAutoMergerGatherCount = data.fastAutoMergerGatherCount.ToInt();
  saved.autoMergerStackCount = data.autoMergerStackCount.ToInt();
  bar->ApplySaved(saved);
}

// Missing entries are treated in two ways. Custom spawn counts, upgrade counts and hidden tips are
// replaced by empty ones, which clears what the spawner held; max ages and the skip dictionaries
// are left alone.
void ApplyPerLevelRecords(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetCustomSpawnAtOnceDict(data.customSpawnAtOnceDict.value_or(board::QelIntToQelLongDict{}));
  if (data.kelmoMaxAge) {
    // Ages are written level by level into the spawner's own storage, so a level the record
    // doesn't name keeps the age it had.
    for (const auto& [level, age] : *data.kelmoMaxAge)
      spawner.KelmoMaxAge()[board::ArrayIndex(level)] = age;
  }
  spawner.SetKelmoUpgradeCount(data.kelmoUpgradeCount.value_or(board::QelIntDict{}));
  if (data.skipAutoMergerDict) spawner.LoadSkipAutoMergerDict(*data.skipAutoMergerDict);
  if (data.skipManualMergeDict) spawner.LoadSkipManualMergeDict(*data.skipManualMergeDict);
  spawner.SetHideTipKeys(data.hideTipKeys.value_or(board::StringSet{}));
}

void ApplyLuckyDrawAndBuffs(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetLuckyDrawMachineSaveData(data.luckyDrawMachineSaveData);
  spawner.SetLuckyDrawShopSaveData(data.luckyDrawShopSaveData);
  spawner.SetLastFreeLuckyDrawTicketRefilledTicks(data.lastFreeLuckyDrawTicketRefilledTicks);
  spawner.SetFreeLuckyDrawTicket(data.freeLuckyDrawTicket);
  spawner.SetFreeLuckyDrawRefillTicket(data.freeLuckyDrawRefillTicket);
  spawner.SetFreeLuckyDrawDoubleTicket(data.freeLuckyDrawDoubleTicket);
  spawner.SetQuizCooltimeSec(data.quizCooltimeSec);
  spawner.SetSpawnKelmoLevelCondArg1Buff(data.spawnKelmoLevelCondArg1Buff);
  spawner.SetSpawnKelmoLevelHalfPriceTicket(data.spawnKelmoLevelHalfPriceTicket);
  spawner.SetKelmoGatherRiceUpgradePortionMultiplier(data.kelmoGatherRiceUpgradePortionMultiplier);
  spawner.SetKelmoOrderRewardGemMultiplier(data.kelmoOrderRewardGemMultiplier);
  spawner.SetFreeLuckyDrawGemMultiplier(data.freeLuckyDrawGemMultiplier);
  spawner.SetAlreadyUnlockedPlatformAchievementSet(
      data.alreadyUnlockedPlatformAchievementSet.value_or(board::StringSet{}));
  spawner.SetPlayTimeSec(data.playTimeSec);
}

void ApplySkins(const KelmoSaveData2& data, shell::SkinManager& skins) {
  // Purchases go in before the selections, so the manager holds them by the time a skin is chosen.
  // A set the record lacks leaves the manager's own one in place.
  if (data.purchasedBackgroundSet) skins.purchasedBackgroundSet = *data.purchasedBackgroundSet;
  if (data.purchasedFloorSet) skins.purchasedFloorSet = *data.purchasedFloorSet;
  if (data.purchasedMusicSet) skins.purchasedMusicSet = *data.purchasedMusicSet;
  skins.SetBackground(static_cast<int>(data.background.ToLong()));
  skins.SetFloor(static_cast<int>(data.floor.ToLong()));
  skins.SelectMusic(static_cast<int>(data.music.ToLong()));
}

void ApplyLegendsAndTuning(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetTargetLegendKelmoLevel(data.targetLegendKelmoLevel);
  if (data.labProgressDict) spawner.SetLabProgressDict(*data.labProgressDict);
  if (data.stashedLegendKelmoList) spawner.SetStashedLegendKelmoList(*data.stashedLegendKelmoList);
  if (data.atLeastOnceSpawnedLegendKelmoSet)
    spawner.SetAtLeastOnceSpawnedLegendKelmoSet(*data.atLeastOnceSpawnedLegendKelmoSet);

  // One below the table's count, so the highest level is kept out of auto serving: 60 levels would
  // give bounds of 1 to 59.
  constexpr int kHighestServedLevel = core::DataSet::KelmoDataCount - 1;
  spawner.SetMinAutoServingLevel(Clamp(data.minAutoServingLevel, 1, kHighestServedLevel));
  // The lower bound is the minimum just set, read back after its own clamp, so this line has to
  // follow the one above. A stored minimum of 8 with a limit of 3 gives 8 for both, if the table
  // reaches that far.
  spawner.SetMaxAutoServingLevel(Clamp(data.autoServingLevelLimit, spawner.MinAutoServingLevel(), kHighestServedLevel));

  spawner.SetAutoCleaningMaxSpeed(data.autoCleaningMaxSpeed);
  spawner.SetAutoCleaningMaxSpeedMax(data.autoCleaningMaxSpeedMax);
  spawner.SetAutoSpawnCooltimeTotalMsec(data.autoSpawnCooltimeTotalMsec);
  spawner.SetAutoSpawnCooltimeTotalMsecMin(data.autoSpawnCooltimeTotalMsecMin);
  spawner.SetAutoServingMaxSpeed(data.autoServingMaxSpeed);
  spawner.SetAutoServingMaxSpeedMax(data.autoServingMaxSpeedMax);
  spawner.SetAutoServingNextTargetMsec(data.autoServingNextTargetMsec);
  spawner.SetAutoServingNextTargetMsecMin(data.autoServingNextTargetMsecMin);
  spawner.SetAutoLootBox2OpeningMaxSpeed(data.autoLootBox2OpeningMaxSpeed);
  spawner.SetAutoLootBox2OpeningMaxSpeedMax(data.autoLootBox2OpeningMaxSpeedMax);
  spawner.SetAutoFeverTouchMsec(data.autoFeverTouchMsec);
  spawner.SetAutoFeverTouchMsecMin(data.autoFeverTouchMsecMin);

  spawner.SetAdOutageGiftPending(data.checkAdOutageCompensation_20190720);
  spawner.SetCheckLuckyDrawShopWelcomed(data.checkLuckyDrawShopWelcomed);
  spawner.SetFreeLuckyDrawTimeScale(data.freeLuckyDrawTimeScale);
  spawner.SetFreeLuckyDrawBackgroundIndex(data.freeLuckyDrawBackgroundIndex);
  spawner.SetFreeLuckyDrawRollerTemplateIndex(data.freeLuckyDrawRollerTemplateIndex);
  spawner.SetFreeLuckyDrawEnableShake(data.freeLuckyDrawEnableShake);
}

void ApplyPendingAndMiniGames(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  spawner.SetPendingRice(data.pendingRiceQelUInt128);
  spawner.SetPendingFreeGem(data.pendingFreeGemQelUInt128);

  spawner.SetMahjongLastClearedStageId(data.mahjongLastClearedStageId);
  spawner.SetMahjongClearTimeList(data.mahjongClearTimeList);
  spawner.SetMahjongNextStagePurchased(data.mahjongNextStagePurchased);
  spawner.SetMahjongCoinAmount(data.mahjongCoinAmount);
  spawner.SetLastFreeMahjongCoinRefilledTicks(data.lastFreeMahjongCoinRefilledTicks);
  spawner.SetMahjongSlowMode(data.mahjongSlowMode);
  spawner.SetMahjongCoinUseCount(data.mahjongCoinUseCount);
  spawner.SetMahjongLastStageFailed(data.mahjongLastStageFailed);

  spawner.SetStashedRewardJsonList(data.stashedRewardJsonList);
  // The daily rewards need at least one redeem time; a record without the list keeps the single
  // time of the older form.
  const bool hasTimes = data.lastDailyRewardRedeemedTicksList && !data.lastDailyRewardRedeemedTicksList->empty();
  spawner.SetLastDailyRewardRedeemedTicksList(hasTimes ? *data.lastDailyRewardRedeemedTicksList
                                                       : std::vector<core::QelLong>{data.lastDailyRewardRedeemedTicks});

  spawner.SetKelmoMergeCooltimeTotalMsec(data.kelmoMergeCooltimeTotalMsec);
  spawner.SetAutoMergerMoveSpeed(data.autoMergerMoveSpeed);
  spawner.SetKelmoMutantBitfieldList(data.kelmoMutantBitfieldList);

  // Settled once both pending amounts are in the spawner. This also has to come after ApplyWallet:
  // whatever was paid out before it would be lost to SetRice and SetGemZero.
  spawner.ApplyPendingRice();
  spawner.ApplyPendingFreeGem();
}

// The record stores mutes while the sound takes active flags, hence the negation. Each volume goes
// through two setters with the same value, so the two can't drift apart here.
void ApplySound(const KelmoSaveData2& data, shell::Sound& sound) {
  sound.SetBgmAudioSourceActive(!data.muteBgmAudioSource);
  sound.SetSfxAudioSourceActive(!data.muteSfxAudioSource);
  sound.SetBgmAudioSourceVolume(data.bgmAudioVolume);
  sound.SetSfxAudioSourceVolume(data.sfxAudioVolume);
  sound.SetBgmAudioVolume(data.bgmAudioVolume);
  sound.SetSfxAudioVolume(data.sfxAudioVolume);
}

// Runs only while a ConfigPopup exists, so without one the saved orientation lock isn't applied
// either.
void ApplyOptions(const KelmoSaveData2& data, shell::ConfigPopup& config) {
  config.SetIsNotchOn(data.notchSupport);
  config.SetIsBottomNotchOn(data.bottomNotchSupport);
  config.SetIsPerformanceModeOn(data.performanceMode);
  config.SetIsLockScreenOrientationOn(data.lockScreenOrientation);
  // The lock keeps the orientation the game was saved in, not the one the device is held in now.
  if (data.lockScreenOrientation && data.screenOrientation != ScreenOrientation::Undetermined)
    platform::DeviceScreen::orientation = static_cast<platform::ScreenOrientation>(data.screenOrientation);
  config.SetIsAlwaysOnOn(data.alwaysOn);
  config.SetIsBigNumberNotationOn(data.bigNumberNotation);
  config.SetIsBigScreenOn(data.bigScreen);
  config.SetIsHideSpawnEffectOn(data.hideSpawnEffect);
  config.SetIsRewardVideoNewImageOn(data.rewardVideoNewImage);
  config.SetIsHideScreenshotButtonOn(data.hideScreenshotButton);
  config.SetIsLuckyDrawFastOn(data.enableLuckyDrawSlow);
  config.SetIsDisableKelmoSortOn(data.disableKelmoSort);
  config.SetIsBlurWatchdogOn(data.blurWatchdog);
  config.SetIsVibrateOnFeverPrologueOn(data.vibrateOnFeverPrologue);
  config.SetIsDisableRoamOn(data.disableRoam);
  config.SetIsShowNoMergeOn(data.showNoMerge);
  config.SetIsFastAutoMergerOnlyModeOn(data.fastAutoMergerOnlyMode);
  config.SetIsLowLevelKelmoRemovalOn(data.lowLevelKelmoRemoval);
  config.SetIsShowKelmoCountOn(data.showKelmoCount);
}

void RespawnItems(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  const std::vector<int32_t> levels = BoardLevels(data);
  // The ages are asked for with the number of levels, so that the two lists can be paired entry by
  // entry.
  const std::vector<int32_t> ages = BoardAges(data, levels.size());
  spawner.ReturnAllToPool();
  // The board is empty now; counting from 0 keeps an earlier board's count from filling it.
  spawner.SetSpawnCount(0);
  QuietScaler quiet(spawner.SpawnCapacityScaler());
  for (const RespawnGroup& group : PlanRespawn(levels, ages)) {
    if (group.cappedTo) {
      engine::Log::Error(QStringLiteral("   [TOO MANY KELMO!!!!!] Count capped to %1").arg(*group.cappedTo));
    }
    const int count = static_cast<int>(group.count);
    for (int j = 0; j < count; ++j) {
      // A null result skips that item along with its age. Ages go by index, not by success: with
      // ages 10, 20 and 30 and a failed second spawn, the two items get 10 and 30.
      if (board::Kelmo* kelmo = spawner.SpawnKelmo(group.level, board::KelmoSpawnType::Load, j, count, true)) {
        kelmo->SetAge(group.ages[j]);
      }
    }
  }
}

// A saved order comes back with its time and loaded plates, without the callbacks it was started with.
void RestoreRunningOrder(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  const auto& order = data.currentOrderData;
  board::IOrderPlateRect* orders = spawner.OrderPlateRect();
  // An order without a positive id counts as no order, and the plates are then left as they are.
  if (!order || order->id.ToInt() <= 0 || !orders) return;
  // Points into the record instead of copying, so it is valid only while data lives. Null stands
  // for a record without a list of loaded plates.
  const std::vector<bool>* loaded = data.currentOrderLoaded ? &*data.currentOrderLoaded : nullptr;
  orders->LoadOrder(*order, loaded, data.currentOrderRemainSec.ToInt());
}

// Each entry brings back one plated reward, and a missing list brings back none. Rice, gems and
// levels go in as stored, while ticket counts pass through PlatedTicketAmount first.
void RespawnPlatedRewards(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  for (core::QelUInt128 amount : OrEmpty(data.platedRiceQelUInt128List))
    spawner.SpawnPlatedRice(amount);
  for (core::QelUInt128 amount : OrEmpty(data.platedGemQelUInt128List))
    spawner.SpawnPlatedGem(amount);
  for (core::QelInt level : OrEmpty(data.platedKelmoLevelList))
    spawner.SpawnPlatedKelmo(level);
  for (core::QelInt count : OrEmpty(data.platedFreeLuckyDrawTicketList))
    spawner.SpawnPlatedFreeLuckyDrawTicket(PlatedTicketAmount(count));
  for (core::QelInt count : OrEmpty(data.platedFreeLuckyDrawRefillTicketList))
    spawner.SpawnPlatedFreeLuckyDrawRefillTicket(PlatedTicketAmount(count));
  for (core::QelInt count : OrEmpty(data.platedFreeLuckyDrawDoubleTicketList))
    spawner.SpawnPlatedFreeLuckyDrawDoubleTicket(PlatedTicketAmount(count));
}

// Ko has no case of its own: it and every unlisted value, even a number outside the enum, end in
// the default, so the caller gets one of five languages.
core::KelmoLanguageCode LanguageOf(core::KelmoLanguageCode stored) {
  switch (stored) {
    case core::KelmoLanguageCode::Ja:
    case core::KelmoLanguageCode::Ch:
    case core::KelmoLanguageCode::Tw:
    case core::KelmoLanguageCode::En:
      return stored;
    default:
      return core::KelmoLanguageCode::Ko;
  }
}

// Only the first of the three that exists is used: the popup, then the data object, then the
// display settings, so the language is kept even without the other two.
void ApplyLanguage(core::KelmoLanguageCode code) {
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) {
    config->EnableLanguage(code);
  } else if (core::Data* data = core::Data::Instance.Get()) {
    data->SetCurrentLanguageCode(code);
  } else {
    core::DisplaySettings::Current().CurrentLanguageCode = code;
  }
}

// Each report runs on its own: a failing leaderboard never fails the load.
template <class Report>
void Guarded(Report report) {
  // Only exceptions derived from std::exception stop here, and the next report still runs. The
  // report is called at once, so the lambdas may capture locals by reference.
  try {
    report();
  } catch (const std::exception& e) {
    engine::Log::Warning(QString::fromUtf8(e.what()));
  }
}

// Reads achievements and ages back from the spawner, so it has to run after they are applied; the
// record serves only for the mahjong values. Without leaderboards, the platform achievement and
// the mutant research update are still tried.
void ReportAfterLoad(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  const std::shared_ptr<board::IKelmoLeaderboard> boards = board::KelmoLeaderboard::Instance;
  const auto gathered = spawner.AchievementGathered();
  if (gathered->MaxKelmoLevel() > core::UInt128(0)) {
    const int64_t level = ClampedLong(gathered->MaxKelmoLevel());
    if (boards) Guarded([&] { boards->UpdateLeaderboard_MaxLevel(level); });
    Guarded([&] { spawner.UnlockPlatformAchievement("maxKelmoLevel", level); });
  }
  if (boards && gathered->WhacACatMinigameHighscore() > core::UInt128(0)) {
    Guarded([&] {
      boards->UpdateLeaderboard_WhacACatMinigameHighscore(ClampedLong(gathered->WhacACatMinigameHighscore()));
    });
  }
  int maxAge = 0;
  // Levels run from 1 to KelmoDataCount, both included, and one number is reported: ages of 3, 12
  // and 7 give 12.
  for (int level = 1; level <= core::DataSet::KelmoDataCount; ++level)
    maxAge = std::max(maxAge, spawner.GetKelmoMaxAge(level));
  if (boards && maxAge > 0) Guarded([&] { boards->UpdateLeaderboard_MaxKelmoAge(maxAge); });
  if (boards && data.mahjongLastClearedStageId.ToInt() > 0) {
    Guarded([&] { boards->UpdateLeaderboard_MahjongMaxStageId(data.mahjongLastClearedStageId.ToInt()); });
  }
  if (boards) {
    using Board = void (board::IKelmoLeaderboard::*)(int64_t);
    struct Range {
      int first, last;
      Board board;
    };
    // Both ends of a range are included and the ranges join without a gap, so each stage from 1 to
    // 200 counts for exactly one board; stage 70 falls in the second and stage 71 in the third.
    static constexpr Range kRanges[] = {
        {1, 40, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime1},
        {41, 70, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime2},
        {71, 100, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime3},
        {101, 140, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime4},
        {141, 170, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime5},
        {171, 200, &board::IKelmoLeaderboard::UpdateLeaderboard_MahjongTotalClearTime6},
    };
    const bool android = core::KelmoApplication::RuntimePlatform() == core::runtime_platform::kAndroid;
    for (const Range& range : kRanges) {
      // An empty result sends nothing to this range's board, and the loop goes on with the next.
      if (const auto total = MahjongClearTimeTotal(data, range.first, range.last, android)) {
        Guarded([&] { ((*boards).*range.board)(*total); });
      }
    }
  }
  // Guarded too: a checked record loads whole, whatever the leaderboards do.
  Guarded([&] { spawner.UpdateCompletedMutantResearchLeaderboard(); });
}

}  // namespace

// The order matters. Balances are set before pending amounts are settled, the spawn capacity
// before items return to the board, and the reports come after the values they read. Skins, sound,
// options and the compensator are optional: where the instance doesn't exist, its part is skipped
// and the rest goes on.
void ApplyKelmoSaveData2(const KelmoSaveData2& data, board::IKelmoSpawner& spawner) {
  ApplyIdentity(data, spawner);
  ApplyWallet(data, spawner);
  ApplyBar(data, spawner);
  ApplyAchievementsAndGems(data, spawner);
  ApplyCostumes(data, spawner);
  ApplyLines(data, spawner);
  ApplyPerLevelRecords(data, spawner);
  ApplyLuckyDrawAndBuffs(data, spawner);
  if (shell::SkinManager* skins = shell::SkinManager::Instance.Get()) ApplySkins(data, *skins);
  ApplyLegendsAndTuning(data, spawner);
  ApplyPendingAndMiniGames(data, spawner);
  if (shell::Sound* sound = shell::Sound::Instance.Get()) ApplySound(data, *sound);
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) ApplyOptions(data, *config);

  RespawnItems(data, spawner);
  // Follows RespawnItems, which begins by returning the board to the pool; plated rewards and the
  // running order are put back only after that clearing.
  RespawnPlatedRewards(data, spawner);
  RestoreRunningOrder(data, spawner);
  spawner.SetWhacACatStageClearLevelList(OrEmpty(data.whacACatStageClearLevelList));
  if (board::IWhacACatStagePopup* cats = board::IWhacACatStagePopup::Instance.Get())
    cats->SetShakeSuppressionOn(data.whacACatShakeSuppression);
  if (spawner.CheatMode()) KelmoLogManager::Add(KelmoLogEntry::Type::GameCheatEnabled, 0, 0);
  ApplyLanguage(LanguageOf(data.languageCode));
  // A record without notices gets a fresh NoticeData, so the spawner receives a non-null pointer
  // either way.
  spawner.SetNoticeData(data.noticeData ? data.noticeData : std::make_shared<online::NoticeData>());
  if (shell::Sound* sound = shell::Sound::Instance.Get())
    sound->SetGatherStoredMaxSfxEnabled(data.gatherStoredMaxSfxEnabled);
  spawner.SetSaveFileLoaded(true);

  // Offline time by the device clock; the network clock's replay, which comes with the background
  // time, advances the lines once more.
  if (const int64_t away = OfflineRefillUsec(data.savedAtUtcTicks, DeviceClock::UtcNowTicks()); away > 0) {
    // Has to come after ApplyLines, which would overwrite the refill times advanced here. A zero
    // or negative result leaves the lines as they were loaded.
    spawner.UpdateAllGatherRefillUsec(away);
  }
  ReportAfterLoad(data, spawner);
  // Offline time by the network clock, replayed now or once the clock answers. A stamp that is no
  // date at all counts as a save written without the clock.
  if (board::IBackgroundTimeCompensator* compensator = board::IBackgroundTimeCompensator::Instance.Get()) {
    const int64_t ticks = data.savedAtNetworkUtcTicks.ToLong();
    // No DateTime is built from 0, a negative number or a value past kMaxTicks; kMaxTicks itself
    // still passes.
    const bool isDate = ticks > 0 && ticks <= core::DateTime::kMaxTicks;
    compensator->AppendCompensationStartedFrom(isDate ? core::DateTime{ticks} : core::DateTime::MinValue());
  }
  spawner.SetLocalUserDict(data.localUserDict.value_or(board::LocalUserDataDict{}));
  spawner.SetLoadedAtLeastOnce(true);
  // Written last, with the level and gem total read from the spawner. The pending gems have been
  // settled by now, unlike at the GemToLoaded entry in ApplyWallet.
  KelmoLogManager::Add(KelmoLogEntry::Type::GameLoaded, spawner.LastKelmoLevel(), ClampedLong(spawner.Gem()));
}

}  // namespace save
