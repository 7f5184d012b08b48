// The prizes of a freshly filled lucky-draw machine, what a drawn prize writes into the save, and the
// result dialog's text.
#include <gtest/gtest.h>

#include <memory>

#include "core/tables/Data.h"
#include "core/util/GlobalRandom.h"
#include "save/record/KelmoSaveData2.h"
#include "shop/luckydraw/LuckyDrawRules.h"
#include "support/LogCapture.h"

namespace {

using core::UInt128;
using shop::DrawBallPreset;
using shop::DrawBallRewardType;

// The capacity fills the first two fields. The refill time is in microseconds and counts per item,
// not per batch: 5'000'000 with two taken at once makes a batch of two every 10 s.
board::KelmoCoreData Line(int64_t capacity, int64_t refillUsec, int64_t atOnce, int level) {
  return board::KelmoCoreData{capacity, capacity, 0, refillUsec, atOnce, level, false};
}

// The shipped tables with every distribution row replaced by one of the test's making.
class DistributionTables {
 public:
  // Every row gets the same weights and gem range, so the highest item on a test's board cannot
  // change the outcome through the row it selects.
  explicit DistributionTables(float rice, float gem, float kelmo, float ticket, float refill, uint64_t gemMin = 1,
                              uint64_t gemMax = 10) {
    // Resetting first makes the copy below start from freshly loaded tables instead of rows an
    // earlier test assigned.
    core::Data::ResetSharedDataSetForTests();
    // The set is copied by value, so replacing its rows leaves the loaded set as it was.
    auto tables = std::make_shared<core::DataSet>(*core::Data::LoadSharedDataSet());
    core::LuckyDrawRewardTypeDistributionData row;
    row.rice = core::QelFloat(rice);
    row.gem = core::QelFloat(gem);
    row.kelmo = core::QelFloat(kelmo);
    row.ticket = core::QelFloat(ticket);
    row.refillTicket = core::QelFloat(refill);
    row.gemRewardMin = core::QelUInt128(UInt128(gemMin));
    row.gemRewardMax = core::QelUInt128(UInt128(gemMax));
    // Multipliers of one keep the rice and item values equal to what the board alone yields.
    row.riceRewardMultiplier = core::QelInt(1);
    row.kelmoRewardMultiplier = core::QelInt(1);
    tables->LuckyDrawRewardTypeDistributionData = std::vector(121, row);
    core::Data::AssignDataSet(tables);
  }
  // The tables are shared by the whole process, so the made-up rows must go when the test ends.
  // Copying is deleted because a second object's destructor would reset them while the first is
  // still in use.
  ~DistributionTables() { core::Data::ResetSharedDataSetForTests(); }
  DistributionTables(const DistributionTables&) = delete;
  DistributionTables& operator=(const DistributionTables&) = delete;
};

// A saved board: its items' levels and ten production lines, all locked unless a test opens one.
save::KelmoSaveData2 Board(std::vector<int> levels) {
  save::KelmoSaveData2 save;
  std::vector<core::QelInt> list;
  for (int level : levels)
    list.emplace_back(level);
  save.kelmoLevelList = list;
  // A line of zeros is not worth zero in a draw: each adds one to the item total, so ten of them
  // add ten.
  save.coreList = std::vector<board::KelmoCoreData>(10, Line(0, 0, 0, 0));
  save.maxSpawnCount = core::QelLong(20);
  return save;
}

// The place of a kind in a new machine's list: rice, gems, items, coins, reset coins.
int Rank(const DrawBallPreset& p) {
  switch (p.RewardType) {
    case DrawBallRewardType::Rice:
      return 0;
    case DrawBallRewardType::Gem:
      return 1;
    case DrawBallRewardType::Kelmo:
      return 2;
    case DrawBallRewardType::FreeLuckyDrawTicket:
      return 3;
    default:
      return 4;
  }
}

// A term is the batches of 400 s, times the batch size, times 2^(level - 1), times the row's
// multiplier, rounded up to a power of two. With a multiplier of 3, the plain line's 40,960
// becomes 122,880 and rounds up to 131,072.
TEST(LuckyDrawValueTest, EachLineIsItsOutputOfFourHundredSecondsRoundedUpToAPowerOfTwo) {
  struct Case {
    board::KelmoCoreData line;
    int64_t room;
    int multiplier;
    UInt128 term;
    const char* why;
  };
  const Case cases[] = {
      {Line(0, 20'000'000, 1, 5), 20, 1, UInt128(1), "no stock: counts one"},
      {Line(3, 20'000'000, 1, 5), 0, 1, UInt128(1), "no room on the board: counts one"},
      {Line(3, 20'000'000, 0, 5), 20, 1, UInt128(1), "takes nothing at once: counts one"},
      {Line(3, 0, 1, 5), 20, 1, UInt128(1), "never refills: counts one"},
      // 2 items of 2^9 every 10 s: 40 batches of 1,024, 40,960, rounded up.
      {Line(4, 5'000'000, 2, 10), 20, 1, UInt128(65536), "a plain line"},
      {Line(4, 5'000'000, 2, 10), 20, 3, UInt128(131072), "times the row's multiplier"},
      // The board's room caps the batch: 1 item every 5 s is 80 batches of 512, the same 40,960.
      {Line(4, 5'000'000, 2, 10), 1, 1, UInt128(65536), "the room caps the batch"},
      // 1 item of level 1 every 3 s: 400 / 3 s in single precision is 133.333 batches, 133 items.
      {Line(1, 3'000'000, 1, 1), 20, 1, UInt128(256), "thousandths truncated"},
      // One batch of 2^117 in 400 s, times 1,500: past 2^127, so 2^127.
      {Line(1, 400'000'000, 1, 118), 20, 1500, UInt128::One() << 127, "above 2^127 the term is 2^127"},
  };
  for (const Case& c : cases) {
    // The flag is separate from the capped term: a result limited to 2^127 must still leave it
    // false. It is declared anew for each case so that one case cannot mark the next.
    bool overflow = false;
    EXPECT_EQ(shop::CalculateTargetTotalValueInKelmoLevel1Count(c.room, shop::FullDrawDuration, 0, c.line, c.multiplier,
                                                                overflow),
              c.term)
        << c.why;
    EXPECT_FALSE(overflow) << c.why;
  }
  bool overflow = false;
  // Only the flag matters here, so the returned term is dropped.
  shop::CalculateTargetTotalValueInKelmoLevel1Count(20, shop::FullDrawDuration, 0, Line(1, 1, 1, 128), 1, overflow);
  EXPECT_TRUE(overflow) << "2^127 items times 400 million thousandths";
}

TEST(LuckyDrawValueTest, TheSumGivesTheTopLevelAndStopsAtTheMaximum) {
  // Ten terms of one sum to 10. The sum itself is not rounded up: the level is that of the largest
  // item it can pay for, and a level-4 item is worth 2^3 = 8.
  std::vector<board::KelmoCoreData> lines(10, Line(0, 0, 0, 0));
  const UInt128 locked = shop::CalculateTargetTotalValueInKelmoLevel1Count(20, lines, shop::FullDrawDuration, 1);
  EXPECT_EQ(locked, UInt128(10));
  EXPECT_EQ(shop::GetKelmoLevelFromKelmoLevel1Count(locked), 4) << "ten idle lines are worth a level-4 item";
  // Six idle lines follow this one, and adding their ones to a full sum must not wrap it round to
  // a small number.
  lines[3] = Line(1, 1, 1, 128);
  EXPECT_EQ(shop::CalculateTargetTotalValueInKelmoLevel1Count(20, lines, shop::FullDrawDuration, 1),
            UInt128::MaxValue())
      << "an overflowing line keeps the sum at the top, whatever follows";
  // Neither line overflows alone, since each term is capped at 2^127. It is their sum, 2^128, that
  // no longer fits in 128 bits.
  lines[3] = Line(1, 400'000'000, 1, 118);
  lines[4] = Line(1, 400'000'000, 1, 118);
  EXPECT_EQ(shop::CalculateTargetTotalValueInKelmoLevel1Count(20, lines, shop::FullDrawDuration, 1500),
            UInt128::MaxValue())
      << "two terms of 2^127 overflow the sum";

  // Zero gives one, and an exact power stays as it is. Above 2^127 the next power would need a
  // 129th bit, so the result goes down to 2^127 instead of up.
  const std::pair<UInt128, UInt128> powers[] = {{UInt128(), UInt128(1)},
                                                {UInt128(1), UInt128(1)},
                                                {UInt128(3), UInt128(4)},
                                                {UInt128(4), UInt128(4)},
                                                {(UInt128::One() << 127) + UInt128(1), UInt128::One() << 127}};
  for (const auto& [n, power] : powers)
    EXPECT_EQ(shop::NextPowerOfTwo(n), power) << n.ToString();
  // The level equals the number of bits the count needs: none for 0, and 128 for the largest
  // value.
  EXPECT_EQ(shop::GetKelmoLevelFromKelmoLevel1Count(UInt128()), 0);
  EXPECT_EQ(shop::GetKelmoLevelFromKelmoLevel1Count(UInt128::MaxValue()), 128);
}

TEST(LuckyDrawValueTest, RiceIsTheBoardsIncomeOfFourHundredSecondsAndSaturates) {
  // An item of level n earns 2^(n - 1) rice a second, so each level-5 item gives 16.
  save::KelmoSaveData2 board = Board({5, 5, -3});  // a legend earns nothing
  board.kelmoUpgradeCount = std::map<core::QelInt, core::QelInt>{{core::QelInt(3), core::QelInt(3)}};
  board.kelmoGatherRiceUpgradePortionMultiplier = core::QelLong(2);
  // 16 + 16 from the items, (8 - 4) x 3 / 3 x 2 = 8 from the upgrades: 40 a second.
  EXPECT_EQ(shop::DrawRiceValue(nullptr, board, 1), UInt128(40 * 400));
  EXPECT_EQ(shop::DrawRiceValue(nullptr, board, 3), UInt128(40 * 400 * 3));
  // Two items of 2^120 earn 2^121 a second, which still fits. Multiplying by 400 passes 2^128, so
  // the result must stop at the maximum.
  EXPECT_EQ(shop::DrawRiceValue(nullptr, Board({121, 121}), 1), UInt128::MaxValue());
  save::KelmoSaveData2 unmigrated;  // a record whose lists are all absent
  EXPECT_EQ(shop::DrawRiceValue(nullptr, unmigrated, 1), UInt128());
}

TEST(LuckyDrawPresetTest, AllWeightsZeroFillTheMachineWithHalvingRice) {
  // With no weight on any kind there is nothing to choose between, yet the machine must still be
  // filled; rice takes every place.
  const DistributionTables tables(0, 0, 0, 0, 0);
  const auto presets = shop::GetDrawBallPresetList(nullptr, Board({5, 5}), false);
  ASSERT_EQ(presets.size(), 40u);
  // Two level-5 items earn 32 a second, which makes 12,800 rice in 400 s.
  const UInt128 rice(32 * 400);
  for (size_t i = 0; i < presets.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(presets[i].RewardType, DrawBallRewardType::Rice);
    // Each ball holds half the one before, rounded down: 12,800, 6,400, 3,200 and so on. The
    // fourteenth ball reaches 1, and from the fifteenth on the shift gives 0, which is raised to
    // 1.
    const UInt128 expected = std::max(rice >> static_cast<int>(i), UInt128(1));
    EXPECT_EQ(presets[i].Arg3.ToUInt128(), expected);
    EXPECT_EQ(presets[i].IsSpecial(), i < 2);
  }

  const auto empty = shop::GetDrawBallPresetList(nullptr, Board({}), false);
  ASSERT_EQ(empty.size(), 40u);
  for (const DrawBallPreset& p : empty) {
    EXPECT_EQ(p.Arg3.ToUInt128(), UInt128(1)) << "an empty board's rice balls are worth one";
    EXPECT_FALSE(p.IsSpecial()) << "a rice ball of one is never special";
  }
}

TEST(LuckyDrawPresetTest, EverySeedFillsFortyBallsInKindOrderWithTheirRules) {
  // The gem range starts at 0 so that a draw of nothing can come up and its correction to 1 is
  // exercised.
  const DistributionTables tables(1.0f, 0.8f, 0.9f, 0.5f, 0.5f, 0, 10);
  save::KelmoSaveData2 board = Board({4});
  board.coreList->at(0) = Line(4, 5'000'000, 2, 1);  // 40 batches of 2: 80, rounded up to 128: level 8
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    // The generator is global, so it is seeded right before each fill; otherwise the result would
    // depend on the numbers drawn earlier.
    core::GlobalRandom::Seed(seed);
    // Even seeds fill the machine with the last argument true, odd seeds with false. The ticket
    // check below relies on the same parity.
    const auto presets = shop::GetDrawBallPresetList(nullptr, board, seed % 2 == 0);
    ASSERT_EQ(presets.size(), 40u);
    EXPECT_TRUE(std::ranges::is_sorted(presets, {}, Rank)) << "rice, gem, item, ticket, refill";
    // Counts the item balls met so far, because an item's level and its special mark depend on its
    // place among the items, not in the whole list.
    int item = 0;
    for (const DrawBallPreset& p : presets) {
      switch (p.RewardType) {
        case DrawBallRewardType::Gem: {
          const UInt128 gems = p.Arg3.ToUInt128();
          EXPECT_GE(gems, UInt128(1)) << "a drawn 0 becomes 1";
          // One above the row's maximum of 10 is accepted. Nine is exactly 90% of that maximum and
          // not special, so only 10 and 11 are.
          EXPECT_LE(gems, UInt128(11));
          EXPECT_EQ(p.IsSpecial(), gems > UInt128(9)) << "special above 90% of the row's maximum";
          break;
        }
        case DrawBallRewardType::Kelmo:
          // Levels run 8, 7, 6 and down to 1 at the eighth item, and any further items stay at 1.
          EXPECT_EQ(p.Arg1.ToInt(), std::max(8 - item, 1));  // 128 + 9 idle lines: 137, level 8
          EXPECT_EQ(p.IsSpecial(), item < 2);
          ++item;
          break;
        case DrawBallRewardType::FreeLuckyDrawTicket:
          if (seed % 2 == 0)
            EXPECT_EQ(p.Arg3.ToUInt128(), UInt128(1)) << "the shop's tickets are worth one";
          else
            EXPECT_TRUE(p.Arg3.ToUInt128() == UInt128(1) || p.Arg3.ToUInt128() == UInt128(2));
          EXPECT_FALSE(p.IsSpecial());
          break;
        case DrawBallRewardType::FreeLuckyDrawRefillTicket:
          EXPECT_EQ(p.Arg3.ToUInt128(), UInt128(1));
          break;
        default:
          break;
      }
    }
  }

  // The board and the flag are the same in both fills, so seeding again must repeat the kinds,
  // levels and amounts ball by ball.
  core::GlobalRandom::Seed(99);
  const auto first = shop::GetDrawBallPresetList(nullptr, board, false);
  core::GlobalRandom::Seed(99);
  const auto again = shop::GetDrawBallPresetList(nullptr, board, false);
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].RewardType, again[i].RewardType) << "a seed fills the same machine";
    EXPECT_EQ(first[i].Arg1.ToInt(), again[i].Arg1.ToInt());
    EXPECT_EQ(first[i].Arg3.ToUInt128(), again[i].Arg3.ToUInt128());
  }
}

TEST(LuckyDrawPresetTest, TheRowFollowsTheHighestItemOfTheSavedBoard) {
  core::Data::ResetSharedDataSetForTests();
  core::Data::AssignSharedDataSetConditional();
  // This refers into the current set, so it is read only before the replacement is assigned below.
  const auto& rows = *core::Data::DataSet->LuckyDrawRewardTypeDistributionData;
  ASSERT_EQ(rows.size(), 121u) << "one row for every item level";
  for (size_t i = 0; i < rows.size(); ++i) {
    // Levels count from one while positions count from zero, so level 12 sits at position 11.
    EXPECT_EQ(rows[i].level.ToInt(), static_cast<int>(i) + 1);
    EXPECT_LE(rows[i].gemRewardMin.ToUInt128(), rows[i].gemRewardMax.ToUInt128());
  }

  // Rows of the test's making whose gem range is the row's position: a gem's amount tells the row.
  auto tables = std::make_shared<core::DataSet>(*core::Data::DataSet);
  for (size_t i = 0; i < tables->LuckyDrawRewardTypeDistributionData->size(); ++i) {
    auto& row = (*tables->LuckyDrawRewardTypeDistributionData)[i];
    row.rice = row.kelmo = row.ticket = row.refillTicket = core::QelFloat(0.0f);
    // Gems alone carry a weight, so there is a gem ball to find on each board.
    row.gem = core::QelFloat(100.0f);
    // An equal minimum and maximum remove the chance from the amount: position 11 gives 1011.
    row.gemRewardMin = row.gemRewardMax = core::QelUInt128(UInt128(1000 + i));
  }
  core::Data::AssignDataSet(tables);
  // The highest level picks the row wherever it stands in the list: 12 among 3, 12 and 7 gives
  // position 11. An empty board and one with only a negative level use the first row, and level
  // 128 uses the last, which is for 121.
  const std::pair<std::vector<int>, uint64_t> boards[] = {{{}, 1000},         {{-5}, 1000},  {{1}, 1000},
                                                          {{3, 12, 7}, 1011}, {{121}, 1120}, {{128}, 1120}};
  for (const auto& [levels, gems] : boards) {
    const auto presets = shop::GetDrawBallPresetList(nullptr, Board(levels), false);
    const auto gem = std::ranges::find(presets, DrawBallRewardType::Gem, &DrawBallPreset::RewardType);
    // The iterator is dereferenced next, so a missing gem ball has to stop the test here.
    ASSERT_NE(gem, presets.end());
    EXPECT_TRUE(gem->Arg3.ToUInt128() == UInt128(gems) || gem->Arg3.ToUInt128() == UInt128(gems + 1))
        << "levels " << levels.size() << " gave " << gem->Arg3.ToUInt128().ToString();
  }
  // The tables were replaced without the guard class here, so the test clears them itself.
  core::Data::ResetSharedDataSetForTests();
}

TEST(LuckyDrawCommitTest, EachKindLandsOnItsPlateOrCounter) {
  save::KelmoSaveData2 copy;
  copy.freeLuckyDrawGemMultiplier = core::QelLong(4);
  // Both counters start above zero, so the final 4 and 2 show that a prize is added to them and
  // does not overwrite them.
  copy.freeLuckyDrawTicket = core::QelLong(2);
  copy.freeLuckyDrawRefillTicket = core::QelLong(1);
  // An item carries its level in the first argument; the other kinds carry their amount in the
  // third.
  auto prize = [](DrawBallRewardType type, int arg1, uint64_t arg3) {
    return DrawBallPreset{core::QelInt(arg1), core::QelInt(0), core::QelUInt128(UInt128(arg3)), type};
  };
  shop::CommitReward(copy, prize(DrawBallRewardType::Kelmo, 17, 0));
  shop::CommitReward(copy, prize(DrawBallRewardType::Rice, 0, 5000));
  shop::CommitReward(copy, prize(DrawBallRewardType::Gem, 0, 7));
  shop::CommitReward(copy, prize(DrawBallRewardType::FreeLuckyDrawTicket, 0, 2));
  shop::CommitReward(copy, prize(DrawBallRewardType::FreeLuckyDrawRefillTicket, 0, 1));
  // A value that is no known kind must change nothing: the item list still has one entry
  // afterwards, and the tickets stay at 4 and 2.
  shop::CommitReward(copy, prize(static_cast<DrawBallRewardType>(9), 3, 3));

  // The record starts without these lists, so the commits have to create them. Stopping here keeps
  // the checks below from reading an absent list.
  ASSERT_TRUE(copy.platedKelmoLevelList && copy.platedRiceQelUInt128List && copy.platedGemQelUInt128List);
  EXPECT_EQ(copy.platedKelmoLevelList->size(), 1u);
  EXPECT_EQ(copy.platedKelmoLevelList->front().ToInt(), 17);
  EXPECT_EQ(copy.platedRiceQelUInt128List->front().ToUInt128(), UInt128(5000));
  EXPECT_EQ(copy.platedGemQelUInt128List->front().ToUInt128(), UInt128(28)) << "the gem multiplier of 4";
  EXPECT_EQ(copy.freeLuckyDrawTicket.ToLong(), 4);
  EXPECT_EQ(copy.freeLuckyDrawRefillTicket.ToLong(), 2);
}

TEST(LuckyDrawMessageTest, TheResultTextNamesThePrizeAndTheGemMultiplier) {
  // The expected message is registered first, because the unknown kind at the end of this test
  // logs it.
  kelmo::test::ExpectLog(QStringLiteral("Unknown drawball reward type"));
  core::Data::AssignSharedDataSetConditional();
  const DrawBallPreset gem{core::QelInt(0), core::QelInt(0), core::QelUInt128(UInt128(7)), DrawBallRewardType::Gem};
  // The dialog shows 7 and x4 apart, while CommitReward stores the product, 28. A multiplier of 1
  // adds no suffix.
  const auto times4 = shop::GetDrawBallRewardMessageAndOffset(gem, 4);
  EXPECT_TRUE(times4.message.contains(QStringLiteral("7"))) << times4.message.toStdString();
  EXPECT_TRUE(times4.message.contains(QStringLiteral("x4"))) << "the amount before the multiplier, and the multiplier";
  EXPECT_FALSE(times4.message.contains(QStringLiteral("28")));
  EXPECT_FALSE(shop::GetDrawBallRewardMessageAndOffset(gem, 1).message.contains(QStringLiteral("x1")));
  const DrawBallPreset item{core::QelInt(5), core::QelInt(1), core::QelUInt128(UInt128()), DrawBallRewardType::Kelmo};
  EXPECT_EQ(shop::GetDrawBallRewardMessageAndOffset(item, 1).popupImageTopOffset, 50);
  // An unknown kind gives an empty text and no offset instead of borrowing another prize's.
  const auto unknown = shop::GetDrawBallRewardMessageAndOffset(
      DrawBallPreset{core::QelInt(0), core::QelInt(0), core::QelUInt128(UInt128(1)),
                     static_cast<DrawBallRewardType>(7)},
      1);
  EXPECT_TRUE(unknown.message.isEmpty());
  EXPECT_EQ(unknown.popupImageTopOffset, 0);
}

TEST(LuckyDrawTicketTest, DailyCoinsGrowWithFullyUpgradedLines) {
  // The pairs stand on both sides of each step: 24 and 25, 34 and 35, 51 and 52. The 200 shows
  // that the reward stays at 6 past the last step.
  const std::pair<int, int> cases[] = {{0, 3}, {24, 3}, {25, 4}, {34, 4}, {35, 5}, {51, 5}, {52, 6}, {200, 6}};
  for (const auto& [count, coins] : cases)
    EXPECT_EQ(shop::FreeLuckyDrawTicketReward(count), coins) << count;
}

}  // namespace
