/*
 * Turns a saved board into the prizes of a lucky-draw machine and books a drawn prize into a save.
 * GetDrawBallPresetList picks the distribution row for the board, works out what the board
 * produces in 400 seconds as rice and as an item level, splits 40 balls among the five kinds at
 * random and fills in their amounts. CommitReward and GetDrawBallRewardMessageAndOffset then take
 * one such preset, to store it and to word it for the dialog. The functions keep no state of their
 * own; what carries over between calls is the loaded tables and the random generator.
 */
#include "shop/luckydraw/LuckyDrawRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <span>

#include "board/hub/RiceIncome.h"
#include "board/lines/LineValue.h"
#include "board/popups/KelmoBookEntryName.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/tables/DataLoadError.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "online/notice/NoticeData.h"
#include "online/playlog/KelmoLogManager.h"

namespace shop {

namespace {

using core::UInt128;

// Reports overflow by returning false and leaves `out` untouched then. The operands are taken by
// value, so the same variable can be operand and result, as DrawRiceValue does.
bool Multiply(UInt128 a, UInt128 b, UInt128& out) {
  UInt128::Native128 product;
  if (__builtin_mul_overflow(a.Native(), b.Native(), &product)) return false;
  out = UInt128::FromNative(product);
  return true;
}

// The highest item level of the saved board; legends (negative levels) and an empty board give 0.
int HighestSavedLevel(const save::KelmoSaveData2& save) {
  // Starting from 0 is what keeps negative levels out of the result.
  int highest = 0;
  if (save.kelmoLevelList)
    for (const core::QelInt& level : *save.kelmoLevelList)
      highest = std::max(highest, level.ToInt());
  return highest;
}

// The distribution row for the saved board: the row at (highest level - 1), the last row for a board
// beyond the table. Without usable tables the machine is all rice, which still draws.
core::LuckyDrawRewardTypeDistributionData DistributionRow(const save::KelmoSaveData2& save) {
  // A failed load is only logged; the null and empty checks below then lead to the all-rice row.
  try {
    core::Data::AssignSharedDataSetConditional();
  } catch (const core::DataLoadError& e) {
    engine::Log::Error(QString::fromUtf8(e.what()));
  }
  const auto dataSet = core::Data::DataSet;
  if (dataSet && dataSet->LuckyDrawRewardTypeDistributionData &&
      !dataSet->LuckyDrawRewardTypeDistributionData->empty()) {
    const auto& rows = *dataSet->LuckyDrawRewardTypeDistributionData;
    // The maximum with 0 comes before the cast, since -1 as size_t would be huge and select the
    // last row. Highest level 7 reads row 6, an empty board reads row 0.
    const size_t index = static_cast<size_t>(std::max(HighestSavedLevel(save) - 1, 0));
    return rows[std::min(index, rows.size() - 1)];
  }
  engine::Log::Error(QStringLiteral("LuckyDraw: no distribution table; the machine is filled with rice"));
  // With all weights at 0 each share is 0, and the 1 that GetDrawBallPresetList adds to the rice
  // share alone yields 40 rice balls. The factors of 1 leave the rice value at the plain income.
  core::LuckyDrawRewardTypeDistributionData row;
  row.rice = row.gem = row.kelmo = row.ticket = row.refillTicket = core::QelFloat(0.0f);
  row.gemRewardMin = row.gemRewardMax = core::QelUInt128(UInt128(1));
  row.riceRewardMultiplier = row.kelmoRewardMultiplier = core::QelInt(1);
  return row;
}

// A share of the 40 balls: a draw from 0 to weight x 40. A broken weight (negative, not a number) has
// no share.
float Share(core::QelFloat weight) {
  // A weight of 0.5 draws between 0 and 20. The result is a relative share, not yet a ball count:
  // the five shares are scaled to 40 together afterwards.
  const float w = weight.ToFloat();
  const float top = std::isfinite(w) && w > 0 ? w * static_cast<float>(DrawBallSpawnCount) : 0.0f;
  return core::KelmoRandom::Range(0.0f, top);
}

// For amounts that go on as signed 64-bit numbers, such as log entries and coin counts.
int64_t Clamped(UInt128 value) {
  return core::BigIntegerUtil::ToClampedLong(value);
}

}  // namespace

UInt128 DrawRiceValue(const platform::INetworkTime* networkTime, const save::KelmoSaveData2& save,
                      int32_t riceRewardMultiplier) {
  // Missing lists in the save count as empty ones, so a new save needs no special case.
  const std::span<const core::QelInt> levels =
      save.kelmoLevelList ? std::span<const core::QelInt>(*save.kelmoLevelList) : std::span<const core::QelInt>();
  static const std::map<core::QelInt, core::QelInt> kNoUpgrades;
  const UInt128 perSec = board::SaturatingAdd(
      board::CalculateKelmoRiceGatheringAmountPerSec(levels),
      board::CalculateBonusRiceGatheringAmountPerSec(save.kelmoUpgradeCount ? *save.kelmoUpgradeCount : kNoUpgrades,
                                                     save.kelmoGatherRiceUpgradePortionMultiplier.ToLong()));
  // Without notice data no event applies, and a ratio of 1 leaves the value as it is.
  const int32_t eventRatio = save.noticeData ? save.noticeData->GetEventDrawRiceRateRatio(networkTime) : 1;
  UInt128 value = perSec;
  // Negative factors become 0 before the cast to unsigned, which would otherwise turn them into
  // enormous ones. An income of 3 per second with factor 2 and ratio 1 gives 3 x 400 x 2 = 2400.
  // The first product that overflows ends the chain.
  if (!Multiply(value, UInt128(static_cast<uint64_t>(FullDrawDuration)), value) ||
      !Multiply(value, UInt128(static_cast<uint64_t>(std::max(riceRewardMultiplier, 0))), value) ||
      !Multiply(value, UInt128(static_cast<uint64_t>(std::max(eventRatio, 0))), value))
    return UInt128::MaxValue();
  return value;
}

UInt128 CalculateTargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount,
                                                    const std::vector<board::KelmoCoreData>& coreList,
                                                    float durationSec, int32_t kelmoRewardMultiplier) {
  return board::LineValue::TargetTotalValueInKelmoLevel1Count(maxSpawnCount, coreList, durationSec,
                                                              kelmoRewardMultiplier);
}

UInt128 CalculateTargetTotalValueInKelmoLevel1Count(int64_t maxSpawnCount, float durationSec, int /*coreIndex*/,
                                                    const board::KelmoCoreData& line, int32_t kelmoRewardMultiplier,
                                                    bool& overflow) {
  return board::LineValue::TargetTotalValueInKelmoLevel1Count(maxSpawnCount, durationSec, line, kelmoRewardMultiplier,
                                                              overflow);
}

// A count of 20 gives level 5, because 16 <= 20 < 32 and a level 5 item is worth 16 of level 1.
int GetKelmoLevelFromKelmoLevel1Count(UInt128 count) {
  return board::LineValue::KelmoLevelFromKelmoLevel1Count(count);
}

UInt128 NextPowerOfTwo(UInt128 n) {
  return board::LineValue::NextPowerOfTwo(n);
}

std::vector<DrawBallPreset> GetDrawBallPresetList(const platform::INetworkTime* networkTime,
                                                  const save::KelmoSaveData2& save, bool limitTicketCountToOne) {
  // Comes first because it also loads the tables; the row's factors go into both values below.
  const core::LuckyDrawRewardTypeDistributionData row = DistributionRow(save);
  const std::vector<board::KelmoCoreData> noLines;
  const UInt128 value =
      CalculateTargetTotalValueInKelmoLevel1Count(save.maxSpawnCount.ToLong(), save.coreList ? *save.coreList : noLines,
                                                  FullDrawDuration, row.kelmoRewardMultiplier.ToInt());
  // The level of the best item ball; the further item balls count down from it.
  const int topLevel = GetKelmoLevelFromKelmoLevel1Count(value);
  const UInt128 rice = DrawRiceValue(networkTime, save, row.riceRewardMultiplier.ToInt());

  // The shares, drawn in this order so that a seeded generator fills the same machine.
  float xr = Share(row.rice);
  const float xg = Share(row.gem);
  const float xk = Share(row.kelmo);
  const float xt = Share(row.ticket);
  const float xf = Share(row.refillTicket);
  xr += 1;  // never a sum of 0
  // Scales the shares so that they add up to 40. With shares 3, 3, 3, 0 and 0 the scale is about
  // 4.44, which gives 13 balls to each of the first three kinds.
  const float scale = static_cast<float>(DrawBallSpawnCount) / (xr + xg + xk + xt + xf);
  const int riceCount = static_cast<int32_t>(xr * scale);
  const int gemCount = static_cast<int32_t>(xg * scale);
  const int kelmoCount = static_cast<int32_t>(xk * scale);
  const int ticketCount = static_cast<int32_t>(xt * scale);
  // Truncation drops fractions, so the last kind takes the remainder instead of its own scaled
  // share and the total stays exactly 40. In the example above that is 40 - 39 = 1 refill ball,
  // although its share was 0.
  const int refillCount = DrawBallSpawnCount - (riceCount + gemCount + kelmoCount + ticketCount);

  std::vector<DrawBallPreset> presets;
  presets.reserve(DrawBallSpawnCount);
  for (int i = 0; i < riceCount; ++i) {
    // Each rice ball is worth half the one before, and never less than 1: a value of 100 gives
    // 100, 50, 25, 12, 6, 3, 1 and then 1 for the rest.
    UInt128 amount = rice >> i;
    if (amount == UInt128()) amount = UInt128::One();
    // The two largest rice balls get the special casing, unless they are down to 1 rice.
    presets.push_back({.Arg1 = core::QelInt(0),
                       .Arg2 = core::QelInt(i < 2 && amount != UInt128::One() ? 1 : 0),
                       .Arg3 = core::QelUInt128(amount),
                       .RewardType = DrawBallRewardType::Rice});
  }
  const int64_t gemMin = Clamped(row.gemRewardMin.ToUInt128());
  const int64_t gemMax = Clamped(row.gemRewardMax.ToUInt128());
  // The end passed to the draw is one past the maximum; the 1 is left out where it would overflow.
  const int64_t gemEnd = gemMax == std::numeric_limits<int64_t>::max() ? gemMax : gemMax + 1;
  for (int i = 0; i < gemCount; ++i) {
    uint32_t amount = static_cast<uint32_t>(core::KelmoRandom::Range(gemMin, gemEnd));
    if (amount == 0) amount = 1;
    // Special means more than nine tenths of the row's maximum: with a maximum of 100, 95 is
    // special and 80 is plain.
    const bool special = static_cast<float>(gemMax) * 0.9f < static_cast<float>(amount);
    presets.push_back({.Arg1 = core::QelInt(0),
                       .Arg2 = core::QelInt(special ? 1 : 0),
                       .Arg3 = core::QelUInt128(UInt128(uint64_t{amount})),
                       .RewardType = DrawBallRewardType::Gem});
  }
  for (int j = 0; j < kelmoCount; ++j) {
    // Levels fall by one per ball and stop at 1. A top level of 3 gives 3, 2, 1, 1 and so on, the
    // first two in the special casing.
    presets.push_back({.Arg1 = core::QelInt(std::max(topLevel - j, 1)),
                       .Arg2 = core::QelInt(j < 2 ? 1 : 0),
                       .Arg3 = core::QelUInt128(UInt128()),
                       .RewardType = DrawBallRewardType::Kelmo});
  }
  for (int i = 0; i < ticketCount; ++i) {
    // A shop ball costs one coin, so a coin ball held to one just returns its price.
    const int tickets = limitTicketCountToOne ? 1 : core::KelmoRandom::Range(1, 3);
    presets.push_back({.Arg1 = core::QelInt(0),
                       .Arg2 = core::QelInt(0),
                       .Arg3 = core::QelUInt128(UInt128(static_cast<uint64_t>(tickets))),
                       .RewardType = DrawBallRewardType::FreeLuckyDrawTicket});
  }
  for (int i = 0; i < refillCount; ++i) {
    presets.push_back({.Arg1 = core::QelInt(0),
                       .Arg2 = core::QelInt(0),
                       .Arg3 = core::QelUInt128(UInt128::One()),
                       .RewardType = DrawBallRewardType::FreeLuckyDrawRefillTicket});
  }
  return presets;
}

// Items, rice and gems are appended to lists, so earlier prizes still waiting there are kept; both
// kinds of coin go straight onto their counters. The lists are optional in the save and are
// created on the first prize of their kind.
void CommitReward(save::KelmoSaveData2& copy, const DrawBallPreset& prize) {
  const int kind = static_cast<int>(prize.RewardType);
  auto log = [kind](int64_t amount) {
    online::KelmoLogManager::Add(online::KelmoLogEntry::Type::FreeLuckyDrawDrawBallDetected, kind, amount);
  };
  switch (prize.RewardType) {
    case DrawBallRewardType::Kelmo: {
      if (!copy.platedKelmoLevelList) copy.platedKelmoLevelList.emplace();
      copy.platedKelmoLevelList->push_back(prize.Arg1);
      log(prize.Arg1.ToInt());
      return;
    }
    case DrawBallRewardType::Rice: {
      if (!copy.platedRiceQelUInt128List) copy.platedRiceQelUInt128List.emplace();
      copy.platedRiceQelUInt128List->push_back(prize.Arg3);
      log(Clamped(prize.Arg3.ToUInt128()));
      return;
    }
    case DrawBallRewardType::Gem: {
      // The multiplier is applied here, when the prize is booked, since the preset holds the
      // amount before it. 30 gems at multiplier 2 are stored and logged as 60; a negative
      // multiplier counts as 0, and an overflow stores the largest 128-bit value.
      const int64_t multiplier = std::max<int64_t>(copy.freeLuckyDrawGemMultiplier.ToLong(), 0);
      UInt128 gems;
      if (!Multiply(prize.Arg3.ToUInt128(), UInt128(static_cast<uint64_t>(multiplier)), gems))
        gems = UInt128::MaxValue();
      if (!copy.platedGemQelUInt128List) copy.platedGemQelUInt128List.emplace();
      copy.platedGemQelUInt128List->push_back(core::QelUInt128(gems));
      log(Clamped(gems));
      return;
    }
    case DrawBallRewardType::FreeLuckyDrawTicket: {
      // Limited to 64 bits because the counter it is added to is a signed 64-bit number.
      const int64_t tickets = Clamped(prize.Arg3.ToUInt128());
      copy.freeLuckyDrawTicket = core::QelLong(copy.freeLuckyDrawTicket.ToLong() + tickets);
      log(tickets);
      return;
    }
    case DrawBallRewardType::FreeLuckyDrawRefillTicket: {
      const int64_t tickets = Clamped(prize.Arg3.ToUInt128());
      copy.freeLuckyDrawRefillTicket = core::QelLong(copy.freeLuckyDrawRefillTicket.ToLong() + tickets);
      log(tickets);
      return;
    }
  }
  // Any other kind commits nothing.
}

DrawBallRewardMessage GetDrawBallRewardMessageAndOffset(const DrawBallPreset& prize,
                                                        int64_t freeLuckyDrawGemMultiplier) {
  using core::LocalizedTextUtil::Localized;
  using core::LocalizedTextUtil::Postfixed;
  // Only item prizes move the picture, by 50. An unknown kind falls out of the switch, is logged
  // and returns an empty message.
  switch (prize.RewardType) {
    case DrawBallRewardType::Kelmo:
      return {QString::fromStdString(Localized("\\{0} 뽑기 성공!", {board::GetKelmoBookEntryName(prize.Arg1.ToInt())})),
              50};
    case DrawBallRewardType::Rice:
      return {QString::fromStdString(Localized("\\에너지 {0:n0}개 뽑기 성공!", {Postfixed(prize.Arg3)})), 0};
    case DrawBallRewardType::Gem:
      // A multiplier of 1 has its own text, without the "x1".
      if (freeLuckyDrawGemMultiplier == 1)
        return {QString::fromStdString(Localized("\\와사비 보석 {0:n0}개 뽑기 성공!", {Postfixed(prize.Arg3)})), 0};
      return {QString::fromStdString(Localized("\\와사비 보석 {0:n0}개 x{1} 뽑기 성공!",
                                               {Postfixed(prize.Arg3), freeLuckyDrawGemMultiplier})),
              0};
    case DrawBallRewardType::FreeLuckyDrawTicket:
      return {QString::fromStdString(Localized("\\무료 야옹뽑기 코인 {0:n0}개 뽑기 성공!", {prize.Arg3})), 0};
    case DrawBallRewardType::FreeLuckyDrawRefillTicket:
      return {QString::fromStdString(Localized("\\무료 야옹뽑기 리셋 코인 {0:n0}개 뽑기 성공!", {prize.Arg3})), 0};
  }
  engine::Log::Error(QStringLiteral("Unknown drawball reward type"));
  return {};
}

// Tested from the highest threshold down, so the first match is the best one: 40 gives 5.
int FreeLuckyDrawTicketReward(int64_t fullyUpgradedKelmoCount) {
  if (fullyUpgradedKelmoCount >= 52) return 6;
  if (fullyUpgradedKelmoCount >= 35) return 5;
  if (fullyUpgradedKelmoCount >= 25) return 4;
  return 3;
}

}  // namespace shop
