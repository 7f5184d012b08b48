/*
 * Decides what the achievement and big-picture lists show, holding no state of its own. For
 * achievements, a group key leads to its tiers through GroupOf and to its two values through
 * ProgressOf; the two Add functions then pick at most one tier each, and BuildAchievementRows
 * strings the results together. For goals, ReadBigPictureState takes a snapshot of the board,
 * CheckBigPictureCondition tests one condition against it, and BuildBigPictureGoals gathers table
 * rows into goals. Rows point into the tier tables, so those tables must outlive them.
 */
#include "progression/achievements/AchievementRules.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/features/ISpecialFeaturesGroup.h"
#include "board/features/ISpecialFeaturesUpgrades.h"
#include "board/hub/IKelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"

namespace progression {

namespace {

using core::UInt128;
using Getter = UInt128 (board::AchievementRecord5::*)() const;
using Setter = void (board::AchievementRecord5::*)(UInt128);

// Each group's counter on the two records; the income is read live, not from the record.
struct GroupCounter {
  std::string_view key;
  // Null means the value comes from the income passed in, so test it before calling through it.
  Getter gathered;
  Getter redeemed;
  Setter setRedeemed;
};

using R = board::AchievementRecord5;
// One getter serves both records: on the gathered record it gives the count reached, on the
// redeemed record the threshold already paid out. A key missing here has no progress and is
// skipped by the list, even if the tables hold tiers for it.
constexpr std::array<GroupCounter, 10> kCounters{{
    {"maxKelmoLevel", &R::MaxKelmoLevel, &R::MaxKelmoLevel, &R::SetMaxKelmoLevel},
    {"riceRate", nullptr, &R::RedeemedRiceRate, &R::SetRedeemedRiceRate},
    {"kelmoMergeCount", &R::KelmoMergeCount, &R::KelmoMergeCount, &R::SetKelmoMergeCount},
    {"kelmoGatherCount", &R::KelmoGatherCount, &R::KelmoGatherCount, &R::SetKelmoGatherCount},
    {"lootBoxOpenCount", &R::LootBoxOpenCount, &R::LootBoxOpenCount, &R::SetLootBoxOpenCount},
    {"lootBox2OpenCount", &R::LootBox2OpenCount, &R::LootBox2OpenCount, &R::SetLootBox2OpenCount},
    {"whacACatMinigamePlayCount", &R::WhacACatMinigamePlayCount, &R::WhacACatMinigamePlayCount,
     &R::SetWhacACatMinigamePlayCount},
    {"whacACatMinigameHighscore", &R::WhacACatMinigameHighscore, &R::WhacACatMinigameHighscore,
     &R::SetWhacACatMinigameHighscore},
    {"orderFulfillCount", &R::OrderFulfillCount, &R::OrderFulfillCount, &R::SetOrderFulfillCount},
    {"stainCleanFinishCount", &R::StainCleanFinishCount, &R::StainCleanFinishCount, &R::SetStainCleanFinishCount},
}};

// The result points into the constant table, so it stays valid for the whole run; null for an
// unknown key.
const GroupCounter* CounterOf(std::string_view key) {
  const auto it = std::ranges::find(kCounters, key, &GroupCounter::key);
  return it == kCounters.end() ? nullptr : &*it;
}

// The groups in progress, in list order.
constexpr std::array<std::string_view, 9> kOngoingOrder{"maxKelmoLevel",
                                                        "riceRate",
                                                        "kelmoMergeCount",
                                                        "kelmoGatherCount",
                                                        "lootBox2OpenCount",
                                                        "whacACatMinigamePlayCount",
                                                        "whacACatMinigameHighscore",
                                                        "orderFulfillCount",
                                                        "stainCleanFinishCount"};

}  // namespace

std::optional<GroupProgress> ProgressOf(std::string_view groupKey, const board::AchievementRecord5& gathered,
                                        const board::AchievementRecord5& redeemed, UInt128 income) {
  const GroupCounter* counter = CounterOf(groupKey);
  if (!counter) return std::nullopt;
  return GroupProgress{counter->gathered ? (gathered.*counter->gathered)() : income, (redeemed.*counter->redeemed)()};
}

// An unknown key leaves the record untouched.
bool SetRedeemed(board::AchievementRecord5& redeemed, std::string_view groupKey, UInt128 value) {
  const GroupCounter* counter = CounterOf(groupKey);
  if (!counter) return false;
  (redeemed.*counter->setRedeemed)(value);
  return true;
}

// Both values are turned into positions among the tiers, which must be sorted by rising
// conditionNewArg. With thresholds 10, 50 and 100, gathered 60 and redeemed 10, reached is 2 and
// next is 1, so the tier of 50 is added. Once redeemed moves to 50, next is 2 as well and nothing
// is added. Only one tier comes out per call, so several waiting tiers are redeemed one after
// another.
bool AddCanBeRedeemedAchievement(std::vector<AchievementRow>& rows, const std::vector<core::AchievementData>& group,
                                 UInt128 gathered, UInt128 redeemed) {
  const int64_t g = core::BigIntegerUtil::ToClampedLong(gathered);
  const int64_t r = core::BigIntegerUtil::ToClampedLong(redeemed);
  const size_t reached = core::Data::AchievementData_ConditionNewArg_UpperBound(group, g);
  const size_t next = core::Data::AchievementData_ConditionNewArg_UpperBound(group, r);
  // The first test covers a redeemed value equal to or above the gathered one; the second keeps
  // the index below inside the group.
  if (next >= reached || next >= group.size()) return false;
  rows.push_back({&group[next], gathered, true});
  return true;
}

// Looks at the gathered value alone, so a group can have a redeemable row and an ongoing row at
// once. The lower bound counts and the upper does not: with tiers 0 to 10 and 10 to 50, a count of
// 10 picks the second. Past the last tier nothing is added.
bool AddOngoingAchievement(std::vector<AchievementRow>& rows, const std::vector<core::AchievementData>& group,
                           UInt128 gathered) {
  for (const core::AchievementData& tier : group) {
    const int64_t oldArg = tier.conditionOldArg.ToLong();
    const int64_t newArg = tier.conditionNewArg.ToLong();
    // Compared as amounts: a negative threshold lies below every count.
    const bool fromOld = oldArg < 0 || UInt128(static_cast<uint64_t>(oldArg)) <= gathered;
    // The sign is tested before the cast, since a negative number cast to unsigned would become a
    // huge threshold that looks unreached.
    const bool belowNew = newArg > 0 && gathered < UInt128(static_cast<uint64_t>(newArg));
    if (fromOld && belowNew) {
      rows.push_back({&tier, gathered, false});
      return true;
    }
  }
  return false;
}

const std::vector<core::AchievementData>* GroupOf(const AchievementGroups& groups, std::string_view groupKey) {
  // Find gives a pointer to the stored value, which is itself a pointer, hence the second
  // dereference.
  const auto* group = groups.Find(core::QelString(groupKey));
  return group ? *group : nullptr;
}

bool IsGroupRedeemable(const AchievementGroups& groups, std::string_view groupKey,
                       const board::AchievementRecord5& gathered, const board::AchievementRecord5& redeemed,
                       UInt128 income) {
  const auto* group = GroupOf(groups, groupKey);
  const auto progress = ProgressOf(groupKey, gathered, redeemed, income);
  if (!group || !progress) return false;
  // Scratch list: only the return value matters. Sharing the list's own rule keeps this answer in
  // step with the rows shown.
  std::vector<AchievementRow> rows;
  return AddCanBeRedeemedAchievement(rows, *group, progress->gathered, progress->redeemed);
}

std::vector<AchievementRow> BuildAchievementRows(const AchievementGroups& groups,
                                                 const board::AchievementRecord5& gathered,
                                                 const board::AchievementRecord5& redeemed, UInt128 income,
                                                 int lastKelmoLevel) {
  std::vector<AchievementRow> rows;
  for (std::string_view key : kGroupKeyArray) {
    const auto* group = GroupOf(groups, key);
    const auto progress = ProgressOf(key, gathered, redeemed, income);
    if (group && progress) AddCanBeRedeemedAchievement(rows, *group, progress->gathered, progress->redeemed);
  }
  for (std::string_view key : kOngoingOrder) {
    // Only the ongoing row is held back by level; a redeemable order tier was already added by the
    // loop above.
    if (key == "orderFulfillCount" && lastKelmoLevel < kOrderMinKelmoLevel) continue;
    const auto* group = GroupOf(groups, key);
    const auto progress = ProgressOf(key, gathered, redeemed, income);
    if (group && progress) AddOngoingAchievement(rows, *group, progress->gathered);
  }
  return rows;
}

// Each step pairs a multiple of the threshold with a divisor of the interval, and one matching
// step is enough. With 1.5 s and 0.5 s, a hold of 2.4 s and 0.3 s since the last repeat fails the
// first step (0.3 is not above 0.5) but passes the second (2.4 > 2.25 and 0.3 > 0.25). The last
// divisor, 999, makes the wait about half a millisecond, shorter than a frame.
bool RepeatRedeemDue(double heldSec, double sinceLastSec, double thresholdSec, double intervalSec) {
  struct Tier {
    double step;
    double speed;
  };
  static constexpr Tier kTiers[] = {{1.0, 1.0}, {1.5, 2.0}, {2.0, 4.0}, {2.5, 999.0}};
  return std::ranges::any_of(kTiers, [&](const Tier& tier) {
    return heldSec > thresholdSec * tier.step && sinceLastSec > intervalSec / tier.speed;
  });
}

// --- big-picture goals ---

BigPictureState ReadBigPictureState(board::IKelmoSpawner& spawner) {
  BigPictureState state;
  for (int i = 0; i < static_cast<int>(state.lines.size()); ++i) {
    state.lines[i] = {spawner.GetGatherButtonMaxGatherStored(i), spawner.GetGatherButtonGatherRefillUsec(i),
                      spawner.GetGatherButtonSpawnAtOnceCount(i), spawner.GetGatherButtonSpawnKelmoLevel(i)};
  }
  // The count later serves as an offset into lines, so it is clamped to the array's size. Without
  // the button group it stays 0.
  if (board::GatherButtonGroup* lines = spawner.GatherButtonGroup())
    state.coreCount = std::clamp(lines->CanSpawnGatherButtonCount(), 0, static_cast<int>(state.lines.size()));
  state.maxSpawnCount = spawner.MaxSpawnCount();
  if (board::ISpecialFeaturesGroup* bar = spawner.SpecialFeatureGroup()) {
    state.autoMergerCount = bar->GetAutoMergerCount();
    // The upgrades are a separate interface the bar may not implement; the period then keeps its
    // INT64_MAX default, even though the count was read.
    if (auto* upgrades = dynamic_cast<board::ISpecialFeaturesUpgrades*>(bar))
      state.autoMergerCooltimeTotalMsec = upgrades->GetAutoMergerCooltimeTotalMsec();
  }
  state.lastKelmoLevel = spawner.LastKelmoLevel();
  state.legendKelmoSpawned = !spawner.AtLeastOnceSpawnedLegendKelmoSet().empty();
  state.fullyUpgradedKelmoCount = spawner.FullyUpgradedKelmoCount();
  return state;
}

// Amounts must reach the argument, while refill times and the merger period must come down to it,
// hence the mix of >= and <=.
bool CheckBigPictureCondition(const BigPictureState& s, core::ShopProductType condType, int64_t arg) {
  using T = core::ShopProductType;
  const auto& l = s.lines;
  // Covers the first coreCount entries only. With a count of 0 the range is empty and the
  // condition holds.
  const auto allLines = [&](auto holds) { return std::all_of(l.begin(), l.begin() + s.coreCount, holds); };
  switch (condType) {
    case T::gatherRefillUsec:
      return l[0].gatherRefillUsec <= arg;
    case T::gatherRefillUsec2:
      // A line that stores nothing could report a short refill time, so it must first have storage
      // to qualify.
      return l[1].maxGatherStored > 0 && l[1].gatherRefillUsec <= arg;
    case T::gatherRefillUsec3:
      return l[2].maxGatherStored > 0 && l[2].gatherRefillUsec <= arg;
    case T::maxSpawnCount:
      return s.maxSpawnCount >= arg;
    case T::maxGatherStored:
      return l[0].maxGatherStored >= arg;
    case T::maxGatherStored2:
      return l[1].maxGatherStored >= arg;
    case T::maxGatherStored3:
      return l[2].maxGatherStored >= arg;
    case T::autoMergerCooltimeTotalMsec:
      return s.autoMergerCooltimeTotalMsec <= arg;
    case T::autoMergerCount:
      return s.autoMergerCount >= arg;
    case T::spawnAtOnceCount:
      return l[0].spawnAtOnceCount >= arg;
    case T::spawnAtOnceCount2:
      return l[1].spawnAtOnceCount >= arg;
    case T::spawnAtOnceCount3:
      return l[2].spawnAtOnceCount >= arg;
    case T::spawnKelmoLevel:
      return l[0].spawnKelmoLevel >= arg;
    case T::spawnKelmoLevel2:
      return l[1].spawnKelmoLevel >= arg;
    case T::spawnKelmoLevel3:
      return l[2].spawnKelmoLevel >= arg;
    case T::run:
      return true;
    case T::lastKelmoLevel:
      return s.lastKelmoLevel >= arg;
    case T::lastKelmoLevelOrLegendKelmo:
      return s.lastKelmoLevel >= arg || s.legendKelmoSpawned;
    case T::fullyUpgradedKelmoCount:
      return s.fullyUpgradedKelmoCount >= arg;
    case T::coreCount:
      return s.coreCount >= arg;
    case T::maxGatherStoredAllExistingCores:
      return allLines([arg](const ProductionLineState& line) { return line.maxGatherStored >= arg; });
    case T::gatherRefillUsecAllExistingCores:
      return allLines([arg](const ProductionLineState& line) { return line.gatherRefillUsec <= arg; });
    case T::spawnAtOnceCountAllExistingCores:
      return allLines([arg](const ProductionLineState& line) { return line.spawnAtOnceCount >= arg; });
    case T::spawnKelmoLevelAllExistingCores:
      return allLines([arg](const ProductionLineState& line) { return line.spawnKelmoLevel >= arg; });
    default:
      break;
  }
  const std::string_view name = core::EnumName(condType);
  engine::Log::Error(QStringLiteral("Unknown Big Picture condition type: %1")
                         .arg(name.empty() ? QString::number(static_cast<int>(condType))
                                           : QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))));
  return false;
}

// Reads the whole board on each call; to test many conditions, take one snapshot and use the other
// overload.
bool CheckBigPictureCondition(board::IKelmoSpawner& spawner, core::ShopProductType condType, core::QelInt condArg1) {
  return CheckBigPictureCondition(ReadBigPictureState(spawner), condType, condArg1.ToInt());
}

// Rows with the same id form one goal even when they are not adjacent: ids a, b, a give goal a
// with rows 0 and 2, then goal b with row 1. The first row of an id supplies the title, and met is
// asked once for each row kept.
std::vector<BigPictureGoal> BuildBigPictureGoals(const std::vector<core::BigPictureData>& rows,
                                                 core::KelmoLanguageCode language,
                                                 const std::function<bool(const core::BigPictureData&)>& met) {
  // Parallel lists: ids[i] names the goal whose rows are in goalRows[i], so both must grow
  // together.
  std::vector<std::string> ids;
  std::vector<std::vector<const core::BigPictureData*>> goalRows;
  for (const core::BigPictureData& row : rows) {
    const std::string id = row.id.ToString();
    if (language != core::KelmoLanguageCode::Ko && id == "unlockLuckyDrawShop") continue;
    const auto it = std::ranges::find(ids, id);
    if (it == ids.end()) {
      ids.push_back(id);
      // A goal starts with its first row, so no list is empty and front() below has an element.
      goalRows.push_back({&row});
    } else {
      goalRows[static_cast<size_t>(it - ids.begin())].push_back(&row);
    }
  }
  std::vector<BigPictureGoal> goals;
  goals.reserve(goalRows.size());
  for (const auto& lines : goalRows) {
    BigPictureGoal goal;
    goal.name = core::LocalizedTextUtil::Localized(lines.front()->name);
    for (const core::BigPictureData* row : lines) {
      BigPictureLine line{core::LocalizedTextUtil::Localized(row->condition, {row->condArg1.ToInt()}), met(*row)};
      if (!goal.desc.empty()) goal.desc += '\n';
      goal.desc += line.met ? "<color=green>" + line.text + "</color>" : line.text;
      // Moved last, because desc still reads the line's text just above.
      goal.lines.push_back(std::move(line));
    }
    goals.push_back(std::move(goal));
  }
  return goals;
}

}  // namespace progression
