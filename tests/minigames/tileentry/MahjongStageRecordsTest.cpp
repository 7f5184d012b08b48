// What the stage buttons show, the best times, the group records with their totals, and paging.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/LocalizedTextUtil.h"
#include "minigames/tileentry/MahjongStageRecords.h"

namespace {

using minigames::MahjongStageButtonState;
using State = minigames::MahjongStageButtonState;

std::vector<core::QelFloat> Times(const std::vector<float>& seconds) {
  return {seconds.begin(), seconds.end()};
}

std::vector<core::QelFloat> Uniform(int count, float seconds) {
  return std::vector<core::QelFloat>(static_cast<size_t>(count), core::QelFloat(seconds));
}

// Builds the expected text from the same localized template with plain numbers, so a mismatch
// points to the minutes, the seconds or the wording around them.
std::string Total(double minutes, double seconds) {
  return core::LocalizedTextUtil::Localized("\\{0:f0}분 {1:f0}초", {minutes, seconds});
}

TEST(MahjongStageButtonLook, TheStateFollowsTheLastClearedStageAndThePurchase) {
  struct Case {
    int stage, lastCleared;
    bool purchased;
    State state;
    const char* cost;
    const char* record;
  };
  // The stage after the last cleared one is the only one a purchase affects: with 5 cleared, stage
  // 6 turns from locked to unlocked, while stage 7 stays disabled even with the purchase. Cleared
  // stages also read "--:--" here because the look is worked out without the best times.
  const Case cases[] = {
      {1, 0, false, State::LockedShouldPurchase, "1", ""},
      {2, 0, false, State::Disabled, "", ""},
      {1, 0, true, State::UnlockedNotCleared, "", "--:--"},
      {3, 5, false, State::UnlockedNotCleared, "", "--:--"},
      {6, 5, false, State::LockedShouldPurchase, "1", ""},
      {6, 5, true, State::UnlockedNotCleared, "", "--:--"},
      {7, 5, true, State::Disabled, "", ""},
      {200, 200, false, State::UnlockedNotCleared, "", "--:--"},
  };
  for (const Case& c : cases) {
    const auto look = minigames::StageButtonLook(c.stage, c.lastCleared, c.purchased);
    // Stages 1 and 6 each appear in two rows, so the trace alone does not tell which row failed;
    // the compared state does.
    SCOPED_TRACE(c.stage);
    EXPECT_TRUE(look.shown);
    EXPECT_EQ(look.state, c.state);
    EXPECT_EQ(look.costText, c.cost);
    EXPECT_EQ(look.recordText, c.record);
  }
  EXPECT_EQ(minigames::StageButtonLook(7, 5, true).stageText, "007");
  EXPECT_FALSE(minigames::StageButtonLook(201, 200, false).shown) << "a page past the last stage hides the rest";
}

TEST(MahjongStageButtonLook, ABestTimeShowsMinutesAndSecondsOfTheClock) {
  EXPECT_EQ(minigames::ClearedRecordText(75.4f), "01:15");
  // Rounding gives 60.000 s, which carries into the minute. Cutting the fraction off first would
  // show "00:59".
  EXPECT_EQ(minigames::ClearedRecordText(59.9996f), "01:00") << "rounded to the millisecond first";
  EXPECT_EQ(minigames::ClearedRecordText(0.0004f), std::nullopt) << "below a millisecond is no record";
  EXPECT_EQ(minigames::ClearedRecordText(0), std::nullopt);
}

TEST(MahjongStageRecords, GroupLinesAppearOnceTheirLastStageIsClearedInGroupOrder) {
  std::vector<core::QelFloat> times = Uniform(200, 0);
  for (int stage = 1; stage <= 100; ++stage)
    times[stage - 1] = core::QelFloat(10.0f);

  // Stages 40 to 100 already have times here, yet no line shows: the last cleared stage opens a
  // group, not the entries in the list. The result still has one slot for each of the six groups.
  const std::vector<std::string> at39 = minigames::StageClearTimeRecordTexts(39, times);
  ASSERT_EQ(at39.size(), 6u);
  for (const std::string& line : at39)
    EXPECT_EQ(line, "");

  // Clearing a group's last stage is enough, so 100 opens the third group. Forty stages of 10 s
  // make 400 s, or 6:40, and thirty make 300 s, or 5:00.
  const std::vector<std::string> at100 = minigames::StageClearTimeRecordTexts(100, times);
  EXPECT_EQ(at100[0], "001-040\n" + Total(6, 40));
  EXPECT_EQ(at100[1], "041-070\n" + Total(5, 0));
  EXPECT_EQ(at100[2], "071-100\n" + Total(5, 0));
  for (size_t i = 3; i < 6; ++i)
    EXPECT_EQ(at100[i], "");
}

TEST(MahjongStageRecords, AGroupTotalOfAnHourOrMoreKeepsItsHourAsMinutes) {
  // Forty stages that sum to 3725 s: 62 minutes and 5 seconds, not 2 minutes and 5 seconds.
  std::vector<core::QelFloat> times = Uniform(40, 90.0f);
  // Thirty-nine stages of 90 s make 3510 s, so the last entry is 215 s.
  times[39] = core::QelFloat(3725.0f - 39 * 90.0f);
  EXPECT_EQ(minigames::GetStageClearTimeRecordText(40, times, 1, 40), "001-040\n" + Total(62, 5));
  // A stage without a time counts as 0.
  times[0] = core::QelFloat(0.0f);
  // Dropping the first 90 s leaves 3635 s, which is 60 minutes and 35 seconds.
  EXPECT_EQ(minigames::GetStageClearTimeRecordText(40, times, 1, 40), "001-040\n" + Total(60, 35));
}

TEST(MahjongStageRecords, ASubListTakesTheGroupsEntriesOrWhatTheListHas) {
  const std::vector<core::QelFloat> times = Times({1, 2, 3, 4, 5});
  // Bounds are stage numbers counted from 1 with both ends included, so 2 to 4 takes indices 1 to
  // 3.
  EXPECT_EQ(minigames::GetSubClearTimeList(times, 2, 4), Times({2, 3, 4}));
  EXPECT_EQ(minigames::GetSubClearTimeList(times, 4, 40), Times({4, 5}));
  // A first stage beyond the end of the list must give an empty list, not a read past it.
  EXPECT_TRUE(minigames::GetSubClearTimeList(times, 41, 70).empty());
}

TEST(MahjongStagePaging, TheLastPageHoldsTheNextStageAndTurnsOnlyTowardsIt) {
  struct Case {
    int lastCleared, offset;
  };
  // The offset is that of the page holding lastCleared + 1: 19 leads to stage 20 at offset 0, and
  // 20 leads to stage 21 at offset 20. After 200 there is no stage 201, so the offset stays at
  // 180.
  for (const Case c : {Case{0, 0}, Case{19, 0}, Case{20, 20}, Case{39, 20}, Case{199, 180}, Case{200, 180}}) {
    SCOPED_TRACE(c.lastCleared);
    EXPECT_EQ(minigames::LastPageStageOffset(c.lastCleared, 20), c.offset);
  }
  EXPECT_TRUE(minigames::CanGoToNextPage(20, 0, 20)) << "stage 21 is next";
  EXPECT_FALSE(minigames::CanGoToNextPage(19, 0, 20)) << "stage 21 is not reachable yet";
  EXPECT_FALSE(minigames::CanGoToNextPage(200, 180, 20)) << "no page after the last";
  // The offset counts the stages before the page, so the label starts at offset + 1.
  EXPECT_EQ(minigames::StageNavigationText(0, 20), "001 ~ 020");
  EXPECT_EQ(minigames::StageNavigationText(180, 20), "181 ~ 200");
}

}  // namespace
