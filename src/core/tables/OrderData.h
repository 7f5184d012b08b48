#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace core {

// The first schema of the saved current order, with plain members; read from old saves only and
// converted by OrderData2::LoadFrom.
struct OrderData {
  int32_t id = 0;
  std::optional<std::vector<int32_t>> level;
  int32_t minKelmoLevel = 0;
  int32_t maxKelmoLevel = 0;
  int64_t rewardGem = 0;
  int32_t timeLimitSec = 0;
  int32_t weight = 0;
};

}  // namespace core
