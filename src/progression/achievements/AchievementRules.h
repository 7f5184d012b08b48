#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/tables/AchievementData.h"
#include "core/tables/BigPictureData.h"
#include "core/tables/OrderedMap.h"
#include "core/tables/ShopProductType.h"
#include "core/tables/StrBaseData.h"

namespace board {
class AchievementRecord5;
class IKelmoSpawner;
}  // namespace board

namespace progression {

// What the achievements popup shows, worked out from the counters and the tables alone: which tier
// of each group can be redeemed, which one is in progress, and which big-picture goals hold.

// The ten achievement groups, in the order the badge checks them.
inline constexpr std::array<std::string_view, 10> kGroupKeyArray{"maxKelmoLevel",
                                                                 "riceRate",
                                                                 "kelmoMergeCount",
                                                                 "kelmoGatherCount",
                                                                 "lootBoxOpenCount",
                                                                 "lootBox2OpenCount",
                                                                 "whacACatMinigamePlayCount",
                                                                 "whacACatMinigameHighscore",
                                                                 "orderFulfillCount",
                                                                 "stainCleanFinishCount"};

// Orders join the list from the level at which the board starts them.
inline constexpr int kOrderMinKelmoLevel = 11;

using AchievementGroups = core::OrderedMap<core::QelString, const std::vector<core::AchievementData>*>;

// One row of the achievement list: a tier with the player's value for its group.
struct AchievementRow {
  const core::AchievementData* tier = nullptr;
  core::UInt128 gathered;
  bool redeemable = false;
};

// A group's value reached and the threshold up to which its rewards were taken. The income group
// reaches the live income per second.
struct GroupProgress {
  core::UInt128 gathered;
  core::UInt128 redeemed;
};
std::optional<GroupProgress> ProgressOf(std::string_view groupKey, const board::AchievementRecord5& gathered,
                                        const board::AchievementRecord5& redeemed, core::UInt128 income);
// Moves a group's redeemed threshold (through the record's setter, which refreshes the group);
// false for a key that is no group.
bool SetRedeemed(board::AchievementRecord5& redeemed, std::string_view groupKey, core::UInt128 value);

// The lowest tier reached and not yet redeemed, if any; the values count up to 2^63 - 1.
bool AddCanBeRedeemedAchievement(std::vector<AchievementRow>& rows, const std::vector<core::AchievementData>& group,
                                 core::UInt128 gathered, core::UInt128 redeemed);
// The first tier with conditionOldArg <= gathered < conditionNewArg, if any.
bool AddOngoingAchievement(std::vector<AchievementRow>& rows, const std::vector<core::AchievementData>& group,
                           core::UInt128 gathered);

// The group's tiers; null for an unknown key.
const std::vector<core::AchievementData>* GroupOf(const AchievementGroups& groups, std::string_view groupKey);
// A tier of the group can be redeemed now.
bool IsGroupRedeemable(const AchievementGroups& groups, std::string_view groupKey,
                       const board::AchievementRecord5& gathered, const board::AchievementRecord5& redeemed,
                       core::UInt128 income);
// The whole list: the redeemable rows of every group first, then the rows in progress, the order
// group only from kOrderMinKelmoLevel, the first kind of loot box never in progress.
std::vector<AchievementRow> BuildAchievementRows(const AchievementGroups& groups,
                                                 const board::AchievementRecord5& gathered,
                                                 const board::AchievementRecord5& redeemed, core::UInt128 income,
                                                 int lastKelmoLevel);

// Holding the redeem button: whether to redeem again, `heldSec` into the hold and `sinceLastSec`
// after the last repeat. Past the threshold once per interval, then ever faster.
bool RepeatRedeemDue(double heldSec, double sinceLastSec, double thresholdSec, double intervalSec);

// --- big-picture goals ---

// What a goal line can ask of the board, read once from the hub.
struct ProductionLineState {
  int64_t maxGatherStored = 0;
  int64_t gatherRefillUsec = 0;
  int64_t spawnAtOnceCount = 0;
  int spawnKelmoLevel = 0;
};
struct BigPictureState {
  std::array<ProductionLineState, 10> lines{};
  // Active lines that spawn something.
  int coreCount = 0;
  int64_t maxSpawnCount = 0;
  // Without the special-features bar no machine runs: the period never qualifies.
  int64_t autoMergerCooltimeTotalMsec = INT64_MAX;
  int autoMergerCount = 0;
  int lastKelmoLevel = 0;
  bool legendKelmoSpawned = false;
  int fullyUpgradedKelmoCount = 0;
};
BigPictureState ReadBigPictureState(board::IKelmoSpawner& spawner);

// A goal line holds; an unknown kind logs an error and does not.
bool CheckBigPictureCondition(const BigPictureState& state, core::ShopProductType condType, int64_t condArg1);
bool CheckBigPictureCondition(board::IKelmoSpawner& spawner, core::ShopProductType condType, core::QelInt condArg1);

// A goal as its cell shows it: the title and each line, met or not. `desc` is the lines joined by
// line breaks, the met ones between "<color=green>" and "</color>".
struct BigPictureLine {
  std::string text;
  bool met = false;
};
struct BigPictureGoal {
  std::string name;
  std::string desc;
  std::vector<BigPictureLine> lines;
};
// One goal a row id, in order of first appearance; the lucky-draw shop's goal only in Korean.
std::vector<BigPictureGoal> BuildBigPictureGoals(const std::vector<core::BigPictureData>& rows,
                                                 core::KelmoLanguageCode language,
                                                 const std::function<bool(const core::BigPictureData&)>& met);

}  // namespace progression
