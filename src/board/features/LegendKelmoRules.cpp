/*
 * Finds where a legendary level currently is by asking the hub about its stash, its live items and
 * its plates, and moves a whole level between stash and board. Nothing is cached here, so each
 * answer reflects the hub at the moment of the call. The toggle edits the hub's stash list in
 * place through the returned reference and changes the board through the hub's spawn and despawn
 * calls.
 */
#include "board/features/LegendKelmoRules.h"

#include <algorithm>

#include "board/features/IPlatedReward.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/spawn/KelmoSpawnType.h"
#include "core/tables/Data.h"
#include "engine/Log.h"

namespace board::LegendKelmoRules {

namespace {
// From this level on the collection book shows its legendary tab even before one has appeared.
constexpr int kLegendUnlockLevelExclusive = 23;
}  // namespace

// Strictly above the constant: level 23 alone does not open the feature, level 24 does. At lower
// levels one entry in the set is enough.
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
  // Null entries are skipped, and the type is tested before the level because other kinds of
  // reward can be on a plate too.
  return std::ranges::any_of(hub.GetPlatedRewardList(), [level](const IPlatedReward* reward) {
    return reward && reward->Type() == IPlatedReward::RewardType::Kelmo && reward->Level() == level;
  });
}

bool IsLegendKelmoUnavailable(IKelmoSpawner& hub, int level) {
  return !IsLegendKelmoLevelStashed(hub, level) && !IsLegendKelmoLevelSpawned(hub, level) &&
         !IsLegendKelmoLevelPlated(hub, level);
}

bool ToggleLegendKelmoLevel(IKelmoSpawner& hub, int level, bool on) {
  const auto& tables = core::Data::DataSet;
  const bool known = tables && tables->LegendKelmoData &&
                     std::ranges::any_of(*tables->LegendKelmoData,
                                         [level](const core::LegendKelmoData& row) { return row.id.ToInt() == level; });
  // An unknown level is only logged; the move below still runs.
  if (!known) engine::Log::Error(QStringLiteral("Cannot find legend kelmo data with level %1").arg(level));
  QelIntList& stash = hub.StashedLegendKelmoList();
  if (on) {
    // The stash holds one entry per item, so a level can occur repeatedly. With {-3, -3, -5} and
    // level -3 this counts 2; if the board has room for 1, the call returns with the stash
    // untouched. The count is taken before the erase, which would lose it.
    const auto stashed = std::ranges::count_if(stash, [level](core::QelInt entry) { return entry.ToInt() == level; });
    if (hub.CanSpawnKelmoCount() < stashed) {
      hub.ShowCannotSpawnKelmoByCapacityWarning(true);
      return false;
    }
    std::erase_if(stash, [level](core::QelInt entry) { return entry.ToInt() == level; });
    for (int i = 0; i < stashed; ++i)
      hub.SpawnKelmo(level, KelmoSpawnType::FromStashed, 0, 1, false);
    return true;
  }
  // Despawning changes the level's live set: walk a copy.
  const std::vector<Kelmo*> onBoard(hub.GetKelmoListByLevel(level).begin(), hub.GetKelmoListByLevel(level).end());
  for (Kelmo* kelmo : onBoard) {
    hub.DespawnKelmo(kelmo, false, false);
    stash.push_back(core::QelInt(level));
  }
  return true;
}

}  // namespace board::LegendKelmoRules
