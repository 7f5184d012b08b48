#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One tier of an achievement condition; the tiers of a condition form one table ordered by their
// thresholds.
struct AchievementData {
  QelInt id;
  QelString sprite;
  QelString name;
  QelString desc;
  QelString condition;
  QelLong conditionOldArg;
  QelLong conditionNewArg;
  QelInt rewardGemMultiplier;
  QelLong rewardGem;
  bool isPlatformAchievement = false;
  QelString androidAchievementKey;
  QelString iosAchievementKey;

  // The reward as shown: "+" and the postfixed gems, or with a multiplier above 1 the localized bonus
  // text "\+{0:n0} {1}배 보너스" of the gems per multiple and the multiplier.
  std::string RewardGemString() const;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&AchievementData::id>{"id"},
        Field<&AchievementData::sprite>{"sprite"},
        Field<&AchievementData::name>{"name"},
        Field<&AchievementData::desc>{"desc"},
        Field<&AchievementData::condition>{"condition"},
        Field<&AchievementData::conditionOldArg>{"conditionOldArg"},
        Field<&AchievementData::conditionNewArg>{"conditionNewArg"},
        Field<&AchievementData::rewardGemMultiplier>{"rewardGemMultiplier"},
        Field<&AchievementData::rewardGem>{"rewardGem"},
        Field<&AchievementData::isPlatformAchievement>{"isPlatformAchievement"},
        Field<&AchievementData::androidAchievementKey>{"androidAchievementKey"},
        Field<&AchievementData::iosAchievementKey>{"iosAchievementKey"},
    };
  }
};

}  // namespace core
