#pragma once

#include <cstdint>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace save {

namespace legacy {
struct AchievementRecord;
}

// The achievement counters of the second generation of the save, masked 32-bit numbers. Saves of
// version 8 and below hold it; newer versions keep it only to convert those files. The flag is not
// saved.
struct AchievementRecord2 {
  explicit AchievementRecord2(bool leaderboard) : leaderboard(leaderboard) {}

  int32_t MaxKelmoLevel() const { return maxKelmoLevel; }
  int32_t KelmoMergeCount() const { return kelmoMergeCount; }
  int32_t KelmoGatherCount() const { return kelmoGatherCount; }
  int32_t LootBoxOpenCount() const { return lootBoxOpenCount; }
  int32_t LootBox2OpenCount() const { return lootBox2OpenCount; }
  // Also refreshes every achievement group of the popup, if one is open in the scene.
  void SetLootBox2OpenCount(int32_t v);
  int32_t WhacACatMinigamePlayCount() const { return whacACatMinigamePlayCount; }
  int32_t WhacACatMinigameHighscore() const { return whacACatMinigameHighscore; }
  int32_t OrderFulfillCount() const { return orderFulfillCount; }
  int32_t StainCleanFinishCount() const { return stainCleanFinishCount; }

  // Takes the eight counters of a first-schema record; the second kind of loot box did not exist then
  // and keeps its count.
  void LoadFrom(const legacy::AchievementRecord& old);

  static constexpr auto Fields() {
    using R = AchievementRecord2;
    return std::tuple{
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::kelmoMergeCount>{"kelmoMergeCount"},
        core::Field<&R::kelmoGatherCount>{"kelmoGatherCount"},
        core::Field<&R::lootBoxOpenCount>{"lootBoxOpenCount"},
        core::Field<&R::lootBox2OpenCount>{"lootBox2OpenCount"},
        core::Field<&R::whacACatMinigamePlayCount>{"whacACatMinigamePlayCount"},
        core::Field<&R::whacACatMinigameHighscore>{"whacACatMinigameHighscore"},
        core::Field<&R::orderFulfillCount>{"orderFulfillCount"},
        core::Field<&R::stainCleanFinishCount>{"stainCleanFinishCount"},
    };
  }

  core::QelInt maxKelmoLevel = 0;
  core::QelInt kelmoMergeCount = 0;
  core::QelInt kelmoGatherCount = 0;
  core::QelInt lootBoxOpenCount = 0;
  core::QelInt lootBox2OpenCount = 0;
  core::QelInt whacACatMinigamePlayCount = 0;
  core::QelInt whacACatMinigameHighscore = 0;
  core::QelInt orderFulfillCount = 0;
  core::QelInt stainCleanFinishCount = 0;
  bool leaderboard = false;
};

}  // namespace save
