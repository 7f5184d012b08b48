#pragma once

#include <optional>
#include <vector>

#include <QtCore/QString>

#include "core/numbers/UInt128.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/IKelmoReward.h"
#include "core/util/DateTime.h"
#include "shop/daily/DailyRewardEntryState.h"

namespace board {
class IKelmoSpawner;
}

namespace shop {

class IShopTabs;

// How far a refill-time reward reaches on its production line.
enum class GatherRefillUsecUpgradeState : int32_t {
  AfterEnd = 0,   // no step left: the line's refill time is at its last step
  InEnd = 1,      // fewer steps left than the reward grants
  BeforeEnd = 2,  // every granted step can be applied
  DontCare = 3,   // not computed yet
};

// The working record of a refill-time reward, made fresh for every dialog chain.
struct GatherRefillUsecContext {
  int coreIndex = 0;
  core::UInt128 estimateRicePrice;
  int possibleUpgrade = 0;
  GatherRefillUsecUpgradeState upgradeState = GatherRefillUsecUpgradeState::DontCare;
};

// What taking a daily reward does, apart from any screen: the effect of every reward kind, the
// daily counters and batches, the stash slots and the state of a calendar position.
namespace DailyRewardRules {

// The base product of the refill-time upgrade, whose steps a refill-time reward applies for free.
inline constexpr const char* kGatherRefillUsecProductId = "gatherRefillUsec";
// A level-condition buff adds this much, whatever the row's amount.
inline constexpr int kSpawnKelmoLevelCondArg1BuffStep = 3;

// A hidden row shows "???" until the calendar has reached its day.
bool IsRevealed(const core::DailyRewardData& data, const board::IKelmoSpawner& hub);

// --- the calendar ---

// The state of calendar position k (1-based) with n rows taken; the remaining time of the next row comes
// back in `remainTimeSpan` (zero for every other position).
EntryState GetEntryState(int k, board::IKelmoSpawner& hub, core::DateTime networkUtcNow,
                         core::TimeSpan& remainTimeSpan);
// One more row taken, stamped with the trusted clock's `networkUtcNow` (replacing the oldest batch entry).
void UpdateLastDailyRewardRedeemedIndexAndTicks(board::IKelmoSpawner& hub, core::DateTime networkUtcNow);
// The first row on the page of the next row, for pages of `pageSize` cells over `rowCount` rows.
int PageOffsetOfNextRow(int64_t redeemedIndex, int pageSize, int rowCount);

// --- the stash ---

int StashSlotCount(board::IKelmoSpawner& hub);
// The first empty slot, or -1.
int FindEmptyStashSlot(board::IKelmoSpawner& hub);
// The record in a slot; nothing for an empty or unreadable slot.
std::optional<core::DailyRewardData> ReadStashSlot(board::IKelmoSpawner& hub, int slot);
void WriteStashSlot(board::IKelmoSpawner& hub, int slot, const core::DailyRewardData& data);
void AppendEmptyStashSlots(board::IKelmoSpawner& hub, int count);
// Keeps the copies not yet used in their order and refills the list with empty slots to its old
// length; the number of used copies removed.
int ClearRedeemedStashedRewards(board::IKelmoSpawner& hub);

// --- the rewards ---

// Applies a reward's effect, with its play-log entry and toast. False when nothing was granted (an
// unknown kind, or a collection-bonus upgrade with nothing left); the caller then counts nothing.
bool ExecuteRedeemReward(const core::IKelmoReward& reward, IShopTabs* shopPopup,
                         const GatherRefillUsecContext* context);
// Completes the collection-bonus upgrades of the lowest level that has any left.
bool ExecuteKelmoBonusFullUpgrade(bool dryRun);

// The dialog description of a reward (what the popup's dialogs call DailyRewardButtonPopupDesc): the
// reward's own text, then what it adds to. `appendedDesc` receives the part added after the text; a
// refill-time reward fills `context` for its line.
QString GetPopupDesc(const core::IKelmoReward& reward, QString& appendedDesc, GatherRefillUsecContext& context);

// The line under a refill-time reward that says what its steps would cost in rice.
QString RicePriceLine(const QString& price);

// The item level of the runner-up reward: one below the highest reached, at least 1.
int LastLevelMinus1(const board::IKelmoSpawner& hub);

}  // namespace DailyRewardRules

}  // namespace shop
