/*
 * Chooses the glow colours for a plated reward and whether it shows as a silhouette, from the
 * arguments alone.
 */
#include "automation/plated/PlatedRewardLook.h"

namespace automation::PlatedRewardLook {

Glow KindGlow(board::IPlatedReward::RewardType type) {
  if (type == board::IPlatedReward::RewardType::Gem) return {{17, 255, 27, 100}, {15, 255, 21, 100}};
  return {{255, 255, 25, 100}, {255, 255, 12, 100}};
}

Glow LevelGlow(int level) {
  // Level 5 gives band 4 and the first pair, level 6 gives band 5 and the second.
  const int band = level - 1;
  if (band <= 4) return {{244, 189, 136, 100}, {244, 213, 183, 100}};
  if (band <= 9) return {{179, 161, 113, 100}, {226, 196, 138, 100}};
  if (band <= 14) return {{224, 254, 205, 100}, {178, 216, 142, 100}};
  if (band <= 19) return {{177, 218, 217, 100}, {135, 208, 231, 100}};
  return {{150, 133, 140, 100}, {90, 80, 123, 100}};
}

bool IsSilhouette(int level, int lastKelmoLevel, bool legendSeenOnce) {
  // With lastKelmoLevel 7, level 7 shows plainly and level 8 does not.
  return level <= 0 ? !legendSeenOnce : level > lastKelmoLevel;
}

}  // namespace automation::PlatedRewardLook
