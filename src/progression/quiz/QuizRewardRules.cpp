/*
 * Finds the reward for a quiz score: its text, and an amount worked out from the board's income.
 * TiersOfLevel narrows the table to one level, and RewardFor walks that list, testing with
 * IsIncluding and filling a Reward from RiceReward and CalculateRice. The functions share no
 * state, so the caller passes the list on.
 */
#include "progression/quiz/QuizRewardRules.h"

#include "core/tables/DataSet.h"
#include "core/text/CompositeFormat.h"
#include "core/text/LocalizedTextUtil.h"

namespace progression::QuizRewardRules {

using core::LocalizedTextUtil::Localized;

bool IsIncluding(const core::QuizRewardData& tier, int score) {
  const int threshold = tier.threshold.ToInt();
  return tier.shouldBeEqual ? score == threshold : score >= threshold;
}

core::UInt128 CalculateRice(const core::QuizRewardData& tier, core::UInt128 incomePerSec) {
  const int value = tier.timeRewardValue.ToInt();
  if (value <= 0) return {};
  uint64_t unitSec = 0;
  switch (tier.timeUnit) {
    case core::QuizRewardTimeUnit::Hour:
      unitSec = 3600;
      break;
    case core::QuizRewardTimeUnit::Minute:
      unitSec = 60;
      break;
    case core::QuizRewardTimeUnit::Second:
      unitSec = 1;
      break;
  }
  if (unitSec == 0) return {};
  try {
    // An int value times 3600 fits in 64 bits, so only the product with the income can overflow. A
    // tier of 20 minutes at 50 per second gives 20 * 60 * 50 = 60000.
    return incomePerSec * core::UInt128(static_cast<uint64_t>(value) * unitSec);
  } catch (const core::OverflowError&) {
    return core::UInt128::MaxValue();
  }
}

std::string TimeUnitString(const core::QuizRewardData& tier) {
  switch (tier.timeUnit) {
    case core::QuizRewardTimeUnit::Hour:
      return Localized("\\시간");
    case core::QuizRewardTimeUnit::Minute:
      return Localized("\\분");
    case core::QuizRewardTimeUnit::Second:
      return Localized("\\초");
  }
  return {};
}

std::string RiceReward(const core::QuizRewardData& tier) {
  return Localized("\\{0}{1} 동안 얻을 수 있는 에너지", {tier.timeRewardValue.ToInt(), TimeUnitString(tier)});
}

std::string ToString(const core::QuizRewardData& tier) {
  const std::string points = Localized(tier.shouldBeEqual ? "\\점" : "\\점 이상");
  return core::CompositeFormat("{0}{1}: {2}", {tier.threshold.ToInt(), points, RiceReward(tier)});
}

std::vector<core::QuizRewardData> TiersOfLevel(const core::DataSet* tables, int lastKelmoLevel) {
  std::vector<core::QuizRewardData> tiers;
  if (!tables || !tables->QuizRewardData) return tiers;
  for (const core::QuizRewardData& row : *tables->QuizRewardData) {
    if (row.level.ToInt() == lastKelmoLevel) tiers.push_back(row);
  }
  return tiers;
}

Reward RewardFor(const std::vector<core::QuizRewardData>& tiers, int score, core::UInt128 incomePerSec) {
  // List order decides: with "or more" tiers of 50 and then 100, a score of 120 gets the 50 tier.
  // A higher threshold is reached only when it is listed before the lower one.
  for (const core::QuizRewardData& tier : tiers) {
    if (IsIncluding(tier, score)) return {RiceReward(tier), CalculateRice(tier, incomePerSec)};
  }
  return {};
}

}  // namespace progression::QuizRewardRules
