#pragma once

#include <cstdint>
#include <tuple>

#include "core/codec/Fields.h"

namespace save::legacy {

// The achievement counters of the first save schema, plain 32-bit numbers. Read from the oldest files
// only, and turned into an AchievementRecord2 on the way in.
struct AchievementRecord {
  int32_t maxKelmoLevel = 0;
  int32_t kelmoMergeCount = 0;
  int32_t kelmoGatherCount = 0;
  int32_t lootBoxOpenCount = 0;
  int32_t whacACatMinigamePlayCount = 0;
  int32_t whacACatMinigameHighscore = 0;
  int32_t orderFulfillCount = 0;
  int32_t stainCleanFinishCount = 0;

  static constexpr auto Fields() {
    using R = AchievementRecord;
    return std::tuple{
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::kelmoMergeCount>{"kelmoMergeCount"},
        core::Field<&R::kelmoGatherCount>{"kelmoGatherCount"},
        core::Field<&R::lootBoxOpenCount>{"lootBoxOpenCount"},
        core::Field<&R::whacACatMinigamePlayCount>{"whacACatMinigamePlayCount"},
        core::Field<&R::whacACatMinigameHighscore>{"whacACatMinigameHighscore"},
        core::Field<&R::orderFulfillCount>{"orderFulfillCount"},
        core::Field<&R::stainCleanFinishCount>{"stainCleanFinishCount"},
    };
  }
};

}  // namespace save::legacy
