#pragma once

#include <array>
#include <cstdint>

#include "board/hub/HubCollections.h"
#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/tables/DataSet.h"
#include "core/util/DateTime.h"
#include "online/playlog/KelmoLogEntry.h"

class QQuickItem;
namespace shell {
class ScaleToOne;
}

namespace board {

// The player's rice and gems, what the board earns, and the per-level records of age and upgrades.
// Amounts are plain 128-bit values outside and masked inside. Rewards that fly to a counter are first
// booked as pending, so that a save made while they fly keeps them.
class IKelmoWallet {
 public:
  using KelmoMaxAgeArray = std::array<int32_t, core::DataSet::TotalKelmoDataCount>;

  virtual ~IKelmoWallet() = default;

  // --- balances ---
  virtual core::UInt128 Rice() const = 0;
  // Granted but not yet credited.
  virtual core::UInt128 PendingRice() const = 0;
  // Free plus paid gems.
  virtual core::UInt128 Gem() const = 0;
  virtual core::UInt128 FreeGem() const = 0;
  virtual core::UInt128 PaidGem() const = 0;
  virtual core::UInt128 PendingFreeGem() const = 0;
  // Stores only.
  virtual void SetPendingFreeGem(core::UInt128 value) = 0;
  // The gem counter's pop effect; may be absent.
  virtual shell::ScaleToOne* GemScaler() const = 0;
  // Where the icons that fly to a counter are placed.
  virtual QQuickItem* AnimatedIncrementParent() const = 0;

  // --- balance operations ---
  virtual void RefreshRiceText() = 0;
  virtual void RefreshGemText() = 0;
  // Adding saturates at 2^128 - 1, with a play-log entry when it does.
  virtual void AddFreeGem(core::UInt128 delta) = 0;
  virtual void AddPaidGem(core::UInt128 delta) = 0;
  // Free gems first, then paid gems; too few raises std::out_of_range and changes nothing.
  virtual void SubtractGem(core::UInt128 delta) = 0;
  virtual void SetGemZero() = 0;
  virtual void AddPendingRice(core::UInt128 delta) = 0;
  // Credits the pending amount and clears it (the save system, at load).
  virtual void ApplyPendingRice() = 0;
  virtual void AddPendingFreeGem(core::UInt128 delta) = 0;
  virtual void ApplyPendingFreeGem() = 0;
  virtual void SetRice(core::UInt128 value) = 0;
  virtual void SetPendingRice(core::UInt128 value) = 0;
  // Saturates at 2^128 - 1.
  virtual void AddRiceSafe(core::UInt128 value) = 0;
  // Too little rice raises std::out_of_range and changes nothing.
  virtual void SubtractRice(core::UInt128 value) = 0;
  // Flies a cloned icon to the counter; on arrival credits the amount, takes it off the pending
  // balance and writes the play-log entry.
  virtual void IncreaseRiceAnimated(core::UInt128 rewardRice, QQuickItem* clonedGameObject,
                                    online::KelmoLogEntry::Type logType, int logArg1) = 0;
  virtual void IncreaseGemAnimated(int64_t rewardGem, QQuickItem* clonedGameObject, online::KelmoLogEntry::Type logType,
                                   int logArg1) = 0;

  // --- income ---
  // Seconds between two credits of the board's income.
  virtual int GatherRiceIntervalSec() const = 0;
  // Per second: the items' income plus the upgrade bonus, saturating.
  virtual core::UInt128 RiceGatheringAmountPerSec() const = 0;
  virtual core::UInt128 TotalRiceGatheringAmountPerSec() const = 0;
  // That income in millions, clamped to the signed 64-bit range.
  virtual int64_t RiceGatheringAmountPerSecInMillionsClampedLong() const = 0;
  // Multiplier of the upgrade bonus income; setting it recomputes the bonus.
  virtual core::QelLong KelmoGatherRiceUpgradePortionMultiplier() const = 0;
  virtual void SetKelmoGatherRiceUpgradePortionMultiplier(core::QelLong value) = 0;
  // Multipliers of the order and lucky-draw gem rewards.
  virtual core::QelLong KelmoOrderRewardGemMultiplier() const = 0;
  virtual void SetKelmoOrderRewardGemMultiplier(core::QelLong value) = 0;
  virtual core::QelLong FreeLuckyDrawGemMultiplier() const = 0;
  virtual void SetFreeLuckyDrawGemMultiplier(core::QelLong value) = 0;
  // The live event's income ratio: the stored ratio (below 2 counts as 1) while the trusted time lies in
  // [begin, end), else 1. Setting stores only.
  virtual int EventRiceRateRatio() const = 0;
  virtual void SetEventRiceRateRatio(int value) = 0;
  virtual core::DateTime EventRiceRateRatioEnd() const = 0;
  virtual void SetEventRiceRateRatioEnd(core::DateTime value) = 0;
  virtual core::DateTime EventRiceRateRatioBegin() const = 0;
  virtual void SetEventRiceRateRatioBegin(core::DateTime value) = 0;
  // The item level worth one second of all production lines, recomputed every 3 s; the magic pot
  // fades the items above it.
  virtual int CoreEfficiencyKelmoLevel() const = 0;
  // The board's value counted in level-1 items, leaving out the levels whose merging is switched off.
  virtual core::UInt128 CalculateTotalKelmoCountAsLevel1ExcludingMergeDisabledKelmo() = 0;

  // --- per-level records ---
  // Greatest age in seconds reached, by pool index; the save system fills it in place.
  virtual KelmoMaxAgeArray& KelmoMaxAge() = 0;
  // Upgrades bought per item level; an entry never exceeds its level.
  virtual QelIntDict& KelmoUpgradeCount() = 0;
  virtual void SetKelmoUpgradeCount(QelIntDict value) = 0;
  // Levels from 1 to the highest reached with no upgrade left.
  virtual int FullyUpgradedKelmoCount() = 0;
  virtual void UpdateKelmoAge(int kelmoLevel, int age) = 0;
  virtual int GetKelmoMaxAge(int kelmoLevel) = 0;
  virtual void UpgradeKelmo(int kelmoLevel) = 0;
  virtual int GetKelmoUpgradeCount(int kelmoLevel) = 0;
  virtual bool CanKelmoUpgrade(int kelmoLevel) = 0;
  virtual int GetKelmoUpgradeRemainCount(int kelmoLevel) = 0;
};

}  // namespace board
