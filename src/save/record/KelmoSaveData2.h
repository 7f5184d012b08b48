#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "board/achievements/AchievementRecord5.h"
#include "board/lines/KelmoCoreData.h"
#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/numbers/BigInteger.h"
#include "core/tables/OrderData2.h"
#include "core/tables/StrBaseData.h"
#include "save/record/SaveCollections.h"

namespace online {
struct NoticeData;
}
namespace shop {
struct LuckyDrawMachineSaveData;
}

namespace save {

struct AchievementRecord2;
struct AchievementRecord3;
struct AchievementRecord4;
struct LocalUserData;

// The engine's screen orientations, as the save stores them.
enum class ScreenOrientation : int32_t {
  Undetermined = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The one persistent record of a player's game. Its stored members, their names, types and order are
// the file format: Fields() lists them once and the writer, the reader and the golden test all follow
// that list. Members marked legacy are only read, to convert the files of earlier versions; the writer
// leaves them at their constructor values.
//
// The constructor gives every member its starting value. A record read from a file is built with
// ZeroBits() instead: members the file does not hold stay all-zero bits, which a masked number reads
// as its mask, not as 0. Version upgrades give such members their values.
struct KelmoSaveData2 {
  static constexpr int32_t LatestVersion = 69;

  KelmoSaveData2();  // savedAtUtcTicks = the device's UTC now
  // Every member all-zero bits: null collections and records, false, 0, masks for masked numbers.
  static KelmoSaveData2 ZeroBits();

  core::QelInt version = 0;                    // format version; the writer stores 69
  ArrayOf<core::QelInt> kelmoLevelList;        // level of each item on the board, in the hub's item-list order
  ArrayOf<core::QelInt> kelmoAgeList;          // age of each item, same order and length as kelmoLevelList
  ArrayOf<core::QelInt> platedKelmoLevelList;  // item level of each plated reward of kind Kelmo, in plated-reward order
  ArrayOf<core::QelInt> platedFreeLuckyDrawTicketList;        // ticket count of each plated free-ticket reward
  ArrayOf<core::QelInt> platedFreeLuckyDrawRefillTicketList;  // ticket count of each plated refill-ticket reward
  ArrayOf<core::QelInt> platedFreeLuckyDrawDoubleTicketList;  // ticket count of each plated double-ticket reward
  ListOf<int32_t> kelmoMutantBitfieldList;  // per item level (index level − 1) the mask of mutant looks revealed (bit
                                            // mutant id − 1)
  ArrayOf<core::QelBigInteger> platedRiceList;                      // legacy: amount of each plated rice reward
  ArrayOf<core::QelBigInteger> platedGemList;                       // legacy: amount of each plated gem reward
  ArrayOf<core::QelUInt128> platedRiceQelUInt128List;               // amount of each plated rice reward
  ArrayOf<core::QelUInt128> platedGemQelUInt128List;                // amount of each plated gem reward
  core::QelLong rice = 0;                                           // legacy: rice balance, first generation
  core::QelBigInteger riceQelBigInt = core::QelBigInteger(0);       // legacy: rice balance, third generation
  core::QelBigInteger pendingRice = core::QelBigInteger(0);         // legacy: rice earned but not yet credited
  core::QelUInt128 riceQelUInt128 = core::QelUInt128(0);            // rice balance
  core::QelUInt128 pendingRiceQelUInt128 = core::QelUInt128(0);     // rice earned but not yet credited
  core::QelLong gem = 0;                                            // legacy: gem balance, first generation
  core::QelBigInteger gemQelBigInt = core::QelBigInteger(0);        // legacy: gem balance, third generation
  core::QelBigInteger freeGemQelBigInt = core::QelBigInteger(0);    // legacy: free gems
  core::QelBigInteger pendingFreeGem = core::QelBigInteger(0);      // legacy: free gems earned but not yet credited
  core::QelBigInteger paidGemQelBigInt = core::QelBigInteger(0);    // legacy: paid gems
  core::QelUInt128 freeGemQelUInt128 = core::QelUInt128(0);         // free gem balance
  core::QelUInt128 pendingFreeGemQelUInt128 = core::QelUInt128(0);  // free gems earned but not yet credited
  core::QelUInt128 paidGemQelUInt128 = core::QelUInt128(0);  // paid gem balance (the gem balance is free plus paid)
  core::QelLong maxSpawnCount = 3;                           // board capacity
  ListOf<board::KelmoCoreData> coreList;  // one entry per production line, MAX_CORE_COUNT (10) entries in line order
  core::QelLong autoMergerCooltimeTotalMsec = 0;             // total cooldown of an automatic merge machine, ms
  ArrayOf<core::QelLong> autoMergerCooltimeRemainMsecList;   // remaining cooldown of each automatic merge machine, ms
  ArrayOf<core::QelInt> autoMergerStackCountList;            // current charges of each automatic merge machine
  ArrayOf<bool> autoMergerActivatedList;                     // activated flag of each automatic merge machine
  core::QelLong lootBoxCooltimeTotalMsec = 0;                // total cooldown of a first-kind loot box, ms
  ArrayOf<core::QelLong> lootBoxCooltimeRemainMsecList;      // remaining cooldown of each first-kind loot box, ms
  core::QelLong lootBox2CooltimeTotalMsec = 0;               // total cooldown of a second-kind loot box, ms
  ArrayOf<core::QelLong> lootBox2CooltimeRemainMsecList;     // remaining cooldown of each second-kind loot box, ms
  std::shared_ptr<AchievementRecord2> achievementGathered;   // legacy: achievement counters reached
  std::shared_ptr<AchievementRecord2> achievementRedeemed;   // legacy: achievement counters redeemed
  std::shared_ptr<AchievementRecord3> achievementGathered3;  // legacy
  std::shared_ptr<AchievementRecord3> achievementRedeemed3;  // legacy
  std::shared_ptr<AchievementRecord4> achievementGathered4;  // legacy
  std::shared_ptr<AchievementRecord4> achievementRedeemed4;  // legacy
  std::shared_ptr<board::AchievementRecord5> achievementGathered5;  // achievement counters reached
  std::shared_ptr<board::AchievementRecord5> achievementRedeemed5;  // achievement counters already turned into rewards
  core::QelInt autoMergerGatherCount = 2;                           // gather capacity of an automatic merge machine
  core::QelLong lootBoxRewardGem = 1;                               // gem reward of a first-kind loot box
  core::QelLong lootBox2RewardGem = 1;                              // gem reward of a second-kind loot box
  core::QelLong stainCleanRewardGem = 1;                            // gems for wiping one stain layer
  core::QelLong stainCleanFinishRewardGem = 1;                      // gems for wiping a stain's last layer
  core::QelLong videoAdRewardGem = 5;                               // base gems of the rewarded-video product
  core::QelLong freeGemRewardGem = 1;                               // gems of the free shop product
  core::QelLong lastDailyRewardRedeemedIndex = 0;                   // index of the last redeemed daily reward
  core::QelLong lastDailyRewardRedeemedTicks =
      0;  // a single redeem time, ticks: the smallest entry of lastDailyRewardRedeemedTicksList
  core::QelInt quizCooltimeSec = 0;                    // remaining item-quiz cooldown, s
  std::shared_ptr<core::OrderData2> currentOrderData;  // the order shown on the plates, null when none
  core::QelInt currentOrderRemainSec = 0;              // remaining time of that order, s
  ArrayOf<bool> currentOrderLoaded;                    // loaded flag of each plate of that order, in plate order
  ArrayOf<core::QelInt> purchasedCostumeList;          // ids of costumes owned
  ArrayOf<core::QelInt> enabledCostumeList;            // ids of costumes switched on
  core::QelInt fastAutoMergerGatherCount = 0;          // gather count of the fast automatic merge (below 2 means off)
  core::QelInt autoMergerStackCount = 1;               // maximum charges of each automatic merge machine
  core::QelLong savedAtUtcTicks;                       // device UTC time of the save, ticks
  std::shared_ptr<shop::LuckyDrawMachineSaveData> luckyDrawMachineSaveData;  // state of the lucky-draw machine
  std::shared_ptr<shop::LuckyDrawMachineSaveData>
      luckyDrawShopSaveData;                               // state of the lucky-draw shop's machine (same record type)
  core::QelLong lastFreeLuckyDrawTicketRefilledTicks = 0;  // time of the last free-ticket refill, ticks
  core::QelLong freeLuckyDrawTicket = 0;                   // free lucky-draw tickets held
  core::QelLong freeLuckyDrawRefillTicket = 0;             // lucky-draw refill tickets held
  core::QelLong freeLuckyDrawDoubleTicket = 0;             // lucky-draw double tickets held
  core::QelLong spawnKelmoLevelCondArg1Buff =
      0;  // levels added to the player's level when the spawn-level products test their reveal condition
  core::QelLong spawnKelmoLevelHalfPriceTicket = 0;           // half-price tickets for the spawn-level product
  core::QelLong kelmoGatherRiceUpgradePortionMultiplier = 1;  // multiplier of the upgrade bonus income
  core::QelLong kelmoOrderRewardGemMultiplier = 1;            // multiplier of order gem rewards
  core::QelLong freeLuckyDrawGemMultiplier = 1;               // multiplier of lucky-draw gem rewards
  core::QelInt playTimeSec = 0;                               // total play time, s
  core::QelLong background = 0;                               // selected background skin
  core::QelLong floor = 0;                                    // selected floor skin
  core::QelLong music = 0;                                    // selected music skin
  core::QelInt targetLegendKelmoLevel =
      0;  // id of the legendary item or lab reward chosen when the lab scene is entered
  ListOf<core::QelInt> stashedLegendKelmoList;        // legendary item levels kept in the stash instead of on the board
  int32_t minAutoServingLevel = 1;                    // lowest order level that the automatic-serving item serves
  int32_t autoServingLevelLimit = 1;                  // highest order level that the automatic-serving item serves
  core::QelInt autoCleaningMaxSpeed = 100;            // speed of the automatic-cleaning item
  core::QelInt autoCleaningMaxSpeedMax = 100;         // upper bound of that speed
  core::QelInt autoSpawnCooltimeTotalMsec = 5000;     // interval of the automatic-spawning item, ms
  core::QelInt autoSpawnCooltimeTotalMsecMin = 5000;  // lower bound of that interval
  core::QelInt autoServingMaxSpeed = 100;             // speed of the automatic-serving item
  core::QelInt autoServingMaxSpeedMax = 100;          // upper bound of that speed
  core::QelInt autoServingNextTargetMsec = 5000;     // time before the automatic-serving item picks its next target, ms
  core::QelInt autoServingNextTargetMsecMin = 5000;  // lower bound of that time
  core::QelInt autoLootBox2OpeningMaxSpeed = 100;    // speed of the automatic loot-box-opening item
  core::QelInt autoLootBox2OpeningMaxSpeedMax = 100;       // upper bound of that speed
  core::QelInt autoFeverTouchMsec = 100;                   // tap interval of the automatic fever-touch items, ms
  core::QelInt autoFeverTouchMsecMin = 100;                // lower bound of that interval
  core::QelInt mahjongLastClearedStageId = 0;              // last cleared stage of the tile-linking game
  ListOf<core::QelFloat> mahjongClearTimeList;             // clear time of each tile-game stage
  bool mahjongNextStagePurchased = false;                  // the next tile-game stage was bought
  core::QelInt mahjongCoinAmount = 0;                      // tile-game coins held
  core::QelLong lastFreeMahjongCoinRefilledTicks = 0;      // time of the last free tile-game coin refill, ticks
  bool mahjongSlowMode = false;                            // tile-game slow mode
  core::QelInt mahjongCoinUseCount = 0;                    // tile-game coins used
  bool mahjongLastStageFailed = false;                     // the last tile-game stage was failed
  ListOf<core::QelString> stashedRewardJsonList;           // daily rewards kept in stash slots, as JSON texts
  ListOf<core::QelLong> lastDailyRewardRedeemedTicksList;  // redeem times of the daily rewards, ticks
  core::QelInt kelmoMergeCooltimeTotalMsec;  // cooldown before a freshly spawned item may be merged automatically, ms
  core::QelInt autoMergerMoveSpeed;     // speed factor, per mille, of items walking to a merge machine's meeting point
  bool muteBgmAudioSource = false;      // music switched off
  bool muteSfxAudioSource = false;      // sound effects switched off
  float bgmAudioVolume = 1.0f;          // music volume
  float sfxAudioVolume = 1.0f;          // effects volume
  bool vibrateOnFeverPrologue = false;  // option: vibrate when a fever starts
  bool notchSupport = false;            // option: top-notch margin
  bool bottomNotchSupport = false;      // option: bottom-notch margin
  bool performanceMode = false;         // option: performance mode
  bool lockScreenOrientation = false;   // option: lock the screen orientation
  ScreenOrientation screenOrientation =
      ScreenOrientation::Undetermined;        // the screen orientation at the time of the save (engine values: 0
                                              // undetermined, 1 portrait, 2 portrait upside down, 3 landscape left, 4
                                              // landscape right, 5 automatic rotation)
  bool alwaysOn = false;                      // option: keep the screen on
  bool bigNumberNotation = false;             // option: big-number notation
  bool bigScreen = false;                     // option: big screen layout
  bool hideSpawnEffect = false;               // option: hide the spawn effect
  bool rewardVideoNewImage = false;           // option: rewarded-video badge
  bool hideScreenshotButton = false;          // option: hide the screenshot button
  bool enableLuckyDrawSlow = false;           // option: lucky-draw slow mode
  bool disableKelmoSort = false;              // option: do not sort items
  bool blurWatchdog = false;                  // option: blur watchdog
  bool disableRoam = false;                   // option: items stop roaming
  bool showNoMerge = false;                   // option: show the no-merge marks
  bool fastAutoMergerOnlyMode = false;        // option: fast automatic merge only
  bool lowLevelKelmoRemoval = false;          // option: remove low-level items
  bool showKelmoCount = false;                // option: show item counts in the book
  core::QelInt userPseudoId = 0;              // pseudo user id
  core::QelInt lastConsumedServiceIndex = 0;  // index of the last service gift consumed
  core::KelmoLanguageCode languageCode = core::KelmoLanguageCode::Ko;  // display language
  std::shared_ptr<online::NoticeData> noticeData;                      // the last notice and the live-event multipliers
  bool gatherStoredMaxSfxEnabled = false;                              // option: storage-full sound effect
  ArrayOf<core::QelInt> whacACatStageClearLevelList;                   // whack-a-cat stage clear records
  core::QelLong savedAtNetworkUtcTicks =
      0;  // trusted network UTC time of the save, ticks; 0 (the minimum date) when the clock had no valid time
  bool checkAdOutageCompensation_20190720 = false;  // the one-off gift for an advertising outage is still due
  bool checkLuckyDrawShopWelcomed = false;          // the lucky-draw shop welcome was shown
  float freeLuckyDrawTimeScale = 1.0f;              // animation speed of the lucky draw
  int32_t freeLuckyDrawBackgroundIndex = 0;         // chosen lucky-draw background
  int32_t freeLuckyDrawRollerTemplateIndex = 0;     // chosen lucky-draw roller template
  bool freeLuckyDrawEnableShake = false;            // lucky-draw shake effect
  bool whacACatShakeSuppression = false;            // whack-a-cat screen shake suppressed
  bool cheatMode = false;                           // cheat mode
  ArrayOf<uint8_t> luaScriptSaveData;         // opaque bytes carried from load to save unchanged; never interpreted
  core::QelLong gatherStored = 0;             // legacy line 1: stock
  core::QelLong maxGatherStored = 3;          // legacy line 1: maximum stock
  core::QelLong gatherRefillRemainMsec = 0;   // legacy line 1: remaining refill, ms
  core::QelLong gatherRefillMsec = 0;         // legacy line 1: refill period, ms
  core::QelLong gatherRefillRemainUsec = 0;   // legacy line 1: remaining refill, µs
  core::QelLong gatherRefillUsec = 0;         // legacy line 1: refill period, µs
  core::QelLong spawnAtOnceCount = 1;         // legacy line 1: items per gather
  core::QelInt spawnKelmoLevel = 1;           // legacy line 1: spawn level
  core::QelLong gatherStored2 = 0;            // legacy line 2: stock
  core::QelLong maxGatherStored2 = 0;         // legacy line 2: maximum stock
  core::QelLong gatherRefillRemainMsec2 = 0;  // legacy line 2: remaining refill, ms
  core::QelLong gatherRefillMsec2 = 0;        // legacy line 2: refill period, ms
  core::QelLong gatherRefillRemainUsec2 = 0;  // legacy line 2: remaining refill, µs
  core::QelLong gatherRefillUsec2 = 0;        // legacy line 2: refill period, µs
  core::QelLong spawnAtOnceCount2 = 0;        // legacy line 2: items per gather
  core::QelInt spawnKelmoLevel2 = 0;          // legacy line 2: spawn level
  core::QelLong gatherStored3 = 0;            // legacy line 3: stock
  core::QelLong maxGatherStored3 = 0;         // legacy line 3: maximum stock
  core::QelLong gatherRefillRemainMsec3 = 0;  // legacy line 3: remaining refill, ms
  core::QelLong gatherRefillMsec3 = 0;        // legacy line 3: refill period, ms
  core::QelLong gatherRefillRemainUsec3 = 0;  // legacy line 3: remaining refill, µs
  core::QelLong gatherRefillUsec3 = 0;        // legacy line 3: refill period, µs
  core::QelLong spawnAtOnceCount3 = 0;        // legacy line 3: items per gather
  core::QelInt spawnKelmoLevel3 = 0;          // legacy line 3: spawn level
  SetOf<std::string> alreadyUnlockedPlatformAchievementSet;  // keys of platform achievements already reported
  SetOf<core::QelInt> atLeastOnceSpawnedLegendKelmoSet;  // legendary (negative) levels that have appeared at least once
  core::QelLong autoMergerCooltimeRemainMsec =
      0;  // not stored: a fallback the loader reads when the per-machine value is missing
  DictOf<core::QelInt, core::QelLong> customSpawnAtOnceDict;  // per production line index, a custom spawn-at-once count
  core::QelLong gatherRefillRemainSec =
      0;  // not stored: a fallback the loader reads when the per-machine value is missing
  core::BigInteger gemBigInt = core::BigInteger(0);    // legacy: gem balance, second generation
  SetOf<std::string> hideTipKeys;                      // keys of tips the player chose not to see again
  DictOf<core::QelInt, core::QelInt> labProgressDict;  // recipe-lab progress per target id
  DictOf<std::string, std::shared_ptr<LocalUserData>>
      localUserDict;  // one entry per platform account that was signed in when a save was written, keyed by the account
                      // id
  core::QelLong lootBoxCooltimeRemainMsec =
      0;  // not stored: a fallback the loader reads when the per-machine value is missing
  SetOf<core::QelLong> purchasedBackgroundSet;             // background skins owned (always holds 0)
  SetOf<core::QelLong> purchasedFloorSet;                  // floor skins owned (always holds 0)
  SetOf<core::QelLong> purchasedMusicSet;                  // music skins owned (always holds 0)
  core::BigInteger riceBigInt = core::BigInteger(0);       // legacy: rice balance, second generation
  DictOf<core::QelInt, core::QelInt> shopProductCooltime;  // remaining cooldown per shop product id, s
  DictOf<int32_t, bool> skipAutoMergerDict;  // item levels (as keys, value true) that the automatic merge machines skip
  DictOf<int32_t, bool> skipManualMergeDict;  // item levels (as keys, value true) that manual merging skips
  DictOf<core::QelInt, core::QelInt>
      kelmoMaxAge;  // per item level, the greatest age reached, s; only levels with an age above 0
  DictOf<core::QelInt, core::QelInt> kelmoUpgradeCount;  // per item level, its upgrade count, never above the level

  static constexpr auto Fields() {
    using R = KelmoSaveData2;
    return std::tuple{
        core::Field<&R::version>{"version"},
        core::Field<&R::kelmoLevelList>{"kelmoLevelList"},
        core::Field<&R::kelmoAgeList>{"kelmoAgeList"},
        core::Field<&R::platedKelmoLevelList>{"platedKelmoLevelList"},
        core::Field<&R::platedFreeLuckyDrawTicketList>{"platedFreeLuckyDrawTicketList"},
        core::Field<&R::platedFreeLuckyDrawRefillTicketList>{"platedFreeLuckyDrawRefillTicketList"},
        core::Field<&R::platedFreeLuckyDrawDoubleTicketList>{"platedFreeLuckyDrawDoubleTicketList"},
        core::Field<&R::kelmoMutantBitfieldList>{"kelmoMutantBitfieldList"},
        core::Field<&R::platedRiceList>{"platedRiceList"},
        core::Field<&R::platedGemList>{"platedGemList"},
        core::Field<&R::platedRiceQelUInt128List>{"platedRiceQelUInt128List"},
        core::Field<&R::platedGemQelUInt128List>{"platedGemQelUInt128List"},
        core::Field<&R::rice>{"rice"},
        core::Field<&R::riceQelBigInt>{"riceQelBigInt"},
        core::Field<&R::pendingRice>{"pendingRice"},
        core::Field<&R::riceQelUInt128>{"riceQelUInt128"},
        core::Field<&R::pendingRiceQelUInt128>{"pendingRiceQelUInt128"},
        core::Field<&R::gem>{"gem"},
        core::Field<&R::gemQelBigInt>{"gemQelBigInt"},
        core::Field<&R::freeGemQelBigInt>{"freeGemQelBigInt"},
        core::Field<&R::pendingFreeGem>{"pendingFreeGem"},
        core::Field<&R::paidGemQelBigInt>{"paidGemQelBigInt"},
        core::Field<&R::freeGemQelUInt128>{"freeGemQelUInt128"},
        core::Field<&R::pendingFreeGemQelUInt128>{"pendingFreeGemQelUInt128"},
        core::Field<&R::paidGemQelUInt128>{"paidGemQelUInt128"},
        core::Field<&R::maxSpawnCount>{"maxSpawnCount"},
        core::Field<&R::coreList>{"coreList"},
        core::Field<&R::autoMergerCooltimeTotalMsec>{"autoMergerCooltimeTotalMsec"},
        core::Field<&R::autoMergerCooltimeRemainMsecList>{"autoMergerCooltimeRemainMsecList"},
        core::Field<&R::autoMergerStackCountList>{"autoMergerStackCountList"},
        core::Field<&R::autoMergerActivatedList>{"autoMergerActivatedList"},
        core::Field<&R::lootBoxCooltimeTotalMsec>{"lootBoxCooltimeTotalMsec"},
        core::Field<&R::lootBoxCooltimeRemainMsecList>{"lootBoxCooltimeRemainMsecList"},
        core::Field<&R::lootBox2CooltimeTotalMsec>{"lootBox2CooltimeTotalMsec"},
        core::Field<&R::lootBox2CooltimeRemainMsecList>{"lootBox2CooltimeRemainMsecList"},
        core::Field<&R::achievementGathered>{"achievementGathered"},
        core::Field<&R::achievementRedeemed>{"achievementRedeemed"},
        core::Field<&R::achievementGathered3>{"achievementGathered3"},
        core::Field<&R::achievementRedeemed3>{"achievementRedeemed3"},
        core::Field<&R::achievementGathered4>{"achievementGathered4"},
        core::Field<&R::achievementRedeemed4>{"achievementRedeemed4"},
        core::Field<&R::achievementGathered5>{"achievementGathered5"},
        core::Field<&R::achievementRedeemed5>{"achievementRedeemed5"},
        core::Field<&R::autoMergerGatherCount>{"autoMergerGatherCount"},
        core::Field<&R::lootBoxRewardGem>{"lootBoxRewardGem"},
        core::Field<&R::lootBox2RewardGem>{"lootBox2RewardGem"},
        core::Field<&R::stainCleanRewardGem>{"stainCleanRewardGem"},
        core::Field<&R::stainCleanFinishRewardGem>{"stainCleanFinishRewardGem"},
        core::Field<&R::videoAdRewardGem>{"videoAdRewardGem"},
        core::Field<&R::freeGemRewardGem>{"freeGemRewardGem"},
        core::Field<&R::lastDailyRewardRedeemedIndex>{"lastDailyRewardRedeemedIndex"},
        core::Field<&R::lastDailyRewardRedeemedTicks>{"lastDailyRewardRedeemedTicks"},
        core::Field<&R::quizCooltimeSec>{"quizCooltimeSec"},
        core::Field<&R::currentOrderData>{"currentOrderData"},
        core::Field<&R::currentOrderRemainSec>{"currentOrderRemainSec"},
        core::Field<&R::currentOrderLoaded>{"currentOrderLoaded"},
        core::Field<&R::purchasedCostumeList>{"purchasedCostumeList"},
        core::Field<&R::enabledCostumeList>{"enabledCostumeList"},
        core::Field<&R::fastAutoMergerGatherCount>{"fastAutoMergerGatherCount"},
        core::Field<&R::autoMergerStackCount>{"autoMergerStackCount"},
        core::Field<&R::savedAtUtcTicks>{"savedAtUtcTicks"},
        core::Field<&R::luckyDrawMachineSaveData>{"luckyDrawMachineSaveData"},
        core::Field<&R::luckyDrawShopSaveData>{"luckyDrawShopSaveData"},
        core::Field<&R::lastFreeLuckyDrawTicketRefilledTicks>{"lastFreeLuckyDrawTicketRefilledTicks"},
        core::Field<&R::freeLuckyDrawTicket>{"freeLuckyDrawTicket"},
        core::Field<&R::freeLuckyDrawRefillTicket>{"freeLuckyDrawRefillTicket"},
        core::Field<&R::freeLuckyDrawDoubleTicket>{"freeLuckyDrawDoubleTicket"},
        core::Field<&R::spawnKelmoLevelCondArg1Buff>{"spawnKelmoLevelCondArg1Buff"},
        core::Field<&R::spawnKelmoLevelHalfPriceTicket>{"spawnKelmoLevelHalfPriceTicket"},
        core::Field<&R::kelmoGatherRiceUpgradePortionMultiplier>{"kelmoGatherRiceUpgradePortionMultiplier"},
        core::Field<&R::kelmoOrderRewardGemMultiplier>{"kelmoOrderRewardGemMultiplier"},
        core::Field<&R::freeLuckyDrawGemMultiplier>{"freeLuckyDrawGemMultiplier"},
        core::Field<&R::playTimeSec>{"playTimeSec"},
        core::Field<&R::background>{"background"},
        core::Field<&R::floor>{"floor"},
        core::Field<&R::music>{"music"},
        core::Field<&R::targetLegendKelmoLevel>{"targetLegendKelmoLevel"},
        core::Field<&R::stashedLegendKelmoList>{"stashedLegendKelmoList"},
        core::Field<&R::minAutoServingLevel>{"minAutoServingLevel"},
        core::Field<&R::autoServingLevelLimit>{"autoServingLevelLimit"},
        core::Field<&R::autoCleaningMaxSpeed>{"autoCleaningMaxSpeed"},
        core::Field<&R::autoCleaningMaxSpeedMax>{"autoCleaningMaxSpeedMax"},
        core::Field<&R::autoSpawnCooltimeTotalMsec>{"autoSpawnCooltimeTotalMsec"},
        core::Field<&R::autoSpawnCooltimeTotalMsecMin>{"autoSpawnCooltimeTotalMsecMin"},
        core::Field<&R::autoServingMaxSpeed>{"autoServingMaxSpeed"},
        core::Field<&R::autoServingMaxSpeedMax>{"autoServingMaxSpeedMax"},
        core::Field<&R::autoServingNextTargetMsec>{"autoServingNextTargetMsec"},
        core::Field<&R::autoServingNextTargetMsecMin>{"autoServingNextTargetMsecMin"},
        core::Field<&R::autoLootBox2OpeningMaxSpeed>{"autoLootBox2OpeningMaxSpeed"},
        core::Field<&R::autoLootBox2OpeningMaxSpeedMax>{"autoLootBox2OpeningMaxSpeedMax"},
        core::Field<&R::autoFeverTouchMsec>{"autoFeverTouchMsec"},
        core::Field<&R::autoFeverTouchMsecMin>{"autoFeverTouchMsecMin"},
        core::Field<&R::mahjongLastClearedStageId>{"mahjongLastClearedStageId"},
        core::Field<&R::mahjongClearTimeList>{"mahjongClearTimeList"},
        core::Field<&R::mahjongNextStagePurchased>{"mahjongNextStagePurchased"},
        core::Field<&R::mahjongCoinAmount>{"mahjongCoinAmount"},
        core::Field<&R::lastFreeMahjongCoinRefilledTicks>{"lastFreeMahjongCoinRefilledTicks"},
        core::Field<&R::mahjongSlowMode>{"mahjongSlowMode"},
        core::Field<&R::mahjongCoinUseCount>{"mahjongCoinUseCount"},
        core::Field<&R::mahjongLastStageFailed>{"mahjongLastStageFailed"},
        core::Field<&R::stashedRewardJsonList>{"stashedRewardJsonList"},
        core::Field<&R::lastDailyRewardRedeemedTicksList>{"lastDailyRewardRedeemedTicksList"},
        core::Field<&R::kelmoMergeCooltimeTotalMsec>{"kelmoMergeCooltimeTotalMsec"},
        core::Field<&R::autoMergerMoveSpeed>{"autoMergerMoveSpeed"},
        core::Field<&R::muteBgmAudioSource>{"muteBgmAudioSource"},
        core::Field<&R::muteSfxAudioSource>{"muteSfxAudioSource"},
        core::Field<&R::bgmAudioVolume>{"bgmAudioVolume"},
        core::Field<&R::sfxAudioVolume>{"sfxAudioVolume"},
        core::Field<&R::vibrateOnFeverPrologue>{"vibrateOnFeverPrologue"},
        core::Field<&R::notchSupport>{"notchSupport"},
        core::Field<&R::bottomNotchSupport>{"bottomNotchSupport"},
        core::Field<&R::performanceMode>{"performanceMode"},
        core::Field<&R::lockScreenOrientation>{"lockScreenOrientation"},
        core::Field<&R::screenOrientation>{"screenOrientation"},
        core::Field<&R::alwaysOn>{"alwaysOn"},
        core::Field<&R::bigNumberNotation>{"bigNumberNotation"},
        core::Field<&R::bigScreen>{"bigScreen"},
        core::Field<&R::hideSpawnEffect>{"hideSpawnEffect"},
        core::Field<&R::rewardVideoNewImage>{"rewardVideoNewImage"},
        core::Field<&R::hideScreenshotButton>{"hideScreenshotButton"},
        core::Field<&R::enableLuckyDrawSlow>{"enableLuckyDrawSlow"},
        core::Field<&R::disableKelmoSort>{"disableKelmoSort"},
        core::Field<&R::blurWatchdog>{"blurWatchdog"},
        core::Field<&R::disableRoam>{"disableRoam"},
        core::Field<&R::showNoMerge>{"showNoMerge"},
        core::Field<&R::fastAutoMergerOnlyMode>{"fastAutoMergerOnlyMode"},
        core::Field<&R::lowLevelKelmoRemoval>{"lowLevelKelmoRemoval"},
        core::Field<&R::showKelmoCount>{"showKelmoCount"},
        core::Field<&R::userPseudoId>{"userPseudoId"},
        core::Field<&R::lastConsumedServiceIndex>{"lastConsumedServiceIndex"},
        core::Field<&R::languageCode>{"languageCode"},
        core::Field<&R::noticeData>{"noticeData"},
        core::Field<&R::gatherStoredMaxSfxEnabled>{"gatherStoredMaxSfxEnabled"},
        core::Field<&R::whacACatStageClearLevelList>{"whacACatStageClearLevelList"},
        core::Field<&R::savedAtNetworkUtcTicks>{"savedAtNetworkUtcTicks"},
        core::Field<&R::checkAdOutageCompensation_20190720>{"checkAdOutageCompensation_20190720"},
        core::Field<&R::checkLuckyDrawShopWelcomed>{"checkLuckyDrawShopWelcomed"},
        core::Field<&R::freeLuckyDrawTimeScale>{"freeLuckyDrawTimeScale"},
        core::Field<&R::freeLuckyDrawBackgroundIndex>{"freeLuckyDrawBackgroundIndex"},
        core::Field<&R::freeLuckyDrawRollerTemplateIndex>{"freeLuckyDrawRollerTemplateIndex"},
        core::Field<&R::freeLuckyDrawEnableShake>{"freeLuckyDrawEnableShake"},
        core::Field<&R::whacACatShakeSuppression>{"whacACatShakeSuppression"},
        core::Field<&R::cheatMode>{"cheatMode"},
        core::Field<&R::luaScriptSaveData>{"luaScriptSaveData"},
        core::Field<&R::gatherStored>{"gatherStored"},
        core::Field<&R::maxGatherStored>{"maxGatherStored"},
        core::Field<&R::gatherRefillRemainMsec>{"gatherRefillRemainMsec"},
        core::Field<&R::gatherRefillMsec>{"gatherRefillMsec"},
        core::Field<&R::gatherRefillRemainUsec>{"gatherRefillRemainUsec"},
        core::Field<&R::gatherRefillUsec>{"gatherRefillUsec"},
        core::Field<&R::spawnAtOnceCount>{"spawnAtOnceCount"},
        core::Field<&R::spawnKelmoLevel>{"spawnKelmoLevel"},
        core::Field<&R::gatherStored2>{"gatherStored2"},
        core::Field<&R::maxGatherStored2>{"maxGatherStored2"},
        core::Field<&R::gatherRefillRemainMsec2>{"gatherRefillRemainMsec2"},
        core::Field<&R::gatherRefillMsec2>{"gatherRefillMsec2"},
        core::Field<&R::gatherRefillRemainUsec2>{"gatherRefillRemainUsec2"},
        core::Field<&R::gatherRefillUsec2>{"gatherRefillUsec2"},
        core::Field<&R::spawnAtOnceCount2>{"spawnAtOnceCount2"},
        core::Field<&R::spawnKelmoLevel2>{"spawnKelmoLevel2"},
        core::Field<&R::gatherStored3>{"gatherStored3"},
        core::Field<&R::maxGatherStored3>{"maxGatherStored3"},
        core::Field<&R::gatherRefillRemainMsec3>{"gatherRefillRemainMsec3"},
        core::Field<&R::gatherRefillMsec3>{"gatherRefillMsec3"},
        core::Field<&R::gatherRefillRemainUsec3>{"gatherRefillRemainUsec3"},
        core::Field<&R::gatherRefillUsec3>{"gatherRefillUsec3"},
        core::Field<&R::spawnAtOnceCount3>{"spawnAtOnceCount3"},
        core::Field<&R::spawnKelmoLevel3>{"spawnKelmoLevel3"},
        core::Field<&R::alreadyUnlockedPlatformAchievementSet>{"alreadyUnlockedPlatformAchievementSet"},
        core::Field<&R::atLeastOnceSpawnedLegendKelmoSet>{"atLeastOnceSpawnedLegendKelmoSet"},
        core::Field<&R::customSpawnAtOnceDict>{"customSpawnAtOnceDict"},
        core::Field<&R::gemBigInt>{"gemBigInt"},
        core::Field<&R::hideTipKeys>{"hideTipKeys"},
        core::Field<&R::labProgressDict>{"labProgressDict"},
        core::Field<&R::localUserDict>{"localUserDict"},
        core::Field<&R::purchasedBackgroundSet>{"purchasedBackgroundSet"},
        core::Field<&R::purchasedFloorSet>{"purchasedFloorSet"},
        core::Field<&R::purchasedMusicSet>{"purchasedMusicSet"},
        core::Field<&R::riceBigInt>{"riceBigInt"},
        core::Field<&R::shopProductCooltime>{"shopProductCooltime"},
        core::Field<&R::skipAutoMergerDict>{"skipAutoMergerDict"},
        core::Field<&R::skipManualMergeDict>{"skipManualMergeDict"},
        core::Field<&R::kelmoMaxAge>{"kelmoMaxAge"},
        core::Field<&R::kelmoUpgradeCount>{"kelmoUpgradeCount"},
    };
  }
};

}  // namespace save
