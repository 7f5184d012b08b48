// A new main board before its save is applied, and the default hub of the side scenes.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "core/masked/Masks.h"

namespace board {
namespace {

// The Text overloads bring differently typed properties to strings, so that one table can hold an
// expectation for any of them. The getter's return type picks the overload; this one makes flags
// print as words, so a flag that turned into a number would no longer match its row.
std::string Text(bool v) {
  return v ? "true" : "false";
}
std::string Text(int64_t v) {
  return std::to_string(v);
}
std::string Text(int v) {
  return std::to_string(v);
}
// std::to_string writes a float with six decimals, so 1 becomes 1.000000. The row for
// FreeLuckyDrawTimeScale therefore builds its expectation with Text(1.0f); a literal "1" would not
// match.
std::string Text(float v) {
  return std::to_string(v);
}
// Prints the unmasked number, not the stored word. A masked int that was assigned 0 prints as 0,
// while one that nobody assigned prints as the mask, so the two states stay apart in the table.
std::string Text(core::QelInt v) {
  return std::to_string(v.ToInt());
}
// The 64-bit counterpart, which must go through ToLong so that large values are not cut down to an
// int.
std::string Text(core::QelLong v) {
  return std::to_string(v.ToLong());
}
// The standard library has no to_string for this 128-bit type, so the text comes from the type's
// own conversion.
std::string Text(core::UInt128 v) {
  return v.ToString();
}
// Reports the element count and nothing about the elements, which is enough for a new hub, where a
// collection is expected to be empty or to have a fixed length. The "size " prefix keeps a count
// from being mistaken for a plain number in a failure message.
template <class C>
std::string Size(const C& c) {
  return "size " + std::to_string(c.size());
}
// An optional that holds nothing and one that holds an empty collection are different states, and
// the table keeps them apart: StashedRewardJsonList must read "absent", PurchasedCostumeList "size
// 0". Overload resolution prefers this more specialised template for an optional; the contained
// collection then goes to the template above.
template <class C>
std::string Size(const std::optional<C>& c) {
  return c ? Size(*c) : "absent";
}
// Needs nothing but a conversion to bool, so it takes raw pointers and smart pointers alike and
// does not look at what they point to.
template <class P>
std::string Presence(const P& p) {
  return p ? "present" : "none";
}

// What a default-initialised masked int reads as.
const std::string kUnsetInt = std::to_string(static_cast<int32_t>(core::masks::kInt));
// Int and long have masks of their own, so an expectation must use the constant of the member's
// width. The cast to a signed type comes before the conversion to text because the getters' values
// are printed as signed numbers; a mask with its top bit set would otherwise give a different
// string.
const std::string kUnsetLong = std::to_string(static_cast<int64_t>(core::masks::kLong));

// One expectation: how to read a member as text, and the text a new hub must give. Adding a
// default to the test means adding a row; the loop that checks them stays as it is.
struct DefaultRow {
  // Used only to label a failure. Nothing ties it to the getter called in the same row, so both
  // must be changed together.
  const char* member;
  // Takes a hub that may be changed, because accessors such as KelmoUpgradeCount and
  // CustomSpawnAtOnceDict hand out containers that callers can write to. A reader should still
  // only read, since the rows share one hub.
  std::function<std::string(KelmoSpawner&)> read;
  // A std::string and not a literal, because some rows compute their expectation, such as
  // kUnsetInt or Text(1.0f).
  std::string expected;
};

// The starting state as a table. Counters start at 0, multipliers at 1, and the tuned speeds and
// intervals start equal to their Max or Min partner, for example AutoSpawnCooltimeTotalMsec and
// its Min at 5000. KelmoMaxAge has its full 132 entries from the start, so index 131 is the last
// one that may be read, whereas KelmoUpgradeCount starts empty. The row for KelmoGatherCount
// dereferences AchievementGathered without a null check and so depends on construction having
// created that record.
const std::vector<DefaultRow>& MainBoardDefaults() {
  // Built on the first call, when the test runs. By then the namespace-level kUnsetInt, which two
  // rows copy, has been initialised.
  static const std::vector<DefaultRow> rows = {
      // state of the hub
      {"CheatMode", [](KelmoSpawner& h) { return Text(h.CheatMode()); }, "false"},
      {"LuaScriptSaveData", [](KelmoSpawner& h) { return Size(h.LuaScriptSaveData()); }, "absent"},
      // board
      {"LastKelmoLevel", [](KelmoSpawner& h) { return Text(h.LastKelmoLevel()); }, "0"},
      {"SpawnCount", [](KelmoSpawner& h) { return Text(h.SpawnCount()); }, "0"},
      {"MaxSpawnCount", [](KelmoSpawner& h) { return Text(h.MaxSpawnCount()); }, "3"},
      {"GatherButtonGroup", [](KelmoSpawner& h) { return Presence(h.GatherButtonGroup()); }, "none"},
      // wallet
      {"Rice", [](KelmoSpawner& h) { return Text(h.Rice()); }, "0"},
      {"PendingRice", [](KelmoSpawner& h) { return Text(h.PendingRice()); }, "0"},
      {"TotalRiceGatheringAmountPerSec", [](KelmoSpawner& h) { return Text(h.TotalRiceGatheringAmountPerSec()); }, "0"},
      {"Gem", [](KelmoSpawner& h) { return Text(h.Gem()); }, "0"},
      {"FreeGem", [](KelmoSpawner& h) { return Text(h.FreeGem()); }, "0"},
      {"PaidGem", [](KelmoSpawner& h) { return Text(h.PaidGem()); }, "0"},
      {"PendingFreeGem", [](KelmoSpawner& h) { return Text(h.PendingFreeGem()); }, "0"},
      // achievements
      {"AchievementGathered.leaderboard",
       [](KelmoSpawner& h) { return h.AchievementGathered() ? Text(h.AchievementGathered()->leaderboard) : "none"; },
       "true"},
      {"AchievementRedeemed.leaderboard",
       [](KelmoSpawner& h) { return h.AchievementRedeemed() ? Text(h.AchievementRedeemed()->leaderboard) : "none"; },
       "false"},
      {"AchievementGathered.KelmoGatherCount",
       [](KelmoSpawner& h) { return Text(h.AchievementGathered()->KelmoGatherCount()); }, "0"},
      // gem amounts
      {"StainCleanRewardGem", [](KelmoSpawner& h) { return Text(h.StainCleanRewardGem()); }, "1"},
      {"StainCleanFinishRewardGem", [](KelmoSpawner& h) { return Text(h.StainCleanFinishRewardGem()); }, "5"},
      {"VideoAdRewardGem", [](KelmoSpawner& h) { return Text(h.VideoAdRewardGem()); }, "5"},
      {"FreeGemRewardGem", [](KelmoSpawner& h) { return Text(h.FreeGemRewardGem()); }, "1"},
      // tuning of the special items
      {"AutoCleaningMaxSpeed", [](KelmoSpawner& h) { return Text(h.AutoCleaningMaxSpeed()); }, "100"},
      {"AutoCleaningMaxSpeedMax", [](KelmoSpawner& h) { return Text(h.AutoCleaningMaxSpeedMax()); }, "100"},
      {"AutoSpawnCooltimeTotalMsec", [](KelmoSpawner& h) { return Text(h.AutoSpawnCooltimeTotalMsec()); }, "5000"},
      {"AutoSpawnCooltimeTotalMsecMin", [](KelmoSpawner& h) { return Text(h.AutoSpawnCooltimeTotalMsecMin()); },
       "5000"},
      {"AutoServingMaxSpeed", [](KelmoSpawner& h) { return Text(h.AutoServingMaxSpeed()); }, "100"},
      {"AutoServingMaxSpeedMax", [](KelmoSpawner& h) { return Text(h.AutoServingMaxSpeedMax()); }, "100"},
      {"AutoServingNextTargetMsec", [](KelmoSpawner& h) { return Text(h.AutoServingNextTargetMsec()); }, "5000"},
      {"AutoServingNextTargetMsecMin", [](KelmoSpawner& h) { return Text(h.AutoServingNextTargetMsecMin()); }, "5000"},
      {"AutoLootBox2OpeningMaxSpeed", [](KelmoSpawner& h) { return Text(h.AutoLootBox2OpeningMaxSpeed()); }, "100"},
      {"AutoLootBox2OpeningMaxSpeedMax", [](KelmoSpawner& h) { return Text(h.AutoLootBox2OpeningMaxSpeedMax()); },
       "100"},
      {"AutoFeverTouchMsec", [](KelmoSpawner& h) { return Text(h.AutoFeverTouchMsec()); }, "100"},
      {"AutoFeverTouchMsecMin", [](KelmoSpawner& h) { return Text(h.AutoFeverTouchMsecMin()); }, "100"},
      {"MinAutoServingLevel", [](KelmoSpawner& h) { return Text(h.MinAutoServingLevel()); }, "1"},
      {"MaxAutoServingLevel", [](KelmoSpawner& h) { return Text(h.MaxAutoServingLevel()); }, "1"},
      // daily reward and quiz
      {"LastDailyRewardRedeemedIndex", [](KelmoSpawner& h) { return Text(h.LastDailyRewardRedeemedIndex()); }, "0"},
      {"QuizCooltimeSec", [](KelmoSpawner& h) { return Text(h.QuizCooltimeSec()); }, "0"},
      {"StashedRewardJsonList", [](KelmoSpawner& h) { return Size(h.StashedRewardJsonList()); }, "absent"},
      {"LastDailyRewardRedeemedTicksList", [](KelmoSpawner& h) { return Size(h.LastDailyRewardRedeemedTicksList()); },
       "absent"},
      // identity and collections
      {"UserPseudoId", [](KelmoSpawner& h) { return Text(h.UserPseudoId()); }, "0"},
      {"LastConsumedServiceIndex", [](KelmoSpawner& h) { return Text(h.LastConsumedServiceIndex()); }, "0"},
      {"PurchasedCostumeList", [](KelmoSpawner& h) { return Size(h.PurchasedCostumeList()); }, "size 0"},
      {"EnabledCostumeList", [](KelmoSpawner& h) { return Size(h.EnabledCostumeList()); }, "size 0"},
      {"EnabledCostumeKelmoLevelList", [](KelmoSpawner& h) { return Size(h.EnabledCostumeKelmoLevelList()); },
       "size 0"},
      {"StashedLegendKelmoList", [](KelmoSpawner& h) { return Size(h.StashedLegendKelmoList()); }, "size 0"},
      {"AtLeastOnceSpawnedLegendKelmoSet", [](KelmoSpawner& h) { return Size(h.AtLeastOnceSpawnedLegendKelmoSet()); },
       "size 0"},
      {"SaveFileLoaded", [](KelmoSpawner& h) { return Text(h.SaveFileLoaded()); }, "false"},
      {"NewCostumeDataFlag", [](KelmoSpawner& h) { return Text(h.NewCostumeDataFlag()); }, "false"},
      {"NoticeData", [](KelmoSpawner& h) { return Presence(h.NoticeData()); }, "none"},
      {"KelmoMutantBitfieldList", [](KelmoSpawner& h) { return Size(h.KelmoMutantBitfieldList()); }, "absent"},
      // income interval, per-level records and switches
      {"GatherRiceIntervalSec", [](KelmoSpawner& h) { return Text(h.GatherRiceIntervalSec()); }, "3"},
      {"KelmoMaxAge", [](KelmoSpawner& h) { return Size(h.KelmoMaxAge()); }, "size 132"},
      {"KelmoMaxAge[131]", [](KelmoSpawner& h) { return Text(h.KelmoMaxAge()[131]); }, "0"},
      {"KelmoUpgradeCount", [](KelmoSpawner& h) { return Size(h.KelmoUpgradeCount()); }, "size 0"},
      {"DisableUpdateTalk", [](KelmoSpawner& h) { return Text(h.DisableUpdateTalk()); }, "false"},
      {"DisableUpdateRoam", [](KelmoSpawner& h) { return Text(h.DisableUpdateRoam()); }, "false"},
      {"DisableUpdateGatherRice", [](KelmoSpawner& h) { return Text(h.DisableUpdateGatherRice()); }, "false"},
      {"DisableUpdateIncreaseAge", [](KelmoSpawner& h) { return Text(h.DisableUpdateIncreaseAge()); }, "false"},
      {"DisableGatherRiceAnim", [](KelmoSpawner& h) { return Text(h.DisableGatherRiceAnim()); }, "false"},
      {"DisableKelmoOrder", [](KelmoSpawner& h) { return Text(h.DisableKelmoOrder()); }, "false"},
      // lucky draw, buffs and multipliers
      {"LuckyDrawMachineSaveData", [](KelmoSpawner& h) { return Presence(h.LuckyDrawMachineSaveData()); }, "none"},
      {"LuckyDrawShopSaveData", [](KelmoSpawner& h) { return Presence(h.LuckyDrawShopSaveData()); }, "none"},
      {"LastFreeLuckyDrawTicketRefilledTicks",
       [](KelmoSpawner& h) { return Text(h.LastFreeLuckyDrawTicketRefilledTicks()); }, "0"},
      {"FreeLuckyDrawTicket", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawTicket()); }, "0"},
      {"FreeLuckyDrawRefillTicket", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawRefillTicket()); }, "0"},
      {"SpawnKelmoLevelCondArg1Buff", [](KelmoSpawner& h) { return Text(h.SpawnKelmoLevelCondArg1Buff()); }, "0"},
      {"SpawnKelmoLevelHalfPriceTicket", [](KelmoSpawner& h) { return Text(h.SpawnKelmoLevelHalfPriceTicket()); }, "0"},
      {"KelmoGatherRiceUpgradePortionMultiplier",
       [](KelmoSpawner& h) { return Text(h.KelmoGatherRiceUpgradePortionMultiplier()); }, "1"},
      {"KelmoOrderRewardGemMultiplier", [](KelmoSpawner& h) { return Text(h.KelmoOrderRewardGemMultiplier()); }, "1"},
      {"FreeLuckyDrawGemMultiplier", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawGemMultiplier()); }, "1"},
      {"FreeLuckyDrawDoubleTicket", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawDoubleTicket()); }, "0"},
      // load state, mini-game record and options: only the slow lucky draw starts on
      {"LoadedAtLeastOnce", [](KelmoSpawner& h) { return Text(h.LoadedAtLeastOnce()); }, "false"},
      {"WhacACatStageClearLevelList", [](KelmoSpawner& h) { return Size(h.WhacACatStageClearLevelList()); }, "size 0"},
      {"ShowNoMerge", [](KelmoSpawner& h) { return Text(h.ShowNoMerge()); }, "false"},
      {"FastAutoMergerOnlyMode", [](KelmoSpawner& h) { return Text(h.FastAutoMergerOnlyMode()); }, "false"},
      {"LowLevelKelmoRemoval", [](KelmoSpawner& h) { return Text(h.LowLevelKelmoRemoval()); }, "false"},
      {"HideSpawnEffect", [](KelmoSpawner& h) { return Text(h.HideSpawnEffect()); }, "false"},
      {"RewardVideoNewImage", [](KelmoSpawner& h) { return Text(h.RewardVideoNewImage()); }, "false"},
      {"HideScreenshotButton", [](KelmoSpawner& h) { return Text(h.HideScreenshotButton()); }, "false"},
      {"LuckyDrawSlow", [](KelmoSpawner& h) { return Text(h.LuckyDrawSlow()); }, "true"},
      // income, reported achievements, play time, lab and users
      {"RiceGatheringAmountPerSec", [](KelmoSpawner& h) { return Text(h.RiceGatheringAmountPerSec()); }, "0"},
      {"RiceGatheringAmountPerSecInMillionsClampedLong",
       [](KelmoSpawner& h) { return Text(h.RiceGatheringAmountPerSecInMillionsClampedLong()); }, "0"},
      {"AlreadyUnlockedPlatformAchievementSet",
       [](KelmoSpawner& h) { return Size(h.AlreadyUnlockedPlatformAchievementSet()); }, "size 0"},
      {"PlayTimeSec", [](KelmoSpawner& h) { return Text(h.PlayTimeSec()); }, "0"},
      {"TargetLegendKelmoLevel", [](KelmoSpawner& h) { return Text(h.TargetLegendKelmoLevel()); }, "0"},
      {"LabProgressDict", [](KelmoSpawner& h) { return Size(h.LabProgressDict()); }, "size 0"},
      {"LocalUserDict", [](KelmoSpawner& h) { return Size(h.LocalUserDict()); }, "size 0"},
      // popups and board state
      {"IsBigPopupOpened", [](KelmoSpawner& h) { return Text(h.IsBigPopupOpened()); }, "false"},
      {"IsAnyPopupOpen", [](KelmoSpawner& h) { return Text(h.IsAnyPopupOpen()); }, "false"},
      {"IsBigPopupClosingTargeted", [](KelmoSpawner& h) { return Text(h.IsBigPopupClosingTargeted()); }, "false"},
      {"LastKelmoPoolerStateCounter", [](KelmoSpawner& h) { return Text(h.LastKelmoPoolerStateCounter()); }, "1"},
      {"FullyUpgradedKelmoCount", [](KelmoSpawner& h) { return Text(h.FullyUpgradedKelmoCount()); }, "0"},
      // special items present
      {"AutoFeverTouchKelmoSpawned", [](KelmoSpawner& h) { return Text(h.AutoFeverTouchKelmoSpawned()); }, "false"},
      {"AutoFeverTouchKelmo2Spawned", [](KelmoSpawner& h) { return Text(h.AutoFeverTouchKelmo2Spawned()); }, "false"},
      {"FeverFastStartKelmoSpawned", [](KelmoSpawner& h) { return Text(h.FeverFastStartKelmoSpawned()); }, "false"},
      {"AutoFeverStopKelmoSpawned", [](KelmoSpawner& h) { return Text(h.AutoFeverStopKelmoSpawned()); }, "false"},
      // shop records, lucky-draw settings and tips
      {"AdOutageGiftPending", [](KelmoSpawner& h) { return Text(h.AdOutageGiftPending()); }, "false"},
      {"CheckLuckyDrawShopWelcomed", [](KelmoSpawner& h) { return Text(h.CheckLuckyDrawShopWelcomed()); }, "false"},
      {"FreeLuckyDrawTimeScale", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawTimeScale()); }, Text(1.0f)},
      {"FreeLuckyDrawBackgroundIndex", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawBackgroundIndex()); }, "0"},
      {"FreeLuckyDrawRollerTemplateIndex", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawRollerTemplateIndex()); },
       "0"},
      {"FreeLuckyDrawEnableShake", [](KelmoSpawner& h) { return Text(h.FreeLuckyDrawEnableShake()); }, "false"},
      {"IsLuckyDrawUnlocked", [](KelmoSpawner& h) { return Text(h.IsLuckyDrawUnlocked()); }, "false"},
      {"HideTipKeys", [](KelmoSpawner& h) { return Size(h.HideTipKeys()); }, "size 0"},
      // layers, rice-rate event and spawning limits
      {"EventRiceRateRatio", [](KelmoSpawner& h) { return Text(h.EventRiceRateRatio()); }, "1"},
      {"EventRiceRateRatioBegin", [](KelmoSpawner& h) { return Text(h.EventRiceRateRatioBegin().ticks); }, "0"},
      {"EventRiceRateRatioEnd", [](KelmoSpawner& h) { return Text(h.EventRiceRateRatioEnd().ticks); }, "0"},
      {"SpawnInstanceLimitPerFrame", [](KelmoSpawner& h) { return Text(h.SpawnInstanceLimitPerFrame()); }, "512"},
      {"CustomSpawnAtOnceDict", [](KelmoSpawner& h) { return Size(h.CustomSpawnAtOnceDict()); }, "size 0"},
      {"OwnerGameObjectValid", [](KelmoSpawner& h) { return Text(h.OwnerGameObjectValid()); }, "true"},
      // tile game
      {"MahjongLastClearedStageId", [](KelmoSpawner& h) { return Text(h.MahjongLastClearedStageId()); }, "0"},
      {"MahjongClearTimeList", [](KelmoSpawner& h) { return Size(h.MahjongClearTimeList()); }, "absent"},
      {"MahjongNextStagePurchased", [](KelmoSpawner& h) { return Text(h.MahjongNextStagePurchased()); }, "false"},
      {"MahjongCoinAmount", [](KelmoSpawner& h) { return Text(h.MahjongCoinAmount()); }, "0"},
      {"LastFreeMahjongCoinRefilledTicks", [](KelmoSpawner& h) { return Text(h.LastFreeMahjongCoinRefilledTicks()); },
       "0"},
      {"MahjongSlowMode", [](KelmoSpawner& h) { return Text(h.MahjongSlowMode()); }, "false"},
      {"MahjongCoinUseCount", [](KelmoSpawner& h) { return Text(h.MahjongCoinUseCount()); }, "0"},
      {"MahjongLastStageFailed", [](KelmoSpawner& h) { return Text(h.MahjongLastStageFailed()); }, "false"},
      // board tuning: the two the save supplies stay unset and read as the mask
      {"KelmoMergeCooltimeTotalMsec", [](KelmoSpawner& h) { return Text(h.KelmoMergeCooltimeTotalMsec()); }, kUnsetInt},
      {"AutoMergerMoveSpeed", [](KelmoSpawner& h) { return Text(h.AutoMergerMoveSpeed()); }, kUnsetInt},
      {"ActivatedPotKelmo", [](KelmoSpawner& h) { return Presence(h.ActivatedPotKelmo()); }, "none"},
      {"CoreEfficiencyKelmoLevel", [](KelmoSpawner& h) { return Text(h.CoreEfficiencyKelmoLevel()); }, "0"},
  };
  // The static table lives until the program ends, so a reference is enough and the rows are not
  // copied.
  return rows;
}

// A hub built outside any scene, with no clock, popup or item attached, has to answer all of these
// getters. EventRiceRateRatio shows what this means: with neither a window nor a clock it must
// still give 1.
TEST(HubDefaults, MainBoardBeforeItsSaveIsApplied) {
  KelmoSpawner hub;
  // One hub serves the whole table, so a getter that changed state could alter the result of a
  // later row.
  for (const DefaultRow& row : MainBoardDefaults()) {
    // EXPECT lets the loop go on after a mismatch, so one run lists all wrong defaults. The member
    // name has to be streamed in, because two texts such as "0" and "1" do not tell which row they
    // came from.
    EXPECT_EQ(row.read(hub), row.expected) << row.member;
  }
}

// Here the stored words are compared, not the numbers they read as. A masked 0 is a word other
// than 0 that reads as 0, while a member without any assignment reads as the mask. A counter left
// unassigned would therefore put the wrong number into the save.
TEST(HubDefaults, CountersStartAtAMaskedZeroNotAtTheMask) {
  KelmoSpawner hub;
  // A counter that construction sets holds the masked word of 0; the save writes that word as it is.
  EXPECT_EQ(hub.UserPseudoId().value, core::QelInt(0).value);
  // The same rule for a 64-bit counter, whose word is made with the long mask.
  EXPECT_EQ(hub.FreeLuckyDrawTicket().value, core::QelLong(0).value);
  // Without this check the two above would also pass if masking did nothing, for then both sides
  // would be a plain 0.
  EXPECT_NE(hub.UserPseudoId().value, 0);
}

// The same getters give other answers on this hub than on KelmoSpawner, because no starting values
// are assigned. MaxSpawnCount is 0 here and 3 there, LuckyDrawSlow is false here and true there,
// and AchievementGathered is null here but a record there. Code that works through the shared
// interface cannot count on the main board's defaults.
TEST(HubDefaults, SideSceneHubHoldsTypeDefaults) {
  KelmoSpawnerBase hub;
  // Masked values nobody wrote read as their mask; references are empty; nothing is loaded.
  EXPECT_EQ(Text(hub.UserPseudoId()), kUnsetInt);
  // The main board starts this amount at 1. Here nobody assigned it, and being a long it reads as
  // the long mask, not the int mask of the line above.
  EXPECT_EQ(Text(hub.StainCleanRewardGem()), kUnsetLong);
  // Even a multiplier gets no neutral 1 on this hub, so a caller that multiplied by it unset would
  // get the mask as a factor.
  EXPECT_EQ(Text(hub.KelmoGatherRiceUpgradePortionMultiplier()), kUnsetLong);
  // Code shared between the hubs has to test this pointer before it uses the record.
  EXPECT_EQ(hub.AchievementGathered(), nullptr);
  EXPECT_FALSE(hub.LoadedAtLeastOnce());
  EXPECT_FALSE(hub.SaveFileLoaded());
  EXPECT_FALSE(hub.LuckyDrawSlow());
  EXPECT_EQ(hub.MaxSpawnCount(), 0);
  EXPECT_EQ(hub.SpawnRect(), nullptr);
  // The list can be asked for its count even when nothing was ever put on the board.
  EXPECT_EQ(hub.GetKelmoList().Count(), 0u);
  // An id that was not registered gives an empty optional, which is different from a cooldown of 0
  // seconds. The 7 has no meaning beyond being such an id.
  EXPECT_FALSE(hub.TryGetShopProductCooltime(7).has_value());
}

// Setters on this hub keep the value and getters return it as it was given, without the rules that
// KelmoSpawner applies. The second half shows the reverse for operations: they can be called, but
// the stored state stays the same.
TEST(HubDefaults, SideSceneHubStoresWhatItIsGivenAndDoesNothingElse) {
  KelmoSpawnerBase hub;
  hub.SetSpawnCount(4);
  hub.SetMaxSpawnCount(9);
  hub.SetShowNoMerge(true);
  hub.SetRice(100);
  // KelmoSpawner would read 1 after this call, because it counts the ratio only inside a time
  // window. This hub has neither window nor clock and must still return the 5.
  hub.SetEventRiceRateRatio(5);
  // On KelmoSpawner this setter replaces an entry of a list and throws when the list is empty.
  // Here it needs no list, so 42 can be stored at once.
  hub.SetLastDailyRewardRedeemedTicks(42);
  EXPECT_EQ(hub.SpawnCount(), 4);
  EXPECT_EQ(hub.MaxSpawnCount(), 9);
  EXPECT_TRUE(hub.ShowNoMerge());
  EXPECT_EQ(hub.Rice(), core::UInt128(100u));
  EXPECT_EQ(hub.EventRiceRateRatio(), 5);
  EXPECT_EQ(hub.LastDailyRewardRedeemedTicks().ToLong(), 42);

  // Both calls are accepted and change nothing: the rice stays at the 100 set above and does not
  // become 105, and the gems stay at 0.
  hub.AddRiceSafe(5);
  hub.AddFreeGem(5);
  EXPECT_EQ(hub.Rice(), core::UInt128(100u));
  // The gem total reads as a real 0 although no setter was called for it, unlike the unassigned
  // masked members, which read as their mask.
  EXPECT_EQ(hub.Gem(), core::UInt128(0u));
  // With 4 on the board and a capacity of 9 there would be room for 5 more by the numbers, yet
  // this hub refuses to spawn.
  EXPECT_FALSE(hub.CanSpawnKelmo(false));
}

}  // namespace
}  // namespace board
