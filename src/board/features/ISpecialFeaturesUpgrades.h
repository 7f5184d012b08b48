#pragma once

#include <cstdint>
#include <vector>

#include "core/masked/Masked.h"

namespace board {

// What the shop reads and changes of the special-features bar: the current value of every upgrade of
// its machines and loot boxes, and the purchases that apply a new one. The bar offers it beside
// ISpecialFeaturesGroup; a board whose bar lacks it sells none of these upgrades.
class ISpecialFeaturesUpgrades {
 public:
  virtual ~ISpecialFeaturesUpgrades() = default;

  // --- current values: the first machine's or box's, with none the upgrades' starting values ---
  virtual int64_t GetAutoMergerCooltimeTotalMsec() const = 0;
  virtual int GetAutoMergerGatherCount() const = 0;
  virtual int64_t GetLootBoxCooltimeTotalMsec() const = 0;
  virtual int64_t GetLootBox2CooltimeTotalMsec() const = 0;
  virtual int64_t GetLootBoxRewardGem() const = 0;
  virtual int64_t GetLootBox2RewardGem() const = 0;
  virtual int GetLootBoxCount() const = 0;
  virtual int GetLootBox2Count() const = 0;

  // --- purchases ---
  virtual void CreateAutoMergerList(const std::vector<core::QelLong>& cooltimeRemainMsecList,
                                    const std::vector<bool>& activatedList, int64_t cooltimeTotalMsec, int gatherCount,
                                    const std::vector<core::QelInt>& stackList) = 0;
  virtual void CreateOrUpdateAutoMerger(int64_t cooltimeTotalMsec, int gatherCount) = 0;
  virtual void CreateOrUpdateLootBox(int64_t cooltimeTotalMsec) = 0;
  virtual void CreateOrUpdateLootBox2(int64_t cooltimeTotalMsec) = 0;
  virtual void UpdateLootBoxReward(int64_t rewardGem) = 0;
  virtual void UpdateLootBox2Reward(int64_t rewardGem) = 0;
  virtual void SetFastAutoMergerGatherCount(int value) = 0;
  virtual void SetAutoMergerStackCount(int value) = 0;
};

}  // namespace board
