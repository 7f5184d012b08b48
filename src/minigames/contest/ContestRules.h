#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/masked/Masked.h"
#include "core/tables/OrderData2.h"

namespace minigames {

// One of the contest's orders: posted at a count of timed spawns, it asks for items within a time
// limit, and fulfilled it buys time, a quicker spawn and a bigger board.
struct ContestCheckpointData {
  core::QelInt index;
  // The timed-spawn count at which the order is posted.
  core::QelInt spawnedSoFar;
  core::QelInt timeLimitSec;
  // Wanted levels; 0 wants nothing.
  core::QelInt level1, level2, level3;
  // Seconds added to the contest on fulfilment.
  core::QelInt rewardTime;
  // The new spawn interval as a share of the run's initial interval.
  core::QelFloat spawnIntervalRatio;
  // Capacity added on fulfilment.
  core::QelInt maxSpawnCount;
};

// The four orders of a run, in order.
std::vector<ContestCheckpointData> ContestCheckpoints();

// The first checkpoint posted at this count of timed spawns, if any.
const ContestCheckpointData* CheckpointAt(const std::vector<ContestCheckpointData>& list, int spawnedSoFar);

// The order a checkpoint posts: its wanted levels without the zeros, its time limit, and one gem, since
// the order plate pays and clears only an order whose reward is positive.
core::OrderData2 CheckpointOrder(const ContestCheckpointData& checkpoint);

// The time left as a clock reading "mm:ss.fff", rounded to the millisecond.
std::string RemainTimeText(double seconds);
// "n/4" with n the 1-based index of the last fulfilled checkpoint (0 for none); "---" without a list.
std::string CheckpointText(const std::vector<ContestCheckpointData>* list, const ContestCheckpointData* fulfilled);

// The clock of a run: the contest time counts down, and timed spawns fall due every interval, the first
// at once. Plain data, stepped by the hub every frame.
struct ContestClock {
  double remainTime = 0;
  double spawnRemainTime = 0;
  double spawnInterval = 0;

  enum class Step { None, Spawn, TimeUp };
  // One frame of `dt` seconds. The time is spent first; when it runs out nothing spawns that frame.
  // A spawn falling due restarts the interval whole, dropping the overshoot.
  Step Advance(double dt);
};

}  // namespace minigames
