#pragma once

#include <optional>
#include <span>

namespace automation {

// The order levels that the automatic serving item fills, both ends included.
struct ServingRange {
  int min = 1;
  int max = 1;
  bool operator==(const ServingRange&) const = default;
};

// The four range buttons, given the highest level reached. The top of the range stays below that
// level, as the carrier never takes an item of it; at level 1 or less (a serving item gifted early)
// the range stays 1..1 rather than sliding to 0 and below.
namespace ServingRangeButtons {
ServingRange IncreaseMin(ServingRange range, int lastKelmoLevel);
ServingRange DecreaseMin(ServingRange range, int lastKelmoLevel);
ServingRange IncreaseMax(ServingRange range, int lastKelmoLevel);
ServingRange DecreaseMax(ServingRange range, int lastKelmoLevel);
}  // namespace ServingRangeButtons

// A plate of the running order, as the carrier sees it.
struct ServingPlate {
  int level = 0;
  bool loaded = false;
};

// What the carrier walks to and for which plate level.
struct ServingPick {
  int itemIndex = -1;
  int plateLevel = 0;
};

// The carrier's choice: for the first unloaded plate in range (plate order) that some item can serve,
// the item of the lowest level at least as high as the plate, the first among equals. `itemLevels`
// are the board's items in pool order, with 0 for those it may not take; items of the highest level
// reached are never taken.
std::optional<ServingPick> PickServingTarget(std::span<const ServingPlate> plates, ServingRange range,
                                             std::span<const int> itemLevels, int lastKelmoLevel);

}  // namespace automation
