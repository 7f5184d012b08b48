/*
 * Plain arithmetic on the values passed in, with no state kept between calls; a machine feeds the
 * result of ChooseMergeLevel to GroupSize to learn how many items to gather.
 */
#include "automation/merger/MergerRules.h"

#include <algorithm>
#include <bit>
#include <cstdio>

namespace automation {

bool IsPowerOfTwo(int v) {
  return v > 0 && std::has_single_bit(static_cast<unsigned>(v));
}

int PowerOfTwoBound(int v) {
  return v <= 0 ? 0 : static_cast<int>(std::bit_floor(static_cast<unsigned>(v)));
}

int Log2(int powerOfTwo) {
  return powerOfTwo <= 0 ? 0 : std::bit_width(static_cast<unsigned>(powerOfTwo)) - 1;
}

std::string CooltimeText(int64_t remainUsec) {
  if (remainUsec < 0) return "--:--";
  // Whole hours are dropped: 3,661 s is 61 minutes and 1 second and shows as "01:01".
  const int64_t totalSec = remainUsec / 1000 / 1000;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSec / 60 % 60), static_cast<int>(totalSec % 60));
  return text;
}

std::string StackText(int stack) {
  return "x " + std::to_string(stack);
}

void TickCharge(MergerCharge& charge, int maxStack) {
  if (charge.cooltimeRemainUsec > 0) charge.cooltimeRemainUsec -= MergerTuning::kTickUsec;
  // With 50,000 left a tick leaves -50,000 and gives a charge. If that fills the machine the value
  // stays there, since the countdown above runs only over 0.
  if (charge.cooltimeRemainUsec <= 0 && charge.stack < maxStack) {
    ++charge.stack;
    if (charge.stack < maxStack) RefillCooltime(charge);
  }
}

void RefillCooltime(MergerCharge& charge) {
  if (charge.cooltimeRemainUsec <= 0) charge.cooltimeRemainUsec = charge.cooltimeTotalUsec;
}

MergeLevelChoice ChooseMergeLevel(int capacity, int lastLevel, const std::function<int(int level)>& candidates) {
  MergeLevelChoice choice;
  for (int level = 1; level < lastLevel; ++level) {
    const int count = candidates(level);
    if (count < 2 || count <= choice.maxCount) continue;
    // With capacity 8 and last level 10, level 8 would reach 11, so the capacity drops to 4 and
    // the merge ends at exactly 10.
    while (capacity > 1 && level + Log2(capacity) > lastLevel)
      capacity /= 2;
    choice.maxCount = count;
    choice.maxCountLevel = level;
    choice.gatherCount = capacity;
    choice.maxCandidateLevel = lastLevel - Log2(capacity);
  }
  return choice;
}

int GroupSize(const MergeLevelChoice& choice) {
  if (choice.maxCount < 2 || choice.maxCountLevel < 1 || choice.maxCandidateLevel < 1 || choice.gatherCount < 2)
    return 0;
  // Seven candidates under a capacity of 8 make a group of 4; the other three stay behind.
  return std::min(PowerOfTwoBound(choice.maxCount), choice.gatherCount);
}

}  // namespace automation
