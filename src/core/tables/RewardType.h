/*
 * Defines the reward kinds and the text name of each. The specialisation of EnumNames makes the
 * enum a NamedEnum, which lets EnumFromName and EnumName translate in both directions by scanning
 * kNames from the front. A name that is not listed gives nullopt, and a number without a member,
 * such as 25, gives an empty name.
 */
#pragma once

#include <cstdint>

#include "core/tables/EnumNames.h"

namespace core {

// The kind of a daily reward or a lab reward; stored as its integer, so the numbers are fixed.
enum class RewardType : int32_t {
  // Being 0, this is also what a value-initialised RewardType holds, so a reward field that was
  // never set looks like Rice.
  Rice = 0,
  Gem = 1,
  Kelmo = 2,
  FreeLuckyDrawTicket = 3,
  FreeLuckyDrawRefillTicket = 4,
  FreeLuckyDrawDoubleTicket = 5,
  GatherRefillUsec = 6,
  LastLevelKelmo = 7,
  LastLevelMinus1Kelmo = 8,
  SpawnKelmoLevelCondArg1Buff = 9,
  SpawnKelmoLevelHalfPriceTicket = 10,
  DoubleKelmoGatherRiceUpgradePortionMultiplier = 11,
  FreeLuckyDrawFastforward = 12,
  FreeLuckyDrawShake = 13,
  DoubleKelmoOrderRewardGemMultiplier = 14,
  DoubleFreeLuckyDrawGemMultiplier = 15,
  FreeDailyRewardStash = 16,
  KelmoBonusFullUpgrade = 17,
  ShopRiceAdrenaline = 18,
  KelmoOrderAdrenaline = 19,
  LuckyDrawAdrenaline = 20,
  FeverTimeAdrenaline = 21,
  KelmoDelayAdrenaline = 22,
  KelmoMovementAdrenaline = 23,
  // A further kind can take 25. Inserting one earlier and shifting the rest would change the
  // meaning of stored rows: a stored 7 would no longer be LastLevelKelmo.
  GatherAdrenaline = 24,
};

template <>
struct EnumNames<RewardType> {
  using E = RewardType;
  // The size has to match the number of rows. Too many rows do not compile, but too few leave
  // trailing pairs of an empty name and value 0, and EnumFromName would then answer Rice for an
  // empty name.
  static constexpr std::array<std::pair<std::string_view, E>, 25> kNames{{
      {"Rice", E::Rice},
      {"Gem", E::Gem},
      {"Kelmo", E::Kelmo},
      {"FreeLuckyDrawTicket", E::FreeLuckyDrawTicket},
      {"FreeLuckyDrawRefillTicket", E::FreeLuckyDrawRefillTicket},
      {"FreeLuckyDrawDoubleTicket", E::FreeLuckyDrawDoubleTicket},
      {"GatherRefillUsec", E::GatherRefillUsec},
      {"LastLevelKelmo", E::LastLevelKelmo},
      {"LastLevelMinus1Kelmo", E::LastLevelMinus1Kelmo},
      {"SpawnKelmoLevelCondArg1Buff", E::SpawnKelmoLevelCondArg1Buff},
      {"SpawnKelmoLevelHalfPriceTicket", E::SpawnKelmoLevelHalfPriceTicket},
      {"DoubleKelmoGatherRiceUpgradePortionMultiplier", E::DoubleKelmoGatherRiceUpgradePortionMultiplier},
      {"FreeLuckyDrawFastforward", E::FreeLuckyDrawFastforward},
      {"FreeLuckyDrawShake", E::FreeLuckyDrawShake},
      {"DoubleKelmoOrderRewardGemMultiplier", E::DoubleKelmoOrderRewardGemMultiplier},
      {"DoubleFreeLuckyDrawGemMultiplier", E::DoubleFreeLuckyDrawGemMultiplier},
      {"FreeDailyRewardStash", E::FreeDailyRewardStash},
      {"KelmoBonusFullUpgrade", E::KelmoBonusFullUpgrade},
      {"ShopRiceAdrenaline", E::ShopRiceAdrenaline},
      {"KelmoOrderAdrenaline", E::KelmoOrderAdrenaline},
      {"LuckyDrawAdrenaline", E::LuckyDrawAdrenaline},
      {"FeverTimeAdrenaline", E::FeverTimeAdrenaline},
      {"KelmoDelayAdrenaline", E::KelmoDelayAdrenaline},
      {"KelmoMovementAdrenaline", E::KelmoMovementAdrenaline},
      {"GatherAdrenaline", E::GatherAdrenaline},
  }};
};

}  // namespace core
