// The figures of the item detail popup: prices of the book bonus, the bonus itself, the plates and
// the spawning item's interval.
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "progression/details/DetailRules.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

using core::UInt128;

TEST(BookBonusPrice, GrowsByHalfAgainPerLevelAndOutgrowsSixtyFourBits) {
  const uint64_t firstTwelve[] = {1, 1, 2, 3, 5, 8, 13, 21, 33, 51, 80, 124};
  for (int level = 1; level <= 12; ++level)
    EXPECT_EQ(DetailRules::UpgradeGem(level), UInt128(firstTwelve[level - 1])) << level;

  constexpr uint64_t kInt64Max = std::numeric_limits<int64_t>::max();
  EXPECT_LT(DetailRules::UpgradeGem(100), UInt128(kInt64Max));
  EXPECT_GT(DetailRules::UpgradeGem(101), UInt128(kInt64Max));
  EXPECT_EQ(DetailRules::UpgradeGem(102) >> 64, UInt128());
  EXPECT_GT(DetailRules::UpgradeGem(103) >> 64, UInt128()) << "the 128-bit price holds what 64 bits cannot";
  EXPECT_GT(DetailRules::UpgradeGem(121), DetailRules::UpgradeGem(120));

  // The play log keeps signed 64-bit figures: larger prices are written as the largest.
  EXPECT_EQ(DetailRules::UpgradeGemForLog(UInt128(124)), 124);
  EXPECT_EQ(DetailRules::UpgradeGemForLog(DetailRules::UpgradeGem(101)), std::numeric_limits<int64_t>::max());

  kelmo::test::ExpectLog("Level is 0 or less.");
  EXPECT_EQ(DetailRules::UpgradeGem(0), UInt128(1));
  EXPECT_EQ(DetailRules::UpgradeGem(-4), UInt128(1));
}

TEST(BookBonus, SharesTheStepToTheNextLevelOverTheLevelsUpgrades) {
  // Level 5 earns 16 and level 6 32: each of the five upgrades adds a fifth of 16, truncated.
  const uint64_t levelFive[] = {0, 3, 6, 9, 12, 16};
  for (int count = 0; count <= 5; ++count)
    EXPECT_EQ(DetailRules::GatherRiceUpgradePortion(5, count), UInt128(levelFive[count])) << count;
  EXPECT_EQ(DetailRules::GatherRiceUpgradePortionDiff(5, 3, 4), UInt128(3));
  EXPECT_EQ(DetailRules::GatherRiceUpgradePortionDiff(5, 4, 5), UInt128(4)) << "the last one gets the remainder";

  // Complete, a level's bonus equals its own earnings, up to the last level, which needs all 128 bits.
  EXPECT_EQ(DetailRules::GatherRiceUpgradePortion(1, 1), UInt128(1));
  EXPECT_EQ(DetailRules::GatherRiceUpgradePortion(121, 121), UInt128::One() << 120);
  EXPECT_EQ(DetailRules::GatherRiceTotal(121), UInt128::One() << 120);

  for (int level : {0, -3, 122}) {
    EXPECT_EQ(DetailRules::GatherRiceTotal(level), UInt128()) << level;
    EXPECT_EQ(DetailRules::GatherRiceUpgradePortion(level, 1), UInt128()) << level;
  }
}

TEST(DetailPlate, ClayThenSeaGlassThenGold) {
  const struct {
    int level;
    int plate;
  } cases[] = {{1, 0}, {31, 0}, {32, 1}, {49, 1}, {50, 2}, {121, 2}, {-1, 0}, {-11, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(DetailRules::PlateIndex(c.level), c.plate) << c.level;
}

TEST(SpawnInterval, StepsByFiftyAndStaysBetweenTheBoughtMinimumAndTheStart) {
  const struct {
    int current, step, expected;
  } cases[] = {
      {1000, 50, 1050}, {1000, -50, 950}, {520, -50, 500}, {500, -50, 500}, {2980, 50, 3000}, {3000, 50, 3000},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DetailRules::SteppedSpawnInterval(c.current, c.step, 500, 3000), c.expected) << c.current << c.step;
  // A minimum above the start (a shop table out of step): the minimum wins.
  EXPECT_EQ(DetailRules::SteppedSpawnInterval(1000, 50, 4000, 3000), 4000);
}

}  // namespace
}  // namespace progression
