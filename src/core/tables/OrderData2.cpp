/*
 * Converts an order of the first schema member by member, wrapping each plain number in its masked
 * type.
 */
#include "core/tables/OrderData2.h"

namespace core {

void OrderData2::LoadFrom(const OrderData* old) {
  if (!old || old->id <= 0) return;
  id = QelInt(old->id);
  if (old->level) {
    std::vector<QelInt> levels;
    levels.reserve(old->level->size());
    for (int32_t l : *old->level)
      levels.emplace_back(l);
    level = std::move(levels);
  } else {
    // Clearing matters when this object already held an order, whose levels would otherwise stay
    // beside the new id and reward.
    level.reset();
  }
  minKelmoLevel = QelInt(old->minKelmoLevel);
  maxKelmoLevel = QelInt(old->maxKelmoLevel);
  rewardGem = QelLong(old->rewardGem);
  timeLimitSec = QelInt(old->timeLimitSec);
  weight = QelInt(old->weight);
}

}  // namespace core
