#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace automation {

// The rules of an automatic merge machine that need no board: its clock, its texts and its choice of
// the level to merge.

// Tuning of every machine, kept in one place.
struct MergerTuning {
  // The cooldown is counted in ticks of this length, not every frame.
  static constexpr int64_t kTickUsec = 100'000;
  static constexpr int64_t kDefaultCooltimeUsec = 30'000'000;
  static constexpr int kDefaultGatherCapacity = 2;
  // Items closer than this to the meeting point have arrived.
  static constexpr float kArrivalDistance = 10;
  // Widths of the machine's info area, as four or more machines share the bar and as three or fewer do.
  static constexpr double kNarrowInfoWidth = 50;
  static constexpr double kWideInfoWidth = 70;
};

bool IsPowerOfTwo(int v);
// The largest power of two not above v; 0 for v <= 0.
int PowerOfTwoBound(int v);
// log2 of a power of two.
int Log2(int powerOfTwo);

// The remaining cooldown as minutes and seconds within the hour ("01:01"); "--:--" once it is below 0,
// which a full machine keeps until a charge is spent.
std::string CooltimeText(int64_t remainUsec);
std::string StackText(int stack);

// The state a cooldown tick works on.
struct MergerCharge {
  int64_t cooltimeRemainUsec = 0;
  int64_t cooltimeTotalUsec = 0;
  int stack = 0;
};
// One tick of the clock: the cooldown runs down by a tick, and a cooldown that has run out gives a
// charge while the machine has room, then starts again unless the machine is now full. A full machine
// keeps its cooldown at or below 0 until a charge is spent.
void TickCharge(MergerCharge& charge, int maxStack);
// Starts the next cooldown, when the current one has run out.
void RefillCooltime(MergerCharge& charge);

// Which level a machine merges and how many at most.
struct MergeLevelChoice {
  int maxCount = -1;          // candidates on the chosen level
  int maxCountLevel = 0;      // the chosen level
  int maxCandidateLevel = 0;  // the highest level the capacity may start from
  int gatherCount = 0;        // the capacity left for the chosen level
};
// The level below `lastLevel` with the most candidates (the lower level on a tie), where a group of
// at most `capacity` never merges past `lastLevel`: the capacity halves as the scan climbs, and stays
// halved for the levels above. `candidates(level)` counts a level's candidates; below 2 a level is
// passed over.
MergeLevelChoice ChooseMergeLevel(int capacity, int lastLevel, const std::function<int(int level)>& candidates);
// The group a machine walks for that choice: a power of two, at most the candidates and the capacity
// left; 0 when the choice merges nothing.
int GroupSize(const MergeLevelChoice& choice);

}  // namespace automation
