/*
 * Holds the contest's rules as calculations on plain values, apart from any scene object.
 * ContestCheckpoints builds the table, CheckpointAt finds the row for a timed-spawn count, and
 * CheckpointOrder turns that row into an order. The clock's Advance reports at most one event per
 * step.
 */
#include "minigames/contest/ContestRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace minigames {

std::vector<ContestCheckpointData> ContestCheckpoints() {
  struct Row {
    int spawnedSoFar, timeLimitSec, level1, rewardTime;
    float spawnIntervalRatio;
  };
  // Each order comes sooner after the last, with less time to fill it and less time won by it.
  static constexpr Row kRows[] = {
      {16, 8, 5, 15, 0.85f}, {32, 7, 5, 10, 0.7f}, {48, 6, 5, 5, 0.55f}, {64, 5, 5, 0, 0.4f}};
  std::vector<ContestCheckpointData> list;
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    list.push_back({.index = core::QelInt(i),
                    .spawnedSoFar = core::QelInt(row.spawnedSoFar),
                    .timeLimitSec = core::QelInt(row.timeLimitSec),
                    .level1 = core::QelInt(row.level1),
                    .level2 = core::QelInt(0),
                    .level3 = core::QelInt(0),
                    .rewardTime = core::QelInt(row.rewardTime),
                    .spawnIntervalRatio = core::QelFloat(row.spawnIntervalRatio),
                    .maxSpawnCount = core::QelInt(1)});
  }
  return list;
}

const ContestCheckpointData* CheckpointAt(const std::vector<ContestCheckpointData>& list, int spawnedSoFar) {
  // The match is exact: 16 finds the first order and 17 finds none. The result points into the
  // list, so it is valid only while that vector stays unchanged.
  const auto found = std::ranges::find_if(
      list, [spawnedSoFar](const ContestCheckpointData& c) { return c.spawnedSoFar.ToInt() == spawnedSoFar; });
  return found == list.end() ? nullptr : &*found;
}

core::OrderData2 CheckpointOrder(const ContestCheckpointData& checkpoint) {
  core::OrderData2 order;
  std::vector<core::QelInt> levels;
  for (core::QelInt level : {checkpoint.level1, checkpoint.level2, checkpoint.level3}) {
    if (level.ToInt() != 0) levels.push_back(level);
  }
  order.level = std::move(levels);
  order.timeLimitSec = checkpoint.timeLimitSec;
  order.rewardGem = core::QelLong(1);
  return order;
}

std::string RemainTimeText(double seconds) {
  // Rounding the whole time once lets the carry through: 29.9996 s becomes 30000 ms and reads
  // 00:30.000.
  const auto ms = static_cast<int64_t>(std::llround(std::max(seconds, 0.0) * 1000));
  char text[16];
  // Minutes wrap at 60, which keeps the text at nine characters.
  std::snprintf(text, sizeof text, "%02d:%02d.%03d", static_cast<int>(ms / 60000 % 60),
                static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000));
  return text;
}

std::string CheckpointText(const std::vector<ContestCheckpointData>* list, const ContestCheckpointData* fulfilled) {
  if (!list) return "---";
  // The stored index is zero-based, so filling the row with index 1 shows 2/4.
  const int done = fulfilled ? fulfilled->index.ToInt() + 1 : 0;
  return std::to_string(done) + "/" + std::to_string(list->size());
}

ContestClock::Step ContestClock::Advance(double dt) {
  remainTime = std::max(remainTime - dt, 0.0);
  if (remainTime <= 0) return Step::TimeUp;
  spawnRemainTime -= dt;
  if (spawnRemainTime > 0) return Step::None;
  // With 0.2 s left and a 0.5 s step the wait restarts at the full interval, so a long frame still
  // yields one spawn.
  spawnRemainTime = spawnInterval;
  return Step::Spawn;
}

}  // namespace minigames
