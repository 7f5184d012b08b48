// The version steps of the save, one row for each version a release of the game has written.
#include "save/migrate/SaveMigration.h"

#include <array>
#include <memory>

#include "core/tables/DataSet.h"
#include "save/apply/DeviceClock.h"
#include "save/apply/SaveApply.h"
#include "save/migrate/AchievementSteps.h"

namespace save {

namespace {

using R = KelmoSaveData2;

// What the steps of one run share. It holds a reference, so the defaults must outlive the run;
// MigrateKelmoSaveData2() keeps both on its stack.
struct Migration {
  const R& defaults;  // the constructor's values, with the device's time of this migration
  // The version the file had when read, fixed for the whole run. Row 26 needs it because
  // data.version is 26 there for each record passing through, including one that started at
  // version 5.
  int32_t entryVersion;
};

using Step = void (*)(R& data, const Migration& migration);

// Fills the row of a version whose record needs no conversion. The row cannot be dropped, since a
// step is found by its position in the table.
void NoChange(R&, const Migration&) {}

// Refill times were kept in milliseconds. A file too old to hold them reads their masks, and the
// product wraps like the 64-bit product it always was.
core::QelLong MsecToUsec(core::QelLong msec) {
  return msec * core::QelLong(1000);
}

// Packs the separate fields of one spawn line into the structure used from row 27 on. Those fields
// have no power-down state, so it starts as false.
board::KelmoCoreData Line(core::QelLong gatherStored, core::QelLong maxGatherStored,
                          core::QelLong gatherRefillRemainUsec, core::QelLong gatherRefillUsec,
                          core::QelLong spawnAtOnceCount, core::QelInt spawnKelmoLevel) {
  return {gatherStored,         maxGatherStored,  gatherRefillRemainUsec,
          gatherRefillUsec,     spawnAtOnceCount, spawnKelmoLevel,
          /*isPowerDown=*/false};
}

core::QelUInt128 ToUInt128(const core::QelBigInteger& value) {
  return value.ToUInt128();
}

// A null list stays null and an empty one stays empty. Order is kept, so each amount remains at
// its index.
ArrayOf<core::QelUInt128> ToUInt128List(const ArrayOf<core::QelBigInteger>& list) {
  if (!list) return {};
  std::vector<core::QelUInt128> converted;
  converted.reserve(list->size());
  for (const core::QelBigInteger& amount : *list)
    converted.push_back(ToUInt128(amount));
  return converted;
}

// Row 47 creates this record, so the check can fail only for a file that was read at version 48 or
// later without it. Throwing stops the migration before a null record is used.
board::AchievementRecord5& Gathered5(R& data) {
  if (!data.achievementGathered5)
    throw SaveRecordError("The save cannot be used: its gathered achievement counters are missing.");
  return *data.achievementGathered5;
}
board::AchievementRecord5& Redeemed5(R& data) {
  if (!data.achievementRedeemed5)
    throw SaveRecordError("The save cannot be used: its redeemed achievement counters are missing.");
  return *data.achievementRedeemed5;
}

// Read from the shop data when row 25 runs, not fixed here, so a changed starting value also
// changes what old saves are migrated to.
int32_t StartingValue(const char* upgradeId) {
  return static_cast<int32_t>(core::DataSet::GetShopProductIdInitialValue(upgradeId));
}

// Row N raises a record of version N to N + 1.
constexpr std::array<Step, KelmoSaveData2::LatestVersion - 1> kVersionSteps = {
    /* 1 */ [](R& d, const Migration& m) {
      d.spawnKelmoLevel = m.defaults.spawnKelmoLevel;
      // The defaults hold the device's time of this migration, so the save counts as made now. Row
      // 2 sets the same value again, which matters for files that start at version 2.
      d.savedAtUtcTicks = m.defaults.savedAtUtcTicks;
    },
    /* 2 */ [](R& d, const Migration& m) { d.savedAtUtcTicks = m.defaults.savedAtUtcTicks; },
    /* 3 */ [](R& d, const Migration&) { ClearLootBox2OpenCount(d); },
    /* 4 */ [](R& d, const Migration& m) { d.fastAutoMergerGatherCount = m.defaults.fastAutoMergerGatherCount; },
    /* 5 */ [](R& d, const Migration& m) { d.autoMergerStackCount = m.defaults.autoMergerStackCount; },
    /* 6 */ [](R& d, const Migration&) { d.riceBigInt = core::BigInteger(d.rice.ToLong()); },
    /* 7 */ [](R& d, const Migration&) { d.gemBigInt = core::BigInteger(d.gem.ToLong()); },
    /* 8 */ [](R& d, const Migration&) { UpgradeAchievementsToThirdGeneration(d); },
    /* 9 */
    [](R& d, const Migration&) {
      // A middle link in the chain of balances: rows 6 and 7 fill the sources from the plain
      // numbers, row 24 turns the gem result into free gems, and row 48 converts both to 128 bits.
      // Moving a row would make it read a field not yet filled.
      d.riceQelBigInt = core::QelBigInteger(d.riceBigInt);
      d.gemQelBigInt = core::QelBigInteger(d.gemBigInt);
    },
    /* 10 */
    [](R& d, const Migration& m) {
      d.lastFreeLuckyDrawTicketRefilledTicks = m.defaults.lastFreeLuckyDrawTicketRefilledTicks;
      d.freeLuckyDrawTicket = m.defaults.freeLuckyDrawTicket;
    },
    /* 11 */
    [](R& d, const Migration& m) {
      // The same reset as in row 10. A record coming from there is merely set twice, but a file
      // read at version 11 gets it only here.
      d.lastFreeLuckyDrawTicketRefilledTicks = m.defaults.lastFreeLuckyDrawTicketRefilledTicks;
      d.freeLuckyDrawTicket = m.defaults.freeLuckyDrawTicket;
    },
    /* 12 */ [](R& d, const Migration& m) { d.freeLuckyDrawRefillTicket = m.defaults.freeLuckyDrawRefillTicket; },
    /* 13 */ [](R& d, const Migration&) { d.playTimeSec = 0; },
    /* 14 */
    [](R& d, const Migration&) {
      // Item 0 of each kind counts as owned from the start. Row 15 selects 0 for both, so the
      // selection is in the owned set.
      d.purchasedBackgroundSet = std::set<core::QelLong>{core::QelLong(0)};
      d.purchasedFloorSet = std::set<core::QelLong>{core::QelLong(0)};
    },
    /* 15 */
    [](R& d, const Migration&) {
      d.background = 0;
      d.floor = 0;
    },
    /* 16 */
    [](R& d, const Migration&) {
      // The second spawn line starts at zero. Row 27 moves these fields to index 1 of coreList,
      // and those of the third line, set in row 19, to index 2.
      d.gatherStored2 = 0;
      d.maxGatherStored2 = 0;
      d.gatherRefillRemainUsec2 = 0;
      d.gatherRefillUsec2 = 0;
      d.spawnAtOnceCount2 = 0;
      d.spawnKelmoLevel2 = 0;
    },
    /* 17 */
    [](R& d, const Migration&) {
      d.spawnKelmoLevelCondArg1Buff = 0;
      d.spawnKelmoLevelHalfPriceTicket = 0;
    },
    /* 18 */ [](R& d, const Migration&) { d.targetLegendKelmoLevel = 0; },
    /* 19 */
    [](R& d, const Migration&) {
      d.gatherStored3 = 0;
      d.maxGatherStored3 = 0;
      d.gatherRefillRemainUsec3 = 0;
      d.gatherRefillUsec3 = 0;
      d.spawnAtOnceCount3 = 0;
      d.spawnKelmoLevel3 = 0;
    },
    /* 20 */
    [](R& d, const Migration&) {
      // Without either source the age list is left as it was.
      if (!d.kelmoLevelList || !d.kelmoMaxAge) return;
      std::vector<core::QelInt> ages;
      ages.reserve(d.kelmoLevelList->size());
      for (core::QelInt level : *d.kelmoLevelList) {
        const auto age = d.kelmoMaxAge->find(level);
        // The new list runs parallel to kelmoLevelList, one age per entry, and a level without a
        // recorded age gets 0. Levels 3, 5, 3 with a maximum age of 40 known for level 3 alone
        // give 40, 0, 40.
        ages.push_back(age == d.kelmoMaxAge->end() ? core::QelInt(0) : age->second);
      }
      d.kelmoAgeList = std::move(ages);
    },
    /* 21 */
    [](R& d, const Migration&) {
      // 1500 ms becomes 1500000 in the new field. This has to happen before row 27, which copies
      // the microsecond fields into the spawn lines. The zeros from rows 16 and 19 are overwritten
      // here.
      d.gatherRefillRemainUsec = MsecToUsec(d.gatherRefillRemainMsec);
      d.gatherRefillUsec = MsecToUsec(d.gatherRefillMsec);
      d.gatherRefillRemainUsec2 = MsecToUsec(d.gatherRefillRemainMsec2);
      d.gatherRefillUsec2 = MsecToUsec(d.gatherRefillMsec2);
      d.gatherRefillRemainUsec3 = MsecToUsec(d.gatherRefillRemainMsec3);
      d.gatherRefillUsec3 = MsecToUsec(d.gatherRefillMsec3);
    },
    /* 22 */ [](R& d, const Migration&) { d.autoSpawnCooltimeTotalMsec = 5000; },
    /* 23 */ NoChange,
    /* 24 */
    [](R& d, const Migration&) {
      // The single balance becomes free gems in full, so the total stays the same: 120 gems turn
      // into 120 free and 0 paid.
      d.freeGemQelBigInt = d.gemQelBigInt;
      d.paidGemQelBigInt = core::QelBigInteger(0);
    },
    /* 25 */
    [](R& d, const Migration&) {
      // Takes over the present cooltime, which is the 5000 of row 22 for a file that passed
      // through it, so this row must come later.
      d.autoSpawnCooltimeTotalMsecMin = d.autoSpawnCooltimeTotalMsec;
      // Each chained assignment gives the current value and its limit the same start, so neither
      // begins beyond the other.
      d.autoCleaningMaxSpeed = d.autoCleaningMaxSpeedMax = StartingValue("autoCleaningMaxSpeed");
      d.autoServingMaxSpeed = d.autoServingMaxSpeedMax = StartingValue("autoServingMaxSpeed");
      d.autoServingNextTargetMsec = d.autoServingNextTargetMsecMin = StartingValue("autoServingNextTargetMsec");
      d.autoLootBox2OpeningMaxSpeed = d.autoLootBox2OpeningMaxSpeedMax = StartingValue("autoLootBox2OpeningMaxSpeed");
      d.autoFeverTouchMsec = d.autoFeverTouchMsecMin = StartingValue("autoFeverTouchMsec");
    },
    /* 26 */
    [](R& d, const Migration& m) {
      d.savedAtNetworkUtcTicks = 0;
      // The advertising outage hit the players of this one release.
      if (m.entryVersion == 26) d.checkAdOutageCompensation_20190720 = true;
    },
    /* 27 */
    [](R& d, const Migration&) {
      // The first three entries take the existing spawn lines, in the order of the field suffixes:
      // none, 2, 3. The other seven keep the values they are created with.
      std::vector<board::KelmoCoreData> lines(10);
      lines[0] = Line(d.gatherStored, d.maxGatherStored, d.gatherRefillRemainUsec, d.gatherRefillUsec,
                      d.spawnAtOnceCount, d.spawnKelmoLevel);
      lines[1] = Line(d.gatherStored2, d.maxGatherStored2, d.gatherRefillRemainUsec2, d.gatherRefillUsec2,
                      d.spawnAtOnceCount2, d.spawnKelmoLevel2);
      lines[2] = Line(d.gatherStored3, d.maxGatherStored3, d.gatherRefillRemainUsec3, d.gatherRefillUsec3,
                      d.spawnAtOnceCount3, d.spawnKelmoLevel3);
      d.coreList = std::move(lines);
    },
    /* 28 */ [](R& d, const Migration&) { d.localUserDict = std::map<std::string, std::shared_ptr<LocalUserData>>{}; },
    /* 29 */
    [](R& d, const Migration&) {
      // Row 48 converts both pending amounts, so they need a value by then.
      d.pendingRice = core::QelBigInteger(0);
      d.pendingFreeGem = core::QelBigInteger(0);
    },
    /* 30 */ [](R& d, const Migration&) { d.kelmoGatherRiceUpgradePortionMultiplier = 1; },
    /* 31 */ NoChange,
    /* 32 */ [](R& d, const Migration& m) { d.freeLuckyDrawDoubleTicket = m.defaults.freeLuckyDrawDoubleTicket; },
    /* 33 */ NoChange,
    /* 34 */ NoChange,
    /* 35 */ NoChange,
    /* 36 */
    [](R& d, const Migration&) {
      d.freeLuckyDrawBackgroundIndex = 0;
      d.freeLuckyDrawRollerTemplateIndex = 0;
      d.freeLuckyDrawTimeScale = 1.0f;
      d.freeLuckyDrawEnableShake = false;
    },
    /* 37 */ NoChange,
    /* 38 */ NoChange,
    /* 39 */ NoChange,
    /* 40 */
    [](R& d, const Migration&) {
      d.quizCooltimeSec = 0;
      d.music = 0;
      // Track 0 is owned and, by the line above, selected, as with backgrounds and floors in rows
      // 14 and 15.
      d.purchasedMusicSet = std::set<core::QelLong>{core::QelLong(0)};
    },
    /* 41 */ [](R& d, const Migration&) { UpgradeAchievementsToFourthGeneration(d); },
    /* 42 */ [](R& d, const Migration&) { ClearGatheredQuizPerfectPlayCount(d); },
    /* 43 */ NoChange,
    /* 44 */ [](R& d, const Migration&) { ClearGatheredWhacACatPerfectPlayCount(d); },
    /* 45 */ [](R& d, const Migration&) { d.enableLuckyDrawSlow = false; },
    /* 46 */
    [](R& d, const Migration&) {
      d.bgmAudioVolume = 1.0f;
      d.sfxAudioVolume = 1.0f;
    },
    /* 47 */ [](R& d, const Migration&) { UpgradeAchievementsToFifthGeneration(d); },
    /* 48 */
    [](R& d, const Migration&) {
      // The test keeps a missing old list from replacing the new one with null. The balances below
      // have no such test and are always overwritten. The old fields stay filled, but code such as
      // GemsForLog() reads the 128-bit ones.
      if (d.platedRiceList) d.platedRiceQelUInt128List = ToUInt128List(d.platedRiceList);
      if (d.platedGemList) d.platedGemQelUInt128List = ToUInt128List(d.platedGemList);
      d.riceQelUInt128 = ToUInt128(d.riceQelBigInt);
      d.pendingRiceQelUInt128 = ToUInt128(d.pendingRice);
      d.freeGemQelUInt128 = ToUInt128(d.freeGemQelBigInt);
      d.pendingFreeGemQelUInt128 = ToUInt128(d.pendingFreeGem);
      d.paidGemQelUInt128 = ToUInt128(d.paidGemQelBigInt);
    },
    /* 49 */ [](R& d, const Migration&) { d.kelmoOrderRewardGemMultiplier = 1; },
    /* 50 */
    [](R& d, const Migration&) {
      // The quiz counter is cleared on the redeemed side alone, while fever income is cleared on
      // both, so that gathered and redeemed start level at 0. Row 47 must have run, since the
      // accessors throw without the records.
      Redeemed5(d).SetKelmoQuizPerfectPlayCount(0);
      Gathered5(d).SetFeverRiceIncome(0);
      Redeemed5(d).SetFeverRiceIncome(0);
    },
    /* 51 */ [](R& d, const Migration&) { d.freeLuckyDrawGemMultiplier = 1; },
    /* 52 */ [](R& d, const Migration&) { d.customSpawnAtOnceDict = std::map<core::QelInt, core::QelLong>{}; },
    /* 53 */
    [](R& d, const Migration&) {
      d.mahjongLastClearedStageId = 0;
      // An empty list, not a null one: the field is present and has no entries yet.
      d.mahjongClearTimeList = std::vector<core::QelFloat>{};
      d.mahjongNextStagePurchased = false;
      d.mahjongCoinAmount = 0;
    },
    /* 54 */ [](R& d, const Migration&) { d.lastFreeMahjongCoinRefilledTicks = 0; },
    /* 55 */ [](R& d, const Migration&) { d.mahjongCoinUseCount = 0; },
    /* 56 */ [](R& d, const Migration&) { d.mahjongLastStageFailed = false; },
    /* 57 */ [](R& d, const Migration&) { d.stashedRewardJsonList = std::vector<core::QelString>{}; },
    /* 58 */
    [](R& d, const Migration&) {
      // The single time becomes the first entry of the list, so the last redeemed reward is not
      // forgotten.
      d.lastDailyRewardRedeemedTicksList = std::vector<core::QelLong>{d.lastDailyRewardRedeemedTicks};
    },
    /* 59 */ NoChange,
    /* 60 */
    [](R& d, const Migration&) {
      // Fixed numbers, unlike the values of row 25, so a change in the shop data does not alter
      // what this row gives.
      d.kelmoMergeCooltimeTotalMsec = 500;
      d.autoMergerMoveSpeed = 4000;
    },
    /* 61 */ NoChange,
    /* 62 */ NoChange,
    /* 63 */ NoChange,
    /* 64 */
    [](R& d, const Migration&) {
      // Gathered and redeemed are reset in pairs. Clearing one side alone would leave the two
      // counts out of step.
      Gathered5(d).SetFeverTouchCount(0);
      Redeemed5(d).SetFeverTouchCount(0);
      Gathered5(d).SetFeverAutomaticTouchCount(0);
      Redeemed5(d).SetFeverAutomaticTouchCount(0);
    },
    /* 65 */ NoChange,
    /* 66 */ NoChange,
    /* 67 */ NoChange,
    /* 68 */ NoChange,
};

}  // namespace

// Raises the record in place, one version at a time. Versions below 1, the latest one and newer
// ones return unchanged and without an error, so the caller must check the version, as
// LoadInternal() does before and after this call.
void MigrateKelmoSaveData2(KelmoSaveData2& data) {
  const int32_t entryVersion = data.version.ToInt();
  if (entryVersion < 1 || entryVersion >= KelmoSaveData2::LatestVersion) return;
  KelmoSaveData2 defaults;
  // The clock is read once, so the rows that stamp a time within one run all use the same moment.
  defaults.savedAtUtcTicks = DeviceClock::UtcNowTicks();
  const Migration migration{defaults, entryVersion};
  // A file three versions behind runs the last three rows and ends exactly at LatestVersion.
  for (int32_t version = entryVersion; version < KelmoSaveData2::LatestVersion; ++version) {
    // Row N sits at index N - 1, and the entry check keeps the index inside the table. The table's
    // size follows LatestVersion, so raising that constant needs a new row: an unfilled last entry
    // would be a null pointer called here.
    kVersionSteps[version - 1](data, migration);
    // Raised only after the step has returned. If a step throws, the record keeps the version of
    // the unfinished step and may be partly changed, so it must be thrown away; the loader's copy
    // is local and goes with the exception.
    data.version = version + 1;
  }
}

}  // namespace save
