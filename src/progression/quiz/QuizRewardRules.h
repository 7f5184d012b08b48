#pragma once

#include <string>
#include <vector>

#include "core/numbers/UInt128.h"
#include "core/tables/QuizRewardData.h"

namespace core {
struct DataSet;
}

namespace progression::QuizRewardRules {

// A quiz reward tier: which totals it takes and the rice it grants, worth a stretch of the board's
// income. Texts come back resolved in the current language.

// `shouldBeEqual` takes exactly the threshold, otherwise the threshold or more.
bool IsIncluding(const core::QuizRewardData& tier, int score);
// The income earned in the tier's time; past 2^128 - 1 it stays at the largest amount. An unknown unit
// and a negative time give nothing.
core::UInt128 CalculateRice(const core::QuizRewardData& tier, core::UInt128 incomePerSec);
// " hr", " min", " sec" in the player's language; empty for an unknown unit.
std::string TimeUnitString(const core::QuizRewardData& tier);
// "Energy earned in 20 min".
std::string RiceReward(const core::QuizRewardData& tier);
// One line of the quiz row: "100 pts: Energy earned in 20 min".
std::string ToString(const core::QuizRewardData& tier);

// The table's tiers for a highest level, in table order.
std::vector<core::QuizRewardData> TiersOfLevel(const core::DataSet* tables, int lastKelmoLevel);

struct Reward {
  std::string text;
  core::UInt128 amount;
};
// The first tier in list order that takes the score; none gives an empty text and nothing.
Reward RewardFor(const std::vector<core::QuizRewardData>& tiers, int score, core::UInt128 incomePerSec);

}  // namespace progression::QuizRewardRules
