// The contest's orders, texts and clock, without a scene.
#include <gtest/gtest.h>

#include "minigames/contest/ContestRules.h"

namespace minigames {
namespace {

// Checks the contest's rules as plain functions and a small clock struct. The checkpoint list
// drives most of it: a spawn count selects a checkpoint, a checkpoint becomes an order, and its
// index becomes the progress text. The clock is separate: it is advanced by a frame's time and
// answers whether a spawn is due, the time is up or neither, with time-up taking precedence.
TEST(ContestRules, FourOrdersForALevelFiveComeEverySixteenSpawnsWithLessTimeEachRun) {
  const std::vector<ContestCheckpointData> list = ContestCheckpoints();
  ASSERT_EQ(list.size(), 4u);
  const int limits[] = {8, 7, 6, 5}, rewards[] = {15, 10, 5, 0};
  const float ratios[] = {0.85f, 0.7f, 0.55f, 0.4f};
  for (int i = 0; i < 4; ++i) {
    const ContestCheckpointData& c = list[static_cast<size_t>(i)];
    EXPECT_EQ(c.index.ToInt(), i);
    EXPECT_EQ(c.spawnedSoFar.ToInt(), 16 * (i + 1));
    EXPECT_EQ(c.timeLimitSec.ToInt(), limits[i]);
    EXPECT_EQ(c.rewardTime.ToInt(), rewards[i]);
    EXPECT_FLOAT_EQ(c.spawnIntervalRatio.ToFloat(), ratios[i]);
    EXPECT_EQ(c.maxSpawnCount.ToInt(), 1);
    // Compares addresses: the lookup returns a pointer into the list itself, so the list has to
    // outlive the result.
    EXPECT_EQ(CheckpointAt(list, c.spawnedSoFar.ToInt()), &c);
  }
  // Only an exact count matches, so an order is posted at 16 and not again at 17.
  EXPECT_EQ(CheckpointAt(list, 15), nullptr);
  EXPECT_EQ(CheckpointAt(list, 17), nullptr);
  EXPECT_EQ(CheckpointAt(list, 0), nullptr);
}

TEST(ContestRules, AnOrderWantsItsLevelsWithoutTheZerosAndPaysOneGemSoThatThePlateClearsIt) {
  ContestCheckpointData c = ContestCheckpoints()[0];
  core::OrderData2 order = CheckpointOrder(c);
  ASSERT_TRUE(order.level);
  ASSERT_EQ(order.level->size(), 1u);
  EXPECT_EQ((*order.level)[0].ToInt(), 5);
  EXPECT_EQ(order.timeLimitSec.ToInt(), 8);
  EXPECT_EQ(order.rewardGem.ToLong(), 1);

  // A zero marks an unused level, even in first place; 0, 3, 4 becomes the two entries 3 and 4, in
  // that order.
  c.level1 = core::QelInt(0);
  c.level2 = core::QelInt(3);
  c.level3 = core::QelInt(4);
  order = CheckpointOrder(c);
  ASSERT_EQ(order.level->size(), 2u);
  EXPECT_EQ((*order.level)[0].ToInt(), 3);
  EXPECT_EQ((*order.level)[1].ToInt(), 4);
}

TEST(ContestRules, TextsOfTheTimeAndTheOrders) {
  const struct {
    double seconds;
    const char* text;
  } times[] = {{30, "00:30.000"}, {29.9996, "00:30.000"}, {29.9994, "00:29.999"}, {0.0004, "00:00.000"},
               {0, "00:00.000"},  {-2, "00:00.000"},      {61.5, "01:01.500"},    {45.25, "00:45.250"}};
  // Times are rounded to the nearest millisecond, with the carry reaching the seconds: 29.9996
  // reads 30.000, while 29.9994 reads 29.999. Negative times read as zero.
  for (const auto& t : times)
    EXPECT_EQ(RemainTimeText(t.seconds), t.text) << t.seconds;

  const std::vector<ContestCheckpointData> list = ContestCheckpoints();
  EXPECT_EQ(CheckpointText(nullptr, nullptr), "---");
  EXPECT_EQ(CheckpointText(&list, nullptr), "0/4");
  // The text shows the index plus one, so the checkpoint at index 0 reads as one order done.
  EXPECT_EQ(CheckpointText(&list, &list[0]), "1/4");
  EXPECT_EQ(CheckpointText(&list, &list[3]), "4/4");
}

// Frames of 1/60 s until the time is up; the spawns that fell due on the way.
int SpawnsInARun(double remainTime, double interval) {
  ContestClock clock{.remainTime = remainTime, .spawnRemainTime = 0, .spawnInterval = interval};
  int spawns = 0;
  // The cap turns a clock that never runs out into a result of -1; a 30 s run needs only about
  // 1800 frames.
  for (int frame = 0; frame < 100000; ++frame) {
    const ContestClock::Step step = clock.Advance(1.0 / 60);
    if (step == ContestClock::Step::TimeUp) return spawns;
    if (step == ContestClock::Step::Spawn) ++spawns;
  }
  return -1;
}

TEST(ContestRules, TheClockSpawnsOnTheFirstFrameThenEveryIntervalAndNeverOnTheLastFrame) {
  ContestClock clock{.remainTime = 1, .spawnRemainTime = 0, .spawnInterval = 0.5};
  EXPECT_EQ(clock.Advance(0.1), ContestClock::Step::Spawn) << "the first one at once";
  EXPECT_DOUBLE_EQ(clock.spawnRemainTime, 0.5) << "a whole interval, whatever the overshoot";
  EXPECT_EQ(clock.Advance(0.4), ContestClock::Step::None);
  EXPECT_EQ(clock.Advance(0.3), ContestClock::Step::Spawn);
  EXPECT_DOUBLE_EQ(clock.spawnRemainTime, 0.5) << "the 0.2 s overshoot is dropped";
  // 0.2 s of the run is left, and this step would also bring the 0.5 s spawn wait to zero; time-up
  // wins and the remaining time stops at 0 instead of -0.3.
  EXPECT_EQ(clock.Advance(0.5), ContestClock::Step::TimeUp) << "the time runs out before the spawn falls due";
  EXPECT_DOUBLE_EQ(clock.remainTime, 0);
  EXPECT_EQ(clock.Advance(0.1), ContestClock::Step::TimeUp);

  // The default 3 s interval leaves 30 s short of the first order; the contest's 1 s reaches it.
  EXPECT_EQ(SpawnsInARun(30, 3), 10);
  // A lower bound, because each dropped overshoot may delay the following spawns by a frame.
  EXPECT_GE(SpawnsInARun(30, 1), 16);
}

}  // namespace
}  // namespace minigames
