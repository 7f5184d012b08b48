#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// The entry price and reward factor of the whack-a-cat game, one row per item level.
struct WhacACatMinigameData {
  QelInt level;
  QelLong gemPrice;
  QelFloat rewardCoefficient;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&WhacACatMinigameData::level>{"level"},
        Field<&WhacACatMinigameData::gemPrice>{"gemPrice"},
        Field<&WhacACatMinigameData::rewardCoefficient>{"rewardCoefficient"},
    };
  }
};

}  // namespace core
