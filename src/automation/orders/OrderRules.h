#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/OrderData2.h"

namespace automation::OrderRules {

// The lottery may post orders from this highest item level on.
inline constexpr int kOrderMinKelmoLevel = 11;
// One draw in this many succeeds, once a second.
inline constexpr int kLotteryOdds = 20;
// Every load that does not complete the order gives this much more time.
inline constexpr int kLoadBonusSec = 10;
// Flights after the first start this far from the reward icon, in a random direction.
inline constexpr float kFlightScatter = 50;

// What keeps the lottery quiet this second.
struct LotteryGate {
  bool showing = false;
  bool noFever = true;
  int lastKelmoLevel = 0;
  bool disableKelmoOrder = false;
  bool whacACatOpen = false;
};
// True when the gate lets a draw be made; the draw itself is the caller's.
bool LotteryMayDraw(const LotteryGate& gate);

// The table rows an order may be drawn from at this highest level, in table order.
std::vector<const core::OrderData2*> Candidates(const std::vector<core::OrderData2>& table, int lastKelmoLevel);

// Completing an order in its first half pays several times over.
bool IsFastCompletion(int timeLimitSec, int remainSec);
// How many times over, by the highest level reached: 2 below 25, then one more for each ten levels
// from 30 on (25-29 pays 3), up to 9 from 80.
int RewardGemMultiplierByLastKelmoLevel(int lastKelmoLevel);
// The upgrade's factor times the level's, saturating.
int64_t RewardGemMultiplier(int64_t upgradeMultiplier, int lastKelmoLevel);

// The remaining time as the panel shows it: "mm:ss" with minutes wrapping at an hour, "--:--" below 0.
std::string RemainTimeText(int remainSec);

// The plates an order makes: one for each wanted level above 0, in order.
std::vector<int> PlateLevels(const core::OrderData2& order);

}  // namespace automation::OrderRules
