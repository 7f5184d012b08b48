#pragma once

#include <cstdint>
#include <vector>

#include "core/masked/Masked.h"

namespace board {

// Everything the special-features bar keeps across a restart: its machines and loot boxes, in the
// order the bar holds them, and the two upgrades that apply to every machine. Times are milliseconds.
struct SpecialFeaturesSaved {
  // One entry per machine in each of these three.
  std::vector<core::QelLong> autoMergerCooltimeRemainMsecList;
  std::vector<core::QelInt> autoMergerStackCountList;
  std::vector<bool> autoMergerActivatedList;
  int64_t autoMergerCooltimeTotalMsec = 0;
  int autoMergerGatherCount = 2;
  std::vector<core::QelLong> lootBoxCooltimeRemainMsecList;
  int64_t lootBoxCooltimeTotalMsec = 0;
  int64_t lootBoxRewardGem = 0;
  std::vector<core::QelLong> lootBox2CooltimeRemainMsecList;
  int64_t lootBox2CooltimeTotalMsec = 0;
  int64_t lootBox2RewardGem = 0;
  int fastAutoMergerGatherCount = 0;
  int autoMergerStackCount = 1;
};

// The bar as the save sees it: read back whole for a save, rebuilt whole from a loaded record. A bar
// that offers this holds its state; a board without one carries the saved members along unchanged.
class ISpecialFeaturesSaved {
 public:
  virtual ~ISpecialFeaturesSaved() = default;

  virtual SpecialFeaturesSaved GatherSaved() const = 0;
  // Clears the bar, then makes its machines and boxes from `saved` (whose lists the loader has already
  // checked and evened out) and takes the two upgrades.
  virtual void ApplySaved(const SpecialFeaturesSaved& saved) = 0;
};

}  // namespace board
