#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace board {
class AchievementRecord5;
}

namespace save {

struct AchievementRecord3;

// The achievement counters of the fourth generation of the save, masked big integers, with the
// whack-a-cat perfect games and the quiz's perfect plays added. Saves of versions 42 to 47 hold it;
// newer versions keep it only to convert those files.
struct AchievementRecord4 {
  explicit AchievementRecord4(bool leaderboard) : leaderboard(leaderboard) {}

  core::BigInteger MaxKelmoLevel() const { return maxKelmoLevel.ToBigInteger(); }
  core::BigInteger KelmoMergeCount() const { return kelmoMergeCount.ToBigInteger(); }
  core::BigInteger KelmoGatherCount() const { return kelmoGatherCount.ToBigInteger(); }
  core::BigInteger LootBoxOpenCount() const { return lootBoxOpenCount.ToBigInteger(); }
  core::BigInteger LootBox2OpenCount() const { return lootBox2OpenCount.ToBigInteger(); }
  core::BigInteger WhacACatMinigamePlayCount() const { return whacACatMinigamePlayCount.ToBigInteger(); }
  core::BigInteger WhacACatMinigameHighscore() const { return whacACatMinigameHighscore.ToBigInteger(); }
  void SetWhacACatMinigamePerfectPlayCount(const core::BigInteger& v) { whacACatMinigamePerfectPlayCount = v; }
  core::BigInteger OrderFulfillCount() const { return orderFulfillCount.ToBigInteger(); }
  core::BigInteger StainCleanFinishCount() const { return stainCleanFinishCount.ToBigInteger(); }
  core::BigInteger RedeemedRiceRate() const { return riceRate.ToBigInteger(); }
  core::BigInteger KelmoQuizPerfectPlayCount() const { return kelmoQuizPerfectPlayCount.ToBigInteger(); }
  void SetKelmoQuizPerfectPlayCount(const core::BigInteger& v) { kelmoQuizPerfectPlayCount = v; }

  // Takes the ten counters of the previous generation; the two new ones keep their values. Without a
  // record every counter becomes 0 and an error is logged.
  void LoadFrom(const AchievementRecord3* old);

  static constexpr auto Fields() {
    using R = AchievementRecord4;
    return std::tuple{
        core::Field<&R::maxKelmoLevel>{"maxKelmoLevel"},
        core::Field<&R::kelmoMergeCount>{"kelmoMergeCount"},
        core::Field<&R::kelmoGatherCount>{"kelmoGatherCount"},
        core::Field<&R::lootBoxOpenCount>{"lootBoxOpenCount"},
        core::Field<&R::lootBox2OpenCount>{"lootBox2OpenCount"},
        core::Field<&R::whacACatMinigamePlayCount>{"whacACatMinigamePlayCount"},
        core::Field<&R::whacACatMinigameHighscore>{"whacACatMinigameHighscore"},
        core::Field<&R::whacACatMinigamePerfectPlayCount>{"whacACatMinigamePerfectPlayCount"},
        core::Field<&R::orderFulfillCount>{"orderFulfillCount"},
        core::Field<&R::stainCleanFinishCount>{"stainCleanFinishCount"},
        core::Field<&R::riceRate>{"riceRate"},
        core::Field<&R::kelmoQuizPerfectPlayCount>{"kelmoQuizPerfectPlayCount"},
    };
  }

  core::QelBigInteger maxKelmoLevel = 0;
  core::QelBigInteger kelmoMergeCount = 0;
  core::QelBigInteger kelmoGatherCount = 0;
  core::QelBigInteger lootBoxOpenCount = 0;
  core::QelBigInteger lootBox2OpenCount = 0;
  core::QelBigInteger whacACatMinigamePlayCount = 0;
  core::QelBigInteger whacACatMinigameHighscore = 0;
  core::QelBigInteger whacACatMinigamePerfectPlayCount = 0;
  core::QelBigInteger orderFulfillCount = 0;
  core::QelBigInteger stainCleanFinishCount = 0;
  core::QelBigInteger riceRate = 0;
  core::QelBigInteger kelmoQuizPerfectPlayCount = 0;
  bool leaderboard = false;
};

// Fills the current achievement record from a fourth-generation one: every counter both have, the
// whack-a-cat perfect games included, as the low and the next 64 bits of its value; the fever records
// start at 0. Without a record every counter becomes 0 and an error is logged. Like the
// older conversions it neither refreshes a popup nor reports a leaderboard.
void LoadAchievementRecord5From(board::AchievementRecord5& target, const AchievementRecord4* old);

}  // namespace save
