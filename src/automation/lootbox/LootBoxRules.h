#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/UInt128.h"

namespace automation {

// The loot boxes' rules as plain numbers: the cooldown's countdown, the burst of stock a box sends to
// the production lines, and the rice the recalled box hands back.
namespace LootBoxRules {

// Tuning of the boxes.
inline constexpr int64_t kDefaultCooltimeTotalMsec = 30'000;
inline constexpr int64_t kDefaultCooltimeIntervalMsec = 500;
inline constexpr int64_t kDefaultRewardGem = 1;
// A total or remaining cooldown of this marks a box that is switched off.
inline constexpr int64_t kCooltimeDisabledMsec = 999'999'999;
// Each line gets between half and five times its capacity.
inline constexpr float kParticleRatioMin = 0.5f;
inline constexpr float kParticleRatioMax = 5.0f;
// The two upgrades of the recalled box whose rice is refunded.
inline constexpr std::string_view kLootBoxCooltimeUpgrade = "lootBoxCooltimeTotalMsec";
inline constexpr std::string_view kLootBoxRewardUpgrade = "lootBoxRewardAmount";
// The second kind's upgrades, whose starting values a new box takes.
inline constexpr std::string_view kLootBox2CooltimeUpgrade = "lootBox2CooltimeTotalMsec";
inline constexpr std::string_view kLootBox2RewardUpgrade = "lootBox2RewardAmount";

inline bool IsCooltimeDisabled(int64_t remainMsec, int64_t totalMsec) {
  return remainMsec == kCooltimeDisabledMsec || totalMsec == kCooltimeDisabledMsec;
}

// One tick of a box's cooldown routine. The recalled kind is always ready.
struct CooltimeTick {
  int64_t remainMsec = 0;
  bool ready = false;
};
CooltimeTick TickCooltime(int64_t remainMsec, int64_t intervalMsec, bool alwaysReady);

// "mm:ss" of the remaining time (whole hours are dropped, so 61 minutes shows "01:00"); "--:--" once the
// time away has run the cooldown past zero.
std::string CooltimeText(int64_t remainMsec);

// The stock the burst adds to each line, one amount per line of `maxStoredPerLine`: the line's capacity
// times a ratio drawn for it, in single precision and truncated. A locked line (capacity 0) gets 0.
std::vector<int64_t> ParticleAmounts(std::span<const int64_t> maxStoredPerLine,
                                     const std::function<float()>& drawRatio);

// The rice spent on one upgrade of the recalled box, when it stands at `value`: the steps bought
// before the step that starts at `value`, or every step when no step starts there (the upgrade is
// complete). 0 without the tables or for an upgrade that has no steps.
core::UInt128 RefundRice(std::string_view upgradeId, int64_t value);
// Both upgrades of the recalled box together, saturating.
core::UInt128 RecallRefundRice(int64_t cooltimeTotalMsec, int64_t rewardGem);

}  // namespace LootBoxRules

}  // namespace automation
