// What the production lines are worth in level-1 items, and the level that makes: the highest level
// the magic pot takes.
#include <gtest/gtest.h>

#include "board/lines/LineValue.h"

namespace {

using board::KelmoCoreData;
using board::LineValue::KelmoLevelFromKelmoLevel1Count;
using board::LineValue::TargetTotalValueInKelmoLevel1Count;
using core::UInt128;

KelmoCoreData Line(int64_t capacity, int64_t refillUsec, int64_t atOnce, int level) {
  return KelmoCoreData{capacity, capacity, 0, refillUsec, atOnce, level, false};
}

TEST(LineValueTest, EachLineCountsItsBatchesOfASecondRoundedUpToAPowerOfTwo) {
  struct Case {
    KelmoCoreData line;
    int64_t maxSpawnCount;
    UInt128 value;
  };
  const Case cases[] = {
      {Line(3, 20'000'000, 1, 1), 3, UInt128(1)},  // a twentieth of an item rounds up to one
      {Line(0, 0, 0, 0), 3, UInt128(1)},           // a locked line counts one
      // 2 items of 2^9 every 10 s: 102.4 a second, rounded up to 128.
      {Line(4, 5'000'000, 2, 10), 3, UInt128(128)},
      // the board's room caps the batch: 1 item of 2^9 every 5 s is 102.4 again.
      {Line(4, 5'000'000, 2, 10), 1, UInt128(128)},
      {Line(1, 1, 1, 128), 3, UInt128::MaxValue()},  // past 2^128: the maximum
  };
  for (const Case& c : cases)
    EXPECT_EQ(TargetTotalValueInKelmoLevel1Count(c.maxSpawnCount, 1, c.line, 1), c.value)
        << "level " << c.line.spawnKelmoLevel.ToInt() << " room " << c.maxSpawnCount;
}

TEST(LineValueTest, TheSumOfTenLinesGivesTheLevelByItsBitLength) {
  std::vector<KelmoCoreData> lines(10, Line(0, 0, 0, 0));
  lines[0] = Line(3, 20'000'000, 1, 1);
  const UInt128 newBoard = TargetTotalValueInKelmoLevel1Count(3, lines, 1, 1);
  EXPECT_EQ(newBoard, UInt128(10));
  EXPECT_EQ(KelmoLevelFromKelmoLevel1Count(newBoard), 4) << "a new board's pot takes levels 1 to 4";
  lines[1] = Line(1, 1, 1, 128);
  lines[2] = Line(1, 1, 1, 128);
  EXPECT_EQ(TargetTotalValueInKelmoLevel1Count(3, lines, 1, 1), UInt128::MaxValue()) << "the sum stops at the top";
  EXPECT_EQ(KelmoLevelFromKelmoLevel1Count(UInt128()), 0);
  EXPECT_EQ(KelmoLevelFromKelmoLevel1Count(UInt128(1)), 1);
  EXPECT_EQ(KelmoLevelFromKelmoLevel1Count(UInt128::MaxValue()), 128);
}

}  // namespace
