#include "automation/fever/FeverReward.h"

#include <algorithm>

#include "board/wallet/Saturating.h"

namespace automation {

using board::SaturatingAdd;
using board::SaturatingMultiply;

FeverReward ComputeFeverReward(const FeverRewardInput& input) {
  const core::UInt128 ratio(static_cast<uint64_t>(std::max(1, input.ratio)));
  core::UInt128 income = input.outcome.feverRiceIncome;
  FeverReward reward;
  reward.eventFeverRiceIncome = SaturatingMultiply(ratio, income);
  if (input.firstAnniversaryBonus && !input.fastforward) {
    const core::UInt128 bonus = reward.eventFeverRiceIncome / 5;
    reward.firstAnniversaryBonus = bonus;
    income = SaturatingAdd(income, income / 5);
    reward.eventFeverRiceIncome = SaturatingAdd(reward.eventFeverRiceIncome, bonus);
  }
  reward.record = input.record;
  if (!reward.record) {
    // Nothing to beat and nothing to guarantee; a fast-forward is only offered over a record.
    return reward;
  }
  FeverRecord& record = *reward.record;
  // A fast-forward copies the record into the outcome, so it never beats it.
  if (record.feverRiceIncome < income) {
    record.feverRiceIncome = income;
    reward.newRecordLine = true;
  }
  const core::UInt128 touches(static_cast<uint64_t>(std::max(0, input.outcome.touchCount)));
  const core::UInt128 automaticTouches(static_cast<uint64_t>(std::max(0, input.outcome.automaticTouchCount)));
  record.feverTouchCount = std::max(record.feverTouchCount, touches);
  record.feverAutomaticTouchCount = std::max(record.feverAutomaticTouchCount, automaticTouches);

  const core::UInt128 best = record.feverRiceIncome;
  if (input.guaranteeMaxFeverRiceIncome && income < best) {
    reward.eventFeverRiceIncome = SaturatingMultiply(ratio, best);
    reward.guaranteeLine = true;
  }
  // A fast-forwarded fever had no taps, so the dialog also pays what the taps would have credited.
  if (input.fastforward) reward.eventFeverRiceIncome = SaturatingAdd(reward.eventFeverRiceIncome, best);
  return reward;
}

}  // namespace automation
