/*
 * Formats the gem reward as a plain sum or as a multiplied bonus.
 */
#include "core/tables/AchievementData.h"

#include "core/text/LocalizedTextUtil.h"

namespace core {

std::string AchievementData::RewardGemString() const {
  const int32_t multiplier = rewardGemMultiplier.ToInt();
  if (multiplier > 1) {
    // 3000 gems at multiplier 3 pass 1000 and 3; the division drops any remainder.
    return LocalizedTextUtil::Localized("\\+{0:n0} {1}배 보너스",
                                        {LocalizedTextUtil::Postfixed(rewardGem.ToLong() / multiplier), multiplier});
  }
  return "+" + LocalizedTextUtil::Postfixed(rewardGem.ToLong());
}

}  // namespace core
