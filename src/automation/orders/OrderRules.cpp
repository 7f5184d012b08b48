/*
 * Holds the order arithmetic and selection as functions without state of their own, so results
 * depend only on the arguments. OrderPlateRect supplies the board's values and acts on the
 * answers.
 */
#include "automation/orders/OrderRules.h"

#include <cstdio>
#include <limits>

namespace automation::OrderRules {

bool LotteryMayDraw(const LotteryGate& gate) {
  return !gate.showing && gate.noFever && gate.lastKelmoLevel >= kOrderMinKelmoLevel && !gate.disableKelmoOrder &&
         !gate.whacACatOpen;
}

std::vector<const core::OrderData2*> Candidates(const std::vector<core::OrderData2>& table, int lastKelmoLevel) {
  std::vector<const core::OrderData2*> rows;
  for (const core::OrderData2& row : table) {
    if (row.minKelmoLevel.ToInt() <= lastKelmoLevel && lastKelmoLevel <= row.maxKelmoLevel.ToInt()) {
      // Points into the table, so the result is valid only while the table stays unchanged.
      rows.push_back(&row);
    }
  }
  return rows;
}

bool IsFastCompletion(int timeLimitSec, int remainSec) {
  // Integer division with a strict comparison: for a limit of 61, 31 seconds left is fast and 30
  // is not.
  return timeLimitSec / 2 < remainSec;
}

int RewardGemMultiplierByLastKelmoLevel(int lastKelmoLevel) {
  if (lastKelmoLevel < 25) return 2;
  if (lastKelmoLevel < 30) return 3;
  if (lastKelmoLevel >= 80) return 9;
  // Reached for 30 to 79: 30 gives 4 and 79 gives 8.
  return lastKelmoLevel / 10 + 1;
}

int64_t RewardGemMultiplier(int64_t upgradeMultiplier, int lastKelmoLevel) {
  const int64_t byLevel = RewardGemMultiplierByLastKelmoLevel(lastKelmoLevel);
  int64_t product = 0;
  if (__builtin_mul_overflow(upgradeMultiplier, byLevel, &product)) {
    // The level factor is positive, so the upgrade's sign decides which limit applies.
    return upgradeMultiplier < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  return product;
}

std::string RemainTimeText(int remainSec) {
  if (remainSec < 0) return "--:--";
  char text[8];
  // 3661 seconds shows as "01:01".
  std::snprintf(text, sizeof text, "%02d:%02d", (remainSec / 60) % 60, remainSec % 60);
  return text;
}

std::vector<int> PlateLevels(const core::OrderData2& order) {
  std::vector<int> levels;
  if (!order.level) return levels;
  for (core::QelInt level : *order.level) {
    // Levels 12, 0, 14 make two plates.
    if (level.ToInt() > 0) levels.push_back(level.ToInt());
  }
  return levels;
}

}  // namespace automation::OrderRules
