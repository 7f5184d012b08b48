#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/tables/DataSet.h"

namespace board {

// One level's share of a spawn plan: how many items of that level to spawn, and whether they come
// from a fast automatic merge (which spawns them as lightweight items with the lightning puff).
struct KelmoSpawnPlanEntry {
  int64_t Count = 0;
  bool FastAutoMerger = false;
};

// A spawn plan: entry i is level i + 1. A tap keeps its plan in a local array and passes it on by span,
// so a tap allocates nothing for it.
using KelmoSpawnPlan = std::array<KelmoSpawnPlanEntry, core::DataSet::KelmoDataCount>;
using KelmoSpawnPlanSpan = std::span<KelmoSpawnPlanEntry>;

}  // namespace board
