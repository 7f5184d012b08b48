#include "board/features/LegendKelmoRules.h"

#include <algorithm>

#include "board/features/IPlatedReward.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"

namespace board::LegendKelmoRules {

namespace {
// From this level on the collection book shows its legendary tab even before one has appeared.
constexpr int kLegendUnlockLevelExclusive = 23;
}  // namespace

bool LegendKelmoFeatureUnlocked(IKelmoSpawner& hub) {
  return hub.LastKelmoLevel() > kLegendUnlockLevelExclusive || !hub.AtLeastOnceSpawnedLegendKelmoSet().empty();
}

bool IsLegendKelmoLevelStashed(IKelmoSpawner& hub, int level) {
  const QelIntList& stash = hub.StashedLegendKelmoList();
  return std::ranges::any_of(stash, [level](core::QelInt entry) { return entry.ToInt() == level; });
}

bool IsLegendKelmoLevelSpawned(IKelmoSpawner& hub, int level) {
  return !hub.GetKelmoListByLevel(level).empty();
}

bool IsLegendKelmoLevelPlated(IKelmoSpawner& hub, int level) {
  return std::ranges::any_of(hub.GetPlatedRewardList(), [level](const IPlatedReward* reward) {
    return reward && reward->Type() == IPlatedReward::RewardType::Kelmo && reward->Level() == level;
  });
}

bool IsLegendKelmoUnavailable(IKelmoSpawner& hub, int level) {
  return !IsLegendKelmoLevelStashed(hub, level) && !IsLegendKelmoLevelSpawned(hub, level) &&
         !IsLegendKelmoLevelPlated(hub, level);
}

}  // namespace board::LegendKelmoRules
