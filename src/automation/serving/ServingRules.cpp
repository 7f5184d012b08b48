/*
 * Holds the carrier's decisions as functions over plain numbers: how a button moves the serving
 * range, and which item to fetch for which plate. They touch no board state; callers gather the
 * levels and apply the result.
 */
#include "automation/serving/ServingRules.h"

#include <algorithm>

namespace automation {

namespace {

// Low when below it, else high when above it: a range whose ends cross answers the low end.
int Clamp(int value, int low, int high) {
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

int Top(int lastKelmoLevel) {
  // A last level of 10 gives 9; 1 or 0 gives 1.
  return std::max(1, lastKelmoLevel - 1);
}

}  // namespace

namespace ServingRangeButtons {

ServingRange IncreaseMin(ServingRange range, int lastKelmoLevel) {
  range.min = Clamp(range.min + 1, 1, Top(lastKelmoLevel));
  // The upper end follows when the lower one passes it: with last level 10, 3..3 becomes 4..4.
  range.max = Clamp(range.max, range.min, Top(lastKelmoLevel));
  return range;
}

ServingRange DecreaseMin(ServingRange range, int) {
  range.min = Clamp(range.min - 1, 1, range.max);
  return range;
}

ServingRange IncreaseMax(ServingRange range, int lastKelmoLevel) {
  range.max = Clamp(range.max + 1, range.min, Top(lastKelmoLevel));
  return range;
}

ServingRange DecreaseMax(ServingRange range, int lastKelmoLevel) {
  range.max = Clamp(range.max - 1, 1, Top(lastKelmoLevel));
  // The lower end is pulled down in turn: 5..5 becomes 4..4.
  range.min = Clamp(range.min, 1, range.max);
  return range;
}

}  // namespace ServingRangeButtons

std::optional<ServingPick> PickServingTarget(std::span<const ServingPlate> plates, ServingRange range,
                                             std::span<const int> itemLevels, int lastKelmoLevel) {
  for (const ServingPlate& plate : plates) {
    if (plate.loaded || plate.level < range.min || plate.level > range.max) continue;
    int best = -1;
    for (int i = 0; i < static_cast<int>(itemLevels.size()); ++i) {
      const int level = itemLevels[i];
      if (level < plate.level || level == lastKelmoLevel) continue;
      // The strict comparison keeps the first of equals: for a plate of level 3, items 5, 4, 4
      // give index 1.
      if (best < 0 || level < itemLevels[best]) best = i;
    }
    // A plate that no item can serve does not end the search; the next one is tried.
    if (best >= 0) return ServingPick{best, plate.level};
  }
  return std::nullopt;
}

}  // namespace automation
