// Gathering the whole game state into a fresh record, in the writer's order.
#include "save/gather/SaveGather.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/INetworkTime.h"
#include "board/features/IOrderPlateRect.h"
#include "board/features/IPlatedReward.h"
#include "board/features/ISpecialFeaturesSaved.h"
#include "board/features/IWhacACatMinigame.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/pool/KelmoPoolIndex.h"
#include "core/tables/DataSet.h"
#include "core/text/DisplaySettings.h"
#include "engine/Log.h"
#include "platform/device/DeviceScreen.h"
#include "platform/login/PlatformLogin.h"
#include "platform/sdk/Sdk.h"
#include "save/apply/DeviceClock.h"
#include "save/apply/SaveLoadRules.h"
#include "save/gather/CarriedFeatures.h"
#include "save/gather/KelmoCoreList.h"
#include "save/record/LocalUserData.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/SkinManager.h"
#include "shell/sound/Sound.h"

namespace save {

namespace {

using board::IPlatedReward;

// Fills two parallel lists in one pass over the hub's ordered set, so entry i of both describes
// the same item. Items of level 3, age 0 and level 5, age 2 give the levels 3, 5 and the ages 0,
// 2. A change that skips an item has to skip it in both lists, or the later ages slide onto the
// wrong items.
void GatherItems(board::IKelmoSpawner& spawner, KelmoSaveData2& data) {
  const board::KelmoOrderedSet& items = spawner.GetKelmoList();
  std::vector<core::QelInt> levels;
  std::vector<core::QelInt> ages;
  // Count() sizes both lists up front, so the loop appends without reallocating.
  levels.reserve(items.Count());
  ages.reserve(items.Count());
  for (const board::Kelmo* kelmo : items) {
    levels.emplace_back(kelmo->Level());
    ages.emplace_back(kelmo->Age());
  }
  // With no items on the board, empty lists are assigned here.
  data.kelmoLevelList = std::move(levels);
  data.kelmoAgeList = std::move(ages);
}

// Sorts the plated rewards by type into one list each. Order is kept within a type but not between
// types: rice 10, gem 2, rice 5 becomes rice 10, 5 and gem 2. The type is not stored as a value,
// only implied by the list a reward lands in, so a new type needs its own case and its own list to
// be saved at all.
void GatherPlatedRewards(board::IKelmoSpawner& spawner, KelmoSaveData2& data) {
  std::vector<core::QelUInt128> rice, gem;
  std::vector<core::QelInt> levels, tickets, refillTickets, doubleTickets;
  for (const IPlatedReward* reward : spawner.GetPlatedRewardList()) {
    switch (reward->Type()) {
      case IPlatedReward::RewardType::Rice:
        rice.emplace_back(reward->Amount());
        break;
      case IPlatedReward::RewardType::Gem:
        gem.emplace_back(reward->Amount());
        break;
      case IPlatedReward::RewardType::Kelmo:
        // This type is saved by its level; its amount is not stored.
        levels.emplace_back(reward->Level());
        break;
      case IPlatedReward::RewardType::FreeLuckyDrawTicket:
        // The three ticket types pass their amount through PlatedTicketPattern first, unlike rice
        // and gem, which store it directly.
        tickets.push_back(PlatedTicketPattern(reward->Amount()));
        break;
      case IPlatedReward::RewardType::FreeLuckyDrawRefillTicket:
        refillTickets.push_back(PlatedTicketPattern(reward->Amount()));
        break;
      case IPlatedReward::RewardType::FreeLuckyDrawDoubleTicket:
        doubleTickets.push_back(PlatedTicketPattern(reward->Amount()));
        break;
    }
  }
  // All six lists are assigned, including those that received nothing, so a type without rewards
  // is saved as an empty list.
  data.platedRiceQelUInt128List = std::move(rice);
  data.platedGemQelUInt128List = std::move(gem);
  data.platedKelmoLevelList = std::move(levels);
  data.platedFreeLuckyDrawTicketList = std::move(tickets);
  data.platedFreeLuckyDrawRefillTicketList = std::move(refillTickets);
  data.platedFreeLuckyDrawDoubleTicketList = std::move(doubleTickets);
}

// The record stores mute flags while the sound manager reports active sources, so both flags are
// inverted: an active source saves its mute flag as false. The volume is stored apart from the
// flag, so muting does not lose it.
void GatherSound(const shell::Sound& sound, KelmoSaveData2& data) {
  data.muteBgmAudioSource = !sound.BgmAudioSourceActive();
  data.muteSfxAudioSource = !sound.SfxAudioSourceActive();
  data.bgmAudioVolume = sound.BgmAudioSourceVolume();
  data.sfxAudioVolume = sound.SfxAudioSourceVolume();
}

// Takes the switches from the settings popup as they stand now. The caller skips this step when no
// popup exists, and the record then keeps its defaults.
void GatherOptions(const shell::ConfigPopup& config, KelmoSaveData2& data) {
  data.notchSupport = config.IsNotchOn();
  data.bottomNotchSupport = config.IsBottomNotchOn();
  data.performanceMode = config.IsPerformanceModeOn();
  data.lockScreenOrientation = config.IsLockScreenOrientationOn();
  // The one option read from the device screen instead of the popup. The cast carries the number
  // over unchanged, so it has to mean the same orientation in ScreenOrientation.
  data.screenOrientation = static_cast<ScreenOrientation>(platform::DeviceScreen::orientation);
  data.alwaysOn = config.IsAlwaysOnOn();
  data.bigNumberNotation = config.IsBigNumberNotationOn();
  data.bigScreen = config.IsBigScreenOn();
  data.hideSpawnEffect = config.IsHideSpawnEffectOn();
  data.rewardVideoNewImage = config.IsRewardVideoNewImageOn();
  data.hideScreenshotButton = config.IsHideScreenshotButtonOn();
  data.enableLuckyDrawSlow = config.IsLuckyDrawFastOn();
  data.disableKelmoSort = config.IsDisableKelmoSortOn();
  data.blurWatchdog = config.IsBlurWatchdogOn();
  data.vibrateOnFeverPrologue = config.IsVibrateOnFeverPrologueOn();
  data.disableRoam = config.IsDisableRoamOn();
  data.showNoMerge = config.IsShowNoMergeOn();
  data.fastAutoMergerOnlyMode = config.IsFastAutoMergerOnlyModeOn();
  data.lowLevelKelmoRemoval = config.IsLowLevelKelmoRemovalOn();
  data.showKelmoCount = config.IsShowKelmoCountOn();
}

// Ownership and choice are stored separately: the three sets hold what was purchased, the three
// single values what is in use.
void GatherSkins(const shell::SkinManager& skins, KelmoSaveData2& data) {
  data.purchasedBackgroundSet = skins.purchasedBackgroundSet;
  data.purchasedFloorSet = skins.purchasedFloorSet;
  data.purchasedMusicSet = skins.purchasedMusicSet;
  data.background = skins.Background();
  data.floor = skins.Floor();
  data.music = skins.Music();
}

// Only the levels that reached an age, from the normal levels up, then the legendary ones.
std::map<core::QelInt, core::QelInt> MaxAgeDict(board::IKelmoSpawner& spawner) {
  // The hub keeps the ages by array position and the record keeps them by level, so
  // ArrayIndexReverse converts the key. Ages 0, 4, 0 leave a single entry: the level for position
  // 1, with age 4. A level absent from the dictionary therefore had no age above zero.
  std::map<core::QelInt, core::QelInt> dict;
  const auto& ages = spawner.KelmoMaxAge();
  for (int i = 0; i < static_cast<int>(ages.size()); ++i) {
    if (ages[i] > 0) dict.emplace(board::ArrayIndexReverse(i), ages[i]);
  }
  return dict;
}

// An upgrade count never above its level.
std::map<core::QelInt, core::QelInt> UpgradeCountDict(board::IKelmoSpawner& spawner) {
  // Builds a new dictionary and leaves the hub's own counts as they are. Level 5 with count 7 is
  // saved as 5, while level 5 with count 3 stays 3.
  std::map<core::QelInt, core::QelInt> dict;
  // The comparison is made on plain integers, and emplace wraps the smaller one as a QelInt again.
  for (const auto& [level, count] : spawner.KelmoUpgradeCount())
    dict.emplace(level, std::min(level.ToInt(), count.ToInt()));
  return dict;
}

// The smallest redeem time; 0 while the hub holds none, which the hub's own getter refuses.
core::QelLong LastDailyRewardRedeemedTicks(board::IKelmoSpawner& spawner) {
  // The list may be missing, or present but empty. Both give 0, and the hub's getter is called
  // only once an entry exists.
  const auto& list = spawner.LastDailyRewardRedeemedTicksList();
  return list && !list->empty() ? spawner.LastDailyRewardRedeemedTicks() : core::QelLong(0);
}

// The trusted clock the board is wired to; the date-time minimum without one or before it answers.
int64_t NetworkUtcTicks(board::IKelmoSpawner& spawner) {
  // The clock is reached through the concrete KelmoSpawner, not the interface. Another
  // implementation of IKelmoSpawner gives a null hub here and ends at the minimum value, just as
  // an unwired clock does.
  const auto* hub = dynamic_cast<const board::KelmoSpawner*>(&spawner);
  const board::INetworkTime* clock = hub ? hub->networkTime.Get() : nullptr;
  return (clock ? clock->EstimatedNetworkTime() : core::DateTime::MinValue()).ticks;
}

// What a bar without machines or loot boxes saves: empty lists, and the upgrades' starting values
// where the bar would read them from its first machine or box.
void GatherBarWithoutMachines(KelmoSaveData2& data) {
  // Looks up an upgrade's starting value in the data tables by its id.
  const auto starting = [](const char* upgradeId) { return core::DataSet::GetShopProductIdInitialValue(upgradeId); };
  // The machine and box lists are assigned as empty, which records a bar that has none.
  data.autoMergerCooltimeRemainMsecList = std::vector<core::QelLong>{};
  data.autoMergerStackCountList = std::vector<core::QelInt>{};
  data.autoMergerActivatedList = std::vector<bool>{};
  data.autoMergerCooltimeTotalMsec = starting("autoMergerCooltimeTotalMsec");
  data.autoMergerGatherCount = static_cast<int32_t>(starting("autoMergerGatherCount"));
  data.lootBoxCooltimeRemainMsecList = std::vector<core::QelLong>{};
  data.lootBoxCooltimeTotalMsec = starting("lootBoxCooltimeTotalMsec");
  // The id says Amount where the member says Gem. The id is a lookup key into the tables, so it
  // keeps its own spelling; the second loot box follows the same pattern.
  data.lootBoxRewardGem = starting("lootBoxRewardAmount");
  data.lootBox2CooltimeRemainMsecList = std::vector<core::QelLong>{};
  data.lootBox2CooltimeTotalMsec = starting("lootBox2CooltimeTotalMsec");
  data.lootBox2RewardGem = starting("lootBox2RewardAmount");
}

// The bar's machines and boxes as they stand, with the two upgrades they share.
void GatherBar(const board::ISpecialFeaturesSaved& bar, KelmoSaveData2& data) {
  // One snapshot is taken and then spread over the members, so lists, totals and counts come from
  // the same call.
  const board::SpecialFeaturesSaved saved = bar.GatherSaved();
  data.autoMergerCooltimeRemainMsecList = saved.autoMergerCooltimeRemainMsecList;
  data.autoMergerStackCountList = saved.autoMergerStackCountList;
  data.autoMergerActivatedList = saved.autoMergerActivatedList;
  data.autoMergerCooltimeTotalMsec = saved.autoMergerCooltimeTotalMsec;
  data.autoMergerGatherCount = saved.autoMergerGatherCount;
  data.lootBoxCooltimeRemainMsecList = saved.lootBoxCooltimeRemainMsecList;
  data.lootBoxCooltimeTotalMsec = saved.lootBoxCooltimeTotalMsec;
  data.lootBoxRewardGem = saved.lootBoxRewardGem;
  data.lootBox2CooltimeRemainMsecList = saved.lootBox2CooltimeRemainMsecList;
  data.lootBox2CooltimeTotalMsec = saved.lootBox2CooltimeTotalMsec;
  data.lootBox2RewardGem = saved.lootBox2RewardGem;
  // These two are set only when the board has a bar; GatherBarWithoutMachines leaves them at the
  // record's defaults.
  data.fastAutoMergerGatherCount = saved.fastAutoMergerGatherCount;
  data.autoMergerStackCount = saved.autoMergerStackCount;
}

// The platform account signed in now, kept in the hub's accounts with the trusted times it was first and
// last seen. Nothing of it may stop a save.
void RememberSignedInAccount(board::IKelmoSpawner& spawner, int64_t networkUtcTicks) {
  // The whole body sits inside the try, so a standard exception from the login check or the
  // account calls ends in a warning and the caller goes on with the save.
  try {
    // While nobody is signed in, the accounts recorded earlier stay untouched.
    if (!platform::PlatformLogin::IsAuthenticated()) return;
    const platform::IGamesServices* games = platform::Sdk::GamesServices();
    const std::string id = games->UserId().toStdString();
    // The index operator adds a null entry for an id not seen before, and that null is what marks
    // the account as new below. Because entry is a reference, the assignment at the end lands in
    // the dictionary itself.
    std::shared_ptr<LocalUserData>& entry = spawner.LocalUserDict()[id];
    // A new entry object: the record the entry came from stays as it was read.
    auto seen = entry ? std::make_shared<LocalUserData>(*entry) : std::make_shared<LocalUserData>();
    // The creation time is set once, the last use on each save: an account first recorded at 100
    // and saved again at 250 holds 100 and 250.
    if (!entry) seen->createdNetworkUtcTicks = networkUtcTicks;
    seen->lastUsedNetworkUtcTicks = networkUtcTicks;
    seen->id = id;
    // The name is read again each time, so a changed name replaces the old one under the same id.
    seen->name = games->UserName().toStdString();
    // The entry is swapped only once the new object is complete. An exception before this point
    // leaves an existing entry as it was.
    entry = std::move(seen);
  } catch (const std::exception& e) {
    engine::Log::Warning(QStringLiteral("The signed-in account was not recorded: %1").arg(QString::fromUtf8(e.what())));
  }
}

// The order on the plates, while it shows and is not yet fulfilled (a fulfilled one is paid and its
// items are used up, so it must not come back).
void GatherRunningOrder(board::IKelmoSpawner& spawner, KelmoSaveData2& data) {
  const board::IOrderPlateRect* orders = spawner.OrderPlateRect();
  // Each early return leaves the order members at the fresh record's defaults, so the save holds
  // no running order.
  if (!orders || !orders->Showing() || orders->Fulfilled()) return;
  const std::optional<core::OrderData2> order = orders->OrderData();
  // The plates can report that they show while no order data is present, so this is tested as
  // well.
  if (!order) return;
  // The three members are set together after all the checks, so the remaining time and the loaded
  // list do not stand without their order. The order is copied into an object of the record's own.
  data.currentOrderData = std::make_shared<core::OrderData2>(*order);
  data.currentOrderRemainSec = orders->OrderRemainSec();
  data.currentOrderLoaded = orders->LoadedList();
}

// The flag matters only when there is no record yet: a fresh one is then built with it. An
// existing record is copied whole, and the flag is ignored.
template <class T>
std::shared_ptr<T> CopyOrNew(const std::shared_ptr<T>& record, bool leaderboard) {
  return record ? std::make_shared<T>(*record) : std::make_shared<T>(leaderboard);
}

}  // namespace

// Works on one local record, section by section, and returns it by value. Managers that may be
// absent are fetched and tested separately, and a missing one leaves its members at their defaults
// without stopping the save. Three orderings matter: the network time is read before the account
// step that uses it, the account is recorded before the accounts are copied, and the carried
// features come last.
KelmoSaveData2 GatherKelmoSaveData2(board::IKelmoSpawner& spawner, const KelmoSaveData2* carried) {
  KelmoSaveData2 data;
  data.version = KelmoSaveData2::LatestVersion;

  GatherItems(spawner, data);
  // A feature the game does not hold is skipped here; its lists are left for CarryUnheldFeatures
  // at the end, if a record was loaded.
  if (HoldsFeature(SavedFeature::PlatedRewards)) GatherPlatedRewards(spawner, data);

  data.riceQelUInt128 = spawner.Rice();
  // Free and paid gems go into separate members, so the record keeps the two balances apart.
  data.freeGemQelUInt128 = spawner.FreeGem();
  data.paidGemQelUInt128 = spawner.PaidGem();
  data.maxSpawnCount = spawner.MaxSpawnCount();
  data.coreList = BuildKelmoCoreList(spawner);
  data.customSpawnAtOnceDict = spawner.CustomSpawnAtOnceDict();
  // A board without the bar writes an empty one when no record was loaded (a new player's), and the
  // bar that record held after a load, further below.
  if (const auto* bar = dynamic_cast<const board::ISpecialFeaturesSaved*>(spawner.SpecialFeatureGroup())) {
    GatherBar(*bar, data);
  } else {
    GatherBarWithoutMachines(data);
  }

  // The records are copied, so that the save keeps the counters as they are now.
  data.achievementGathered5 = CopyOrNew(spawner.AchievementGathered(), /*leaderboard=*/true);
  data.achievementRedeemed5 = CopyOrNew(spawner.AchievementRedeemed(), /*leaderboard=*/false);
  data.shopProductCooltime = spawner.GetShopProductCooltimeDict();

  data.stainCleanRewardGem = spawner.StainCleanRewardGem();
  data.stainCleanFinishRewardGem = spawner.StainCleanFinishRewardGem();
  data.videoAdRewardGem = spawner.VideoAdRewardGem();
  data.freeGemRewardGem = spawner.FreeGemRewardGem();
  data.lastDailyRewardRedeemedIndex = spawner.LastDailyRewardRedeemedIndex();
  // The smallest redeem time is stored by itself here, and the whole list goes into its own member
  // further down.
  data.lastDailyRewardRedeemedTicks = LastDailyRewardRedeemedTicks(spawner);
  data.quizCooltimeSec = spawner.QuizCooltimeSec();

  if (const shell::Sound* sound = shell::Sound::Instance.Get()) GatherSound(*sound, data);
  if (const shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) GatherOptions(*config, data);

  data.userPseudoId = spawner.UserPseudoId();
  data.lastConsumedServiceIndex = spawner.LastConsumedServiceIndex();
  data.cheatMode = spawner.CheatMode();
  data.luaScriptSaveData = spawner.LuaScriptSaveData();
  // This is the device's own clock; the network time is stored separately in
  // savedAtNetworkUtcTicks.
  data.savedAtUtcTicks = DeviceClock::UtcNowTicks();
  data.skipAutoMergerDict = spawner.GetSkipAutoMergerDict();
  data.skipManualMergeDict = spawner.GetSkipManualMergeDict();

  data.luckyDrawMachineSaveData = spawner.LuckyDrawMachineSaveData();
  data.luckyDrawShopSaveData = spawner.LuckyDrawShopSaveData();
  data.lastFreeLuckyDrawTicketRefilledTicks = spawner.LastFreeLuckyDrawTicketRefilledTicks();
  data.freeLuckyDrawTicket = spawner.FreeLuckyDrawTicket();
  data.freeLuckyDrawRefillTicket = spawner.FreeLuckyDrawRefillTicket();
  data.freeLuckyDrawDoubleTicket = spawner.FreeLuckyDrawDoubleTicket();
  data.spawnKelmoLevelCondArg1Buff = spawner.SpawnKelmoLevelCondArg1Buff();
  data.spawnKelmoLevelHalfPriceTicket = spawner.SpawnKelmoLevelHalfPriceTicket();
  data.kelmoGatherRiceUpgradePortionMultiplier = spawner.KelmoGatherRiceUpgradePortionMultiplier();
  data.kelmoOrderRewardGemMultiplier = spawner.KelmoOrderRewardGemMultiplier();
  data.freeLuckyDrawGemMultiplier = spawner.FreeLuckyDrawGemMultiplier();
  data.alreadyUnlockedPlatformAchievementSet = spawner.AlreadyUnlockedPlatformAchievementSet();
  data.playTimeSec = spawner.PlayTimeSec();

  if (const shell::SkinManager* skins = shell::SkinManager::Instance.Get()) GatherSkins(*skins, data);
  // Gated like the plated rewards. Even when the feature is held, a hidden or fulfilled order
  // writes nothing.
  if (HoldsFeature(SavedFeature::RunningOrder)) GatherRunningOrder(spawner, data);

  data.targetLegendKelmoLevel = spawner.TargetLegendKelmoLevel();
  data.labProgressDict = spawner.LabProgressDict();
  data.stashedLegendKelmoList = spawner.StashedLegendKelmoList();
  data.atLeastOnceSpawnedLegendKelmoSet = spawner.AtLeastOnceSpawnedLegendKelmoSet();
  data.minAutoServingLevel = spawner.MinAutoServingLevel();
  // The record's limit is the hub's maximum level; only the names differ.
  data.autoServingLevelLimit = spawner.MaxAutoServingLevel();
  data.autoCleaningMaxSpeed = spawner.AutoCleaningMaxSpeed();
  data.autoCleaningMaxSpeedMax = spawner.AutoCleaningMaxSpeedMax();
  data.autoSpawnCooltimeTotalMsec = spawner.AutoSpawnCooltimeTotalMsec();
  data.autoSpawnCooltimeTotalMsecMin = spawner.AutoSpawnCooltimeTotalMsecMin();
  data.autoServingMaxSpeed = spawner.AutoServingMaxSpeed();
  data.autoServingMaxSpeedMax = spawner.AutoServingMaxSpeedMax();
  data.autoServingNextTargetMsec = spawner.AutoServingNextTargetMsec();
  data.autoServingNextTargetMsecMin = spawner.AutoServingNextTargetMsecMin();
  data.autoLootBox2OpeningMaxSpeed = spawner.AutoLootBox2OpeningMaxSpeed();
  data.autoLootBox2OpeningMaxSpeedMax = spawner.AutoLootBox2OpeningMaxSpeedMax();
  data.autoFeverTouchMsec = spawner.AutoFeverTouchMsec();
  data.autoFeverTouchMsecMin = spawner.AutoFeverTouchMsecMin();

  data.purchasedCostumeList = spawner.PurchasedCostumeList();
  data.enabledCostumeList = spawner.EnabledCostumeList();
  data.kelmoMaxAge = MaxAgeDict(spawner);
  data.kelmoUpgradeCount = UpgradeCountDict(spawner);

  data.languageCode = core::DisplaySettings::Current().CurrentLanguageCode;
  data.noticeData = spawner.NoticeData();
  // The sound manager is fetched and tested again, as the pointer used earlier lived only inside
  // its own if statement.
  if (const shell::Sound* sound = shell::Sound::Instance.Get()) {
    data.gatherStoredMaxSfxEnabled = sound->GatherStoredMaxSfxEnabled();
  }
  data.whacACatStageClearLevelList = spawner.WhacACatStageClearLevelList();
  // Without the stage popup the switch keeps its default, while the clear levels above come from
  // the hub and are saved either way.
  if (const board::IWhacACatStagePopup* cats = board::IWhacACatStagePopup::Instance.Get())
    data.whacACatShakeSuppression = cats->IsShakeSuppressionOn();
  data.hideTipKeys = spawner.HideTipKeys();
  // Has to be set before the account step below, which takes this value as its time of last use.
  data.savedAtNetworkUtcTicks = NetworkUtcTicks(spawner);

  // Updates the hub's accounts first, so that the copy on the next line already contains this
  // sign-in. Swapped, each save would hold the accounts as they were before the update.
  RememberSignedInAccount(spawner, data.savedAtNetworkUtcTicks.ToLong());
  data.localUserDict = spawner.LocalUserDict();
  data.mahjongLastClearedStageId = spawner.MahjongLastClearedStageId();
  data.mahjongClearTimeList = spawner.MahjongClearTimeList();
  data.mahjongNextStagePurchased = spawner.MahjongNextStagePurchased();
  data.mahjongCoinAmount = spawner.MahjongCoinAmount();
  data.lastFreeMahjongCoinRefilledTicks = spawner.LastFreeMahjongCoinRefilledTicks();
  data.mahjongSlowMode = spawner.MahjongSlowMode();
  data.mahjongCoinUseCount = spawner.MahjongCoinUseCount();
  data.mahjongLastStageFailed = spawner.MahjongLastStageFailed();
  data.stashedRewardJsonList = spawner.StashedRewardJsonList();
  data.lastDailyRewardRedeemedTicksList = spawner.LastDailyRewardRedeemedTicksList();

  data.freeLuckyDrawTimeScale = spawner.FreeLuckyDrawTimeScale();
  data.freeLuckyDrawBackgroundIndex = spawner.FreeLuckyDrawBackgroundIndex();
  data.freeLuckyDrawRollerTemplateIndex = spawner.FreeLuckyDrawRollerTemplateIndex();
  data.freeLuckyDrawEnableShake = spawner.FreeLuckyDrawEnableShake();
  data.checkAdOutageCompensation_20190720 = spawner.AdOutageGiftPending();
  data.checkLuckyDrawShopWelcomed = spawner.CheckLuckyDrawShopWelcomed();
  // The pending amounts are stored beside the rice and gem balances, not added to them.
  data.pendingRiceQelUInt128 = spawner.PendingRice();
  data.pendingFreeGemQelUInt128 = spawner.PendingFreeGem();
  data.kelmoMergeCooltimeTotalMsec = spawner.KelmoMergeCooltimeTotalMsec();
  data.autoMergerMoveSpeed = spawner.AutoMergerMoveSpeed();
  data.kelmoMutantBitfieldList = spawner.KelmoMutantBitfieldList();

  // Comes last because it replaces what was gathered above: for features not held, defaults and
  // empty lists give way to the loaded record's members. With no loaded record, as for a new
  // player, they stay.
  if (carried) CarryUnheldFeatures(*carried, data);
  return data;
}

}  // namespace save
