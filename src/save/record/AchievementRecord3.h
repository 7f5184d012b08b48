#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/numbers/BigInteger.h"

namespace save {

struct AchievementRecord2;

// The achievement counters of the third generation of the save, plain big integers, with the income
// rate added. Saves of versions 9 to 41 hold it; newer versions keep it only to convert those files.
// Its members are stored in this order, which is not the order of the other generations.
struct AchievementRecord3 {
  explicit AchievementRecord3(bool leaderboard) : leaderboard(leaderboard) {}

  const core::BigInteger& MaxKelmoLevel() const { return maxKelmoLevel; }
  const core::BigInteger& KelmoMergeCount() const { return kelmoMergeCount; }
  const core::BigInteger& KelmoGatherCount() const { return kelmoGatherCount; }
  const core::BigInteger& LootBoxOpenCount() const { return lootBoxOpenCount; }
  const core::BigInteger& LootBox2OpenCount() const { return lootBox2OpenCount; }
  const core::BigInteger& WhacACatMinigamePlayCount() const { return whacACatMinigamePlayCount; }
  const core::BigInteger& WhacACatMinigameHighscore() const { return whacACatMinigameHighscore; }
  const core::BigInteger& OrderFulfillCount() const { return orderFulfillCount; }
  const core::BigInteger& StainCleanFinishCount() const { return stainCleanFinishCount; }
  const core::BigInteger& RedeemedRiceRate() const { return riceRate; }

  // Takes the nine counters of the previous generation; the income rate becomes 0. Without a record
  // every counter becomes 0 and an error is logged.
  void LoadFrom(const AchievementRecord2* old);

  static constexpr auto Fields() {
    using R = AchievementRecord3;
    return std::tuple{
        core::Field<&R::lootBox2OpenCount>{"lootBox2OpenCount"},
        core::Field<&R::lootBoxOpenCount>{"lootBoxOpenCount"},
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::orderFulfillCount>{"orderFulfillCount"},
        core::Field<&R::riceRate>{"riceRate"},
        core::Field<&R::stainCleanFinishCount>{"stainCleanFinishCount"},
        core::Field<&R::kelmoGatherCount>{"kelmoGatherCount"},
        core::Field<&R::kelmoMergeCount>{"kelmoMergeCount"},
        core::Field<&R::whacACatMinigameHighscore>{"whacACatMinigameHighscore"},
        core::Field<&R::whacACatMinigamePlayCount>{"whacACatMinigamePlayCount"},
    };
  }

  bool leaderboard = false;
  core::BigInteger lootBox2OpenCount;
  core::BigInteger lootBoxOpenCount;
  core::BigInteger maxKelmoLevel;
  core::BigInteger orderFulfillCount;
  core::BigInteger riceRate;
  core::BigInteger stainCleanFinishCount;
  core::BigInteger kelmoGatherCount;
  core::BigInteger kelmoMergeCount;
  core::BigInteger whacACatMinigameHighscore;
  core::BigInteger whacACatMinigamePlayCount;
};

}  // namespace save
