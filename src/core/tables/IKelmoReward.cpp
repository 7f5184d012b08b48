/*
 * Defines AmountPostfixed for both kinds of reward row, unwrapping the masked amount with ToInt
 * before LocalizedTextUtil formats it.
 */
#include "core/tables/IKelmoReward.h"

#include "core/tables/DailyRewardData.h"
#include "core/tables/LabRewardData.h"
#include "core/text/LocalizedTextUtil.h"

namespace core {

std::string LabRewardData::AmountPostfixed() const {
  return LocalizedTextUtil::Postfixed(amount.ToInt());
}

std::string DailyRewardData::AmountPostfixed() const {
  return LocalizedTextUtil::Postfixed(amount.ToInt());
}

}  // namespace core
