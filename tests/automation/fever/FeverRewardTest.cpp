/*
 * Feeds ComputeFeverReward fixed inputs and compares the pay, the returned record, the two line
 * flags and the bonus with figures worked out by hand. Each input is filled by position: the fever
 * just played, the event ratio, the stored best, then flags for the video, the fast-forward and
 * the costume, where those left out keep their defaults. The tests share no state, so a row can be
 * added or removed without touching the others. Pay and record are checked apart because an event
 * multiplies the first and not the second.
 */
#include <gtest/gtest.h>

#include "automation/fever/FeverReward.h"

namespace {

using automation::ComputeFeverReward;
using automation::FeverRecord;
using automation::FeverRewardInput;
using core::UInt128;

// The stored best for most rows with a record: 9'000 lies below it, 45'000 above, and 27'000
// passes it only with a fifth added.
constexpr uint64_t kBest = 30'000;
// Shows saturation: doubling this with wrapping arithmetic would give kMax - 1, so a result equal
// to kMax means the sum was clamped.
const UInt128 kMax = UInt128::MaxValue();

// The ten default touches match most played fevers in the tables, so that only the income decides
// those rows. Record(0, 0) stands for a stored record with nothing in it, which is not the same
// input as std::nullopt.
FeverRecord Record(UInt128 income, uint64_t touches = 10, uint64_t automatic = 0) {
  return {income, UInt128(touches), UInt128(automatic)};
}

TEST(FeverReward, PaysTheFeverAgainAndKeepsTheBest) {
  struct Case {
    const char* what;
    FeverRewardInput input;
    UInt128 pays;
    UInt128 bestAfter;
    bool recordLine;
    bool guaranteeLine;
  };
  // In the fast-forward row with ratio 2 the pay is 3 * 30'000 = 90'000, while the best stays
  // 30'000. Its income only equals the record, and a tie raises no record line. No row expects
  // both lines at once.
  const Case cases[] = {
      {"a first fever sets the record", {{30'000, 10, 0}, 1, Record(0, 0)}, 30'000, 30'000, true, false},
      {"an event doubles the dialog, not the record", {{30'000, 10, 0}, 2, Record(0, 0)}, 60'000, 30'000, true, false},
      {"a ratio below 1 counts as 1", {{30'000, 10, 0}, 0, Record(0, 0)}, 30'000, 30'000, true, false},
      {"a weaker fever pays what it earned", {{9'000, 3, 0}, 1, Record(kBest)}, 9'000, kBest, false, false},
      {"a video with no taps pays the best", {{0, 0, 0}, 1, Record(kBest), true}, kBest, kBest, false, true},
      {"the guarantee follows the event", {{0, 0, 0}, 3, Record(kBest), true}, 3 * kBest, kBest, false, true},
      {"a video fever beating the record pays itself",
       {{45'000, 15, 0}, 1, Record(kBest), true},
       45'000,
       45'000,
       true,
       false},
      {"a fast-forward pays the record twice",
       {{kBest, 10, 0}, 1, Record(kBest), true, true},
       2 * kBest,
       kBest,
       false,
       false},
      {"a fast-forward in an event pays R + 1 times",
       {{kBest, 10, 0}, 2, Record(kBest), true, true},
       3 * kBest,
       kBest,
       false,
       false},
      {"no record: nothing to beat or guarantee", {{5'000, 2, 0}, 1, std::nullopt, true}, 5'000, 0, false, false},
      {"the event saturates", {{kMax, 10, 0}, 2, Record(0)}, kMax, kMax, true, false},
      {"the guarantee saturates", {{0, 0, 0}, 5, Record(kMax), true}, kMax, kMax, false, true},
      {"the fast-forward saturates", {{kMax, 10, 0}, 1, Record(kMax), false, true}, kMax, kMax, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const automation::FeverReward reward = ComputeFeverReward(c.input);
    EXPECT_EQ(reward.eventFeverRiceIncome, c.pays);
    // A result without a record compares as zero, which lets the std::nullopt row share this
    // table.
    EXPECT_EQ(reward.record ? reward.record->feverRiceIncome : UInt128(0u), c.bestAfter);
    EXPECT_EQ(reward.newRecordLine, c.recordLine);
    EXPECT_EQ(reward.guaranteeLine, c.guaranteeLine);
  }
}

TEST(FeverReward, TouchRecordsKeepTheLargerCountEach) {
  // The three figures are compared one by one: income 1'000 loses to 30'000, 40 touches beat 25,
  // and 12 automatic touches lose to 30. The record can therefore mix numbers from different
  // fevers.
  FeverRewardInput input{{1'000, 40, 12}, 1, Record(kBest, 25, 30)};
  const automation::FeverReward reward = ComputeFeverReward(input);
  ASSERT_TRUE(reward.record);
  EXPECT_EQ(reward.record->feverRiceIncome, UInt128(kBest)) << "a weaker income keeps the best";
  EXPECT_EQ(reward.record->feverTouchCount, UInt128(40u));
  EXPECT_EQ(reward.record->feverAutomaticTouchCount, UInt128(30u));
}

// The first-anniversary costume adds a fifth of the pay (and of the income, which the record sees);
// a fast-forward, which had no taps, gets no bonus.
TEST(FeverReward, TheFirstAnniversaryBonusAddsAFifthToAPlayedFever) {
  struct Case {
    const char* what;
    FeverRewardInput input;
    UInt128 pays;
    // Empty means that no bonus was given at all, which the comparison keeps apart from a bonus of
    // zero.
    std::optional<UInt128> bonus;
    UInt128 bestAfter;
  };
  // With ratio 2 the pay is 60'000 plus a fifth, 12'000, making 72'000; the record takes 30'000
  // plus 6'000, making 36'000. In the saturating row the bonus is still reported as kMax / 5
  // although the total cannot grow.
  const Case cases[] = {
      {"a played fever", {{30'000, 10, 0}, 1, Record(0, 0), false, false, true}, 36'000, UInt128(6'000u), 36'000},
      {"in an event the fifth is of the event's pay",
       {{30'000, 10, 0}, 2, Record(0, 0), false, false, true},
       72'000,
       UInt128(12'000u),
       36'000},
      {"the bonus can beat a record the fever alone would not",
       {{27'000, 10, 0}, 1, Record(kBest), false, false, true},
       32'400,
       UInt128(5'400u),
       32'400},
      {"a fast-forward has none", {{kBest, 10, 0}, 1, Record(kBest), true, true, true}, 2 * kBest, std::nullopt, kBest},
      {"without the costume none",
       {{30'000, 10, 0}, 1, Record(0, 0), false, false, false},
       30'000,
       std::nullopt,
       30'000},
      {"it saturates", {{kMax, 10, 0}, 1, Record(0), false, false, true}, kMax, kMax / 5, kMax},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const automation::FeverReward reward = ComputeFeverReward(c.input);
    EXPECT_EQ(reward.eventFeverRiceIncome, c.pays);
    EXPECT_EQ(reward.firstAnniversaryBonus, c.bonus);
    ASSERT_TRUE(reward.record);
    EXPECT_EQ(reward.record->feverRiceIncome, c.bestAfter);
  }
}

}  // namespace
