// What the achievement list and the goal cells show, from the counters and the tables alone: the
// redeemable and the ongoing tier of a group, the order of the whole list, the hold-to-repeat
// schedule and the big-picture conditions.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "board/achievements/AchievementRecord5.h"
#include "progression/achievements/AchievementRules.h"
#include "support/LogCapture.h"

namespace progression {
namespace {

using core::UInt128;

// A tier runs from oldArg up to newArg, and reaching newArg earns it. The id is what the tests use
// to tell which tier was picked.
core::AchievementData Tier(int id, const char* condition, int64_t oldArg, int64_t newArg) {
  core::AchievementData tier;
  tier.id = id;
  tier.condition = condition;
  tier.conditionOldArg = oldArg;
  tier.conditionNewArg = newArg;
  tier.rewardGem = 10 * id;
  tier.rewardGemMultiplier = 1;
  return tier;
}

// Merges: 0-10, 10-50, 50-100.
const std::vector<core::AchievementData> kMerges{Tier(1, "kelmoMergeCount", 0, 10), Tier(2, "kelmoMergeCount", 10, 50),
                                                 Tier(3, "kelmoMergeCount", 50, 100)};

// Asks for the claimable row of the merge group and gives the id of its tier, or nullopt when none
// was added. On the way it checks that a group adds one row at most and flags it redeemable.
std::optional<int> Redeemable(uint64_t gathered, uint64_t redeemed) {
  std::vector<AchievementRow> rows;
  if (!AddCanBeRedeemedAchievement(rows, kMerges, UInt128(gathered), UInt128(redeemed))) return std::nullopt;
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].redeemable);
  return rows[0].tier->id.ToInt();
}

// The counterpart for the tier in progress. Its row also has to carry the gathered value, which is
// what the progress is drawn from.
std::optional<int> Ongoing(UInt128 gathered) {
  std::vector<AchievementRow> rows;
  if (!AddOngoingAchievement(rows, kMerges, gathered)) return std::nullopt;
  EXPECT_FALSE(rows[0].redeemable);
  EXPECT_EQ(rows[0].gathered, gathered);
  return rows[0].tier->id.ToInt();
}

// The pick is the first tier whose threshold lies above the redeemed value and not above the
// gathered one.
TEST(AchievementTiers, OneRedeemableRowAGroupTheLowestNotYetTaken) {
  struct Case {
    uint64_t gathered, redeemed;
    std::optional<int> tier;
  };
  // With 100 gathered and 10 redeemed, tier 1 (10) is taken already and tier 2 (50) is reached, so
  // 2 is offered. With 49 gathered and 10 redeemed, tier 2 is still one short and nothing is
  // offered.
  const Case cases[] = {
      {0, 0, std::nullopt},
      {9, 0, std::nullopt},  // nothing reached
      {10, 0, 1},            // exactly at the threshold
      {100, 0, 1},
      {100, 10, 2},
      {100, 50, 3},               // three passed: one at a time
      {100, 100, std::nullopt},   // all taken
      {5000, 100, std::nullopt},  // past the last tier
      {49, 10, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Redeemable(c.gathered, c.redeemed), c.tier) << c.gathered << "/" << c.redeemed;
  // Far past 64 bits counts as 2^63 - 1: every tier reached.
  std::vector<AchievementRow> rows;
  // This is 2^64 shifted by 36, so 2^100. Its low 64 bits are all zero, and simply cutting it down
  // would make it look as if nothing had been reached.
  ASSERT_TRUE(AddCanBeRedeemedAchievement(rows, kMerges, UInt128(0, 1) << 36, UInt128(50)));
  EXPECT_EQ(rows[0].tier->id.ToInt(), 3);
}

// The lower bound belongs to a tier and the upper one does not: 9 lies in 0-10, 10 already in
// 10-50.
TEST(AchievementTiers, TheOngoingRowIsTheTierTheValueLiesIn) {
  EXPECT_EQ(Ongoing(UInt128(0)), 1);
  EXPECT_EQ(Ongoing(UInt128(9)), 1);
  EXPECT_EQ(Ongoing(UInt128(10)), 2) << "a threshold reached belongs to the next tier";
  EXPECT_EQ(Ongoing(UInt128(99)), 3);
  EXPECT_EQ(Ongoing(UInt128(100)), std::nullopt) << "past the last tier";
  // A table need not begin at 0; a value in front of its first tier has no ongoing row.
  const std::vector<core::AchievementData> later{Tier(9, "kelmoMergeCount", 5, 10)};
  std::vector<AchievementRow> rows;
  EXPECT_FALSE(AddOngoingAchievement(rows, later, UInt128(4))) << "below the first tier";
}

// A table of every group with one tier 0-10 (the income 0-100), as the list sees them.
struct Groups {
  Groups() {
    // Each group also gets a second tier up to 1000. That way a group with its first tier reached
    // still has one in progress and can appear twice in the list.
    for (std::string_view key : kGroupKeyArray) {
      tiers.push_back(
          {Tier(static_cast<int>(tiers.size()) + 1, std::string(key).c_str(), 0, key == "riceRate" ? 100 : 10),
           Tier(static_cast<int>(tiers.size()) + 100, std::string(key).c_str(), key == "riceRate" ? 100 : 10, 1000)});
    }
    // The map keeps addresses of the inner vectors, so it is filled only after the last push_back,
    // which could have moved them. For the same reason a copy of Groups would still point into the
    // original.
    for (size_t i = 0; i < kGroupKeyArray.size(); ++i)
      map.Add(core::QelString(kGroupKeyArray[i]), &tiers[i]);
  }
  std::vector<std::vector<core::AchievementData>> tiers;
  AchievementGroups map;
};

// Flattens the rows to their group keys, with a "+" in front of the redeemable ones, so that order
// and kind can be compared at once.
std::vector<std::string> Conditions(const std::vector<AchievementRow>& rows) {
  std::vector<std::string> out;
  for (const AchievementRow& row : rows)
    out.push_back((row.redeemable ? "+" : "") + row.tier->condition.ToString());
  return out;
}

TEST(AchievementList, RedeemableRowsComeFirstThenTheOngoingOnesInListOrder) {
  Groups groups;
  // Both records are built with false, even the gathered one, so the setters below report to no
  // leaderboard.
  board::AchievementRecord5 gathered(false);
  board::AchievementRecord5 redeemed(false);
  gathered.SetStainCleanFinishCount(12);
  gathered.SetLootBoxOpenCount(12);
  // Level 3 lies inside the first tier, so this group shows up only as ongoing.
  gathered.SetMaxKelmoLevel(3);
  // Below level 11 orders are not listed; the first kind of loot box never is while in progress.
  EXPECT_EQ(
      Conditions(BuildAchievementRows(groups.map, gathered, redeemed, UInt128(150), 10)),
      (std::vector<std::string>{"+riceRate", "+lootBoxOpenCount", "+stainCleanFinishCount", "maxKelmoLevel", "riceRate",
                                "kelmoMergeCount", "kelmoGatherCount", "lootBox2OpenCount", "whacACatMinigamePlayCount",
                                "whacACatMinigameHighscore", "stainCleanFinishCount"}));
  // Together with the loot boxes below, this takes the first tiers as claimed. The next thresholds
  // are 1000, so only the stains are left to claim.
  redeemed.SetRedeemedRiceRate(100);
  redeemed.SetLootBoxOpenCount(10);
  const auto rows = BuildAchievementRows(groups.map, gathered, redeemed, UInt128(150), 11);
  EXPECT_EQ(Conditions(rows)[0], "+stainCleanFinishCount");
  // No orders were gathered, so the row is an ongoing one without the "+".
  EXPECT_EQ(std::ranges::count(Conditions(rows), "orderFulfillCount"), 1) << "listed from level 11";
  EXPECT_EQ(rows[0].gathered, UInt128(12));

  // The income is passed separately because the records do not store it; for this group it plays
  // no part.
  EXPECT_TRUE(IsGroupRedeemable(groups.map, "stainCleanFinishCount", gathered, redeemed, UInt128(0)));
  // 150 a second passes only the tier up to 100, which has been redeemed, and the next needs 1000.
  EXPECT_FALSE(IsGroupRedeemable(groups.map, "riceRate", gathered, redeemed, UInt128(150)));
  // An unknown key is answered with false, both when asking and when writing, and not with an
  // exception.
  EXPECT_FALSE(IsGroupRedeemable(groups.map, "noSuchGroup", gathered, redeemed, UInt128(0)));
  EXPECT_FALSE(SetRedeemed(redeemed, "noSuchGroup", UInt128(1)));
  EXPECT_TRUE(SetRedeemed(redeemed, "riceRate", UInt128(1000)));
  EXPECT_EQ(redeemed.RedeemedRiceRate(), UInt128(1000));
}

TEST(RedeemButtonHold, RepeatsStartAfterTheThresholdAndSpeedUp) {
  struct Case {
    double held, sinceLast;
    bool due;
  };
  // The pause between repeats shrinks at multiples of the threshold of 1.5 s: halved past 1.5
  // times (2.25 s), quartered past twice (3 s), gone past 2.5 times (3.75 s). The threshold itself
  // is not enough, as 1.5 against 1.51 shows.
  const Case cases[] = {
      {1.5, 100, false},  {1.51, 100, true},  // after 1.5 s
      {2.0, 0.49, false}, {2.0, 0.51, true},  // every 0.5 s
      {2.3, 0.24, false}, {2.3, 0.26, true},  // past 2.25 s every 0.25 s
      {3.1, 0.12, false}, {3.1, 0.13, true},  // past 3 s every 0.125 s
      {3.8, 0.001, true},                     // past 3.75 s every frame
  };
  for (const Case& c : cases)
    EXPECT_EQ(RepeatRedeemDue(c.held, c.sinceLast, 1.5, 0.5), c.due) << c.held << " " << c.sinceLast;

  // Held for 4 s at 60 frames a second: the repeats come closer and closer.
  std::vector<double> at;
  // Far in the past, so the first repeat waits for the threshold alone.
  double last = -1e9;
  for (int frame = 1; frame <= 240; ++frame) {
    const double t = frame / 60.0;
    // The inner assignment notes the time and moves last in one go; without it every later frame
    // would count as due.
    if (RepeatRedeemDue(t, t - last, 1.5, 0.5)) at.push_back(last = t);
  }
  ASSERT_GE(at.size(), 8u);
  // Frame 90 is exactly 1.5 s and does not count, so the first repeat falls on frame 91.
  EXPECT_NEAR(at[0], 1.5 + 1 / 60.0, 1e-9);
  // Repeats can only fall on frames, hence a tolerance slightly above one frame of 1/60 s.
  EXPECT_NEAR(at[1] - at[0], 0.5, 0.02);
  EXPECT_LT(at.back() - at[at.size() - 2], 0.02) << "about every frame at the end";
}

// A board with two working lines and a third left at its defaults, which the cases use as a line
// that does not exist yet.
BigPictureState Board() {
  BigPictureState s;
  // In order: the stock, the refill time, how many come at once and their level.
  s.lines[0] = {16, 1000, 4, 2};
  s.lines[1] = {800, 900, 8, 3};
  s.coreCount = 2;
  s.maxSpawnCount = 128;
  s.autoMergerCooltimeTotalMsec = 1000;
  s.autoMergerCount = 3;
  s.lastKelmoLevel = 20;
  s.fullyUpgradedKelmoCount = 10;
  return s;
}

TEST(BigPictureConditions, EachKindReadsItsValue) {
  using T = core::ShopProductType;
  struct Case {
    T type;
    int64_t arg;
    bool holds;
  };
  // Amounts hold when the board has at least the argument, times when it needs at most the
  // argument: a refill of 1000 meets 1000 but not 999. The kinds for all existing lines go by the
  // worst of them, so the level is min(2, 3) = 2 and 3 fails, while the empty third line is not
  // counted.
  const Case cases[] = {
      {T::gatherRefillUsec, 1000, true},
      {T::gatherRefillUsec, 999, false},
      {T::gatherRefillUsec2, 900, true},
      {T::gatherRefillUsec3, 5000, false},  // line 3 has no stock
      {T::maxSpawnCount, 128, true},
      {T::maxSpawnCount, 129, false},
      {T::maxGatherStored, 16, true},
      {T::maxGatherStored2, 801, false},
      {T::maxGatherStored3, 1, false},
      {T::autoMergerCooltimeTotalMsec, 1000, true},
      {T::autoMergerCooltimeTotalMsec, 999, false},
      {T::autoMergerCount, 3, true},
      {T::autoMergerCount, 4, false},
      {T::spawnAtOnceCount, 4, true},
      {T::spawnAtOnceCount2, 9, false},
      {T::spawnAtOnceCount3, 0, true},
      {T::spawnKelmoLevel, 2, true},
      {T::spawnKelmoLevel2, 3, true},
      {T::spawnKelmoLevel3, 1, false},
      {T::run, 0, true},
      {T::lastKelmoLevel, 20, true},
      {T::lastKelmoLevel, 21, false},
      {T::lastKelmoLevelOrLegendKelmo, 24, false},
      {T::fullyUpgradedKelmoCount, 10, true},
      {T::coreCount, 2, true},
      {T::coreCount, 3, false},
      {T::maxGatherStoredAllExistingCores, 16, true},
      {T::maxGatherStoredAllExistingCores, 17, false},
      {T::gatherRefillUsecAllExistingCores, 1000, true},
      {T::gatherRefillUsecAllExistingCores, 950, false},
      {T::spawnAtOnceCountAllExistingCores, 4, true},
      {T::spawnKelmoLevelAllExistingCores, 3, false},
  };
  const BigPictureState s = Board();
  for (const Case& c : cases)
    EXPECT_EQ(CheckBigPictureCondition(s, c.type, c.arg), c.holds) << core::EnumName(c.type) << " " << c.arg;

  BigPictureState legend = s;
  // The last level is still 20, so the 24 asked for is met by the legend alone.
  legend.legendKelmoSpawned = true;
  EXPECT_TRUE(CheckBigPictureCondition(legend, T::lastKelmoLevelOrLegendKelmo, 24)) << "a legend met counts";
  BigPictureState noLines;
  EXPECT_TRUE(CheckBigPictureCondition(noLines, T::maxGatherStoredAllExistingCores, 32768)) << "no line to fail";
}

TEST(BigPictureConditions, AnUnknownKindIsLoggedAndNotMet) {
  kelmo::test::ExpectLog(QStringLiteral("Unknown Big Picture condition type: free"));
  // A kind that is not known counts as not met, whatever the argument.
  EXPECT_FALSE(CheckBigPictureCondition(Board(), core::ShopProductType::free, 0));
}

// All rows share one condition type, as the test passes its own check for what is met.
core::BigPictureData Goal(const char* id, const char* name, const char* condition, int arg) {
  core::BigPictureData row;
  row.id = id;
  row.name = name;
  row.condition = condition;
  row.conditionType = core::ShopProductType::lastKelmoLevel;
  row.condArg1 = arg;
  return row;
}

TEST(BigPictureGoals, RowsGroupByIdWithTheMetLinesInGreen) {
  // The last row belongs to the first goal although others stand between them, so grouping has to
  // go by id and not by neighbouring rows.
  const std::vector<core::BigPictureData> rows{
      Goal("first", "First steps", "Level {0}", 5),
      Goal("first", "ignored", "Level {0}", 50),
      Goal("unlockLuckyDrawShop", "Lucky", "Shop {0}", 1),
      Goal("last", "Far away", "Level {0}", 100),
      Goal("first", "ignored", "Level {0}", 7),
  };
  // Stands in for the board: levels 5 and 7 and shop 1 are met, 50 and 100 are not.
  const auto met = [](const core::BigPictureData& row) { return row.condArg1.ToInt() <= 10; };
  const auto goals = BuildBigPictureGoals(rows, core::KelmoLanguageCode::En, met);
  ASSERT_EQ(goals.size(), 2u) << "the lucky-draw shop's goal is left out outside Korean";
  // The name is taken from the first row of an id; the names of its later rows are not used.
  EXPECT_EQ(goals[0].name, "First steps");
  // The argument replaces {0}, and the lines keep the order of the table.
  EXPECT_EQ(goals[0].desc, "<color=green>Level 5</color>\nLevel 50\n<color=green>Level 7</color>");
  ASSERT_EQ(goals[0].lines.size(), 3u);
  EXPECT_TRUE(goals[0].lines[2].met);
  // The separate lines carry the bare text without the colour tag; their met flag tells the two
  // kinds apart.
  EXPECT_EQ(goals[0].lines[1].text, "Level 50");
  EXPECT_EQ(goals[1].desc, "Level 100");

  const auto korean = BuildBigPictureGoals(rows, core::KelmoLanguageCode::Ko, met);
  ASSERT_EQ(korean.size(), 3u);
  // Goals stand in the order in which their ids first appear, so this one comes between the other
  // two.
  EXPECT_EQ(korean[1].name, "Lucky");
}

}  // namespace
}  // namespace progression
