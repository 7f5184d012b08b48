// The daily gifts in the real game, on a trusted clock of the test's own: the first day is taken and
// the second counts down to UTC midnight; without the clock the error page shows; a day kept in a stash
// slot is used later; and a clock that turns invalid under an open dialog grants and counts nothing.
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <QQuickItem>
#include <QRegularExpression>
#include <QThread>

#include "board/features/IPlatedReward.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "platform/time/NetworkTime.h"
#include "shop/daily/DailyRewardButton.h"
#include "shop/daily/DailyRewardPopup.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::PreparedSave;
using shop::EntryState;

// Two minutes before midnight: the countdown to the second day is short and exact.
const QStringList kLateEvening{"--clock", "2030-05-01T23:58:00Z"};
// No time source answers.
const QStringList kOffline{"--source", "0=short", "--source", "4=short", "--source", "5=short", "--source", "6=short"};
// Every time source answers after 1.2 s of wall time, so that a query stays running while a player taps.
const QStringList kSlowClock{"--source", "0=slow:1200", "--source", "4=slow:1200",
                             "--source", "5=slow:1200", "--source", "6=slow:1200"};

// The prepared save of a player who owns `stashSlots` empty stash slots.
PreparedSave WithStash(int stashSlots) {
  PreparedSave save;
  save.Items(3, 1);
  // With 0 slots the field keeps the record's default and is not set to an empty list.
  if (stashSlots > 0) save.record.stashedRewardJsonList = std::vector<core::QelString>(stashSlots, core::QelString(""));
  return save;
}

// Base of the journeys below: each derived class picks a save and the time service options, and
// the test then drives the game by taps and frames. The lookup helpers fetch their object anew on
// each call and throw when it is missing, since ASSERT_ macros work only in functions returning
// void; GoogleTest reports the exception as a failure.
class DailyJourney : public kelmo::test::JourneyTest {
 protected:
  DailyJourney(const PreparedSave& save, const QStringList& services) : JourneyTest(save, JourneyOptions(), services) {}

  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  // The clock and the popup are found through properties of the board's hub, so the board must
  // have been reached first.
  platform::NetworkTime& Clock() {
    auto* clock = qobject_cast<platform::NetworkTime*>(Hub().property("networkTime").value<QObject*>());
    if (!clock) throw std::runtime_error("no trusted clock on the board");
    return *clock;
  }
  shop::DailyRewardPopup& Popup() {
    auto* popup = qobject_cast<shop::DailyRewardPopup*>(Hub().property("dailyRewardPopup").value<QObject*>());
    if (!popup) throw std::runtime_error("no daily-reward popup on the board");
    return *popup;
  }
  // The named item is only the visual part; its "button" property holds the object with the state
  // and the reward text.
  shop::DailyRewardButton& Cell(const QString& name) {
    QQuickItem* item = driver.Find(name);
    auto* button = item ? qobject_cast<shop::DailyRewardButton*>(item->property("button").value<QObject*>()) : nullptr;
    if (!button) throw std::runtime_error("no cell " + name.toStdString());
    return *button;
  }
  // Frames at the pace of the wall clock, as a phone draws them, until `done`.
  void WaitAtWallPace(const std::function<bool()>& done, const char* what) {
    // Up to 1800 frames with 16 ms of sleep each, so it gives up after at least 28.8 s. The
    // condition is tested before each frame, so one that already holds costs none. The sleep
    // matters because time answers take wall time, which stepping frames alone would not let pass.
    for (int frame = 0; frame < 60 * 30; ++frame) {
      if (done()) return;
      driver.Frame();
      QThread::msleep(16);
    }
    throw std::runtime_error(std::string("timed out waiting for ") + what);
  }
  // The board comes first because Clock() looks the clock up on its hub. The caller names the
  // state it expects to settle; waiting for the wrong one ends in the timeout.
  void ReachBoardAndClock(platform::NetworkTimeQueryState state = platform::NetworkTimeQueryState::NoError) {
    ReachSavedBoard();
    WaitAtWallPace([&] { return Clock().State() == state; }, "the trusted clock");
    driver.Advance(0.5);
  }
  // Needs the board on show with no dialog over the button. A failed assertion here leaves only
  // this helper; the calling test goes on with the failure recorded.
  void OpenCalendar() {
    driver.Tap(QStringLiteral("dailyRewardButton"));
    driver.Advance(0.6);
    ASSERT_TRUE(driver.IsShown(QStringLiteral("dailyRewardPopupBody")));
  }
  bool BadgeShown() { return driver.Find(QStringLiteral("dailyRewardButton"))->property("badgeVisible").toBool(); }
  QString DescText() { return driver.Find(QStringLiteral("dailyRewardDescText"))->property("text").toString(); }
  // Counts the gifts handed out onto the board, which tells a gift that was used from one that was
  // only kept.
  size_t PlatedRewards() { return Hub().GetPlatedRewardList().size(); }
};

class LateEvening : public DailyJourney {
 protected:
  // No stash slot, so tapping a day leads straight to its gift, and a clock that starts two
  // minutes before midnight.
  LateEvening() : DailyJourney(WithStash(0), kLateEvening) {}
};

// Takes day one, then opens the calendar again to see the day stamped and the next one counting
// down, and last taps day two early to show that this grants nothing.
TEST_F(LateEvening, DayOneIsTakenAndDayTwoCountsDownToUtcMidnight) {
  ReachBoardAndClock();
  EXPECT_TRUE(BadgeShown()) << "a gift waits";
  OpenCalendar();
  EXPECT_EQ(Cell("dailyRewardCell0").ButtonState(), EntryState::CanRedeem);
  // Day two is FutureRedeem while day one is untaken; taking day one turns it into WaitRedeem, the
  // state with the countdown.
  EXPECT_EQ(Cell("dailyRewardCell1").ButtonState(), EntryState::FutureRedeem);
  EXPECT_EQ(Cell("dailyRewardCell0").RewardText(), QStringLiteral("10,000 energy"));
  EXPECT_EQ(DescText(), QStringLiteral("Ready to claim!"));
  EXPECT_EQ(driver.Find(QStringLiteral("dailyRewardNavigationText"))->property("text").toString(),
            QStringLiteral("Day 1 – Day 7"));

  // Without a stash slot the cell goes straight to the gift's dialog.
  driver.Tap(QStringLiteral("dailyRewardCell0"));
  driver.Advance(0.5);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialogBody")));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.6);
  // The index counts the days taken: 0 before the first gift, 1 after it.
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 1);
  ASSERT_EQ(PlatedRewards(), 1u);
  EXPECT_EQ(Hub().GetPlatedRewardList()[0]->Amount(), core::UInt128(10'000));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dailyRewardPopupBody"))) << "taking a gift closes the calendar";
  // The badge is not expected to go out at once, so more than a second passes before it is read.
  driver.Advance(1.1);
  EXPECT_FALSE(BadgeShown()) << "the badge waits for the next day";

  OpenCalendar();
  EXPECT_EQ(Cell("dailyRewardCell0").ButtonState(), EntryState::AlreadyRedeemed);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dailyRewardCellStamp")));
  EXPECT_EQ(Cell("dailyRewardCell1").ButtonState(), EntryState::WaitRedeem);
  // The hours are fixed at 00 in the pattern, so a countdown to midnight of another time zone
  // would not match. The groups capture minutes and seconds.
  const QRegularExpression countdown(QStringLiteral("Next gift in 00:(\\d\\d):(\\d\\d)"));
  const auto first = countdown.match(DescText());
  ASSERT_TRUE(first.hasMatch()) << DescText().toStdString();
  // Minutes and seconds as one number: "00:01:52" gives 112.
  const int firstSec = first.captured(1).toInt() * 60 + first.captured(2).toInt();
  // The clock started at 23:58:00, so no more than 120 s can be left; the lower bound allows 20 s
  // for the steps taken up to here.
  EXPECT_LE(firstSec, 120);
  EXPECT_GE(firstSec, 100);
  driver.Advance(5);
  const auto later = countdown.match(DescText());
  ASSERT_TRUE(later.hasMatch());
  // The text shows whole seconds, so the difference may be off by one.
  EXPECT_NEAR(later.captured(1).toInt() * 60 + later.captured(2).toInt(), firstSec - 5, 1);

  // Day two waits: its dialog only tells what comes.
  driver.Tap(QStringLiteral("dailyRewardCell1"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("[Coming soon]")));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  // Still 1: confirming the early dialog neither took day two nor counted it.
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 1);
}

class Offline : public DailyJourney {
 protected:
  // The unusable replies are logged as problems, so the message is announced before the test body
  // waits for the clock.
  Offline() : DailyJourney(WithStash(0), kOffline) { kelmo::test::ExpectLog(QStringLiteral("Replied NTP packet")); }
};

TEST_F(Offline, TheErrorPageShowsAndNothingCanBeTaken) {
  // Here the query is meant to fail; waiting for the default state would run into the timeout.
  ReachBoardAndClock(platform::NetworkTimeQueryState::Error);
  OpenCalendar();
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dailyRewardNetworkErrorGroup")));
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dailyRewardRetryButton")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dailyRewardNormalGroup")));
  // The cells are hidden along with the normal page, so no day can be tapped without a valid time.
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dailyRewardCell0")));
  EXPECT_FALSE(BadgeShown());
}

class StashOwner : public DailyJourney {
 protected:
  // One owned slot is what makes tapping a day offer a choice between keeping and using it.
  StashOwner() : DailyJourney(WithStash(1), {}) {}
};

// Follows one gift through its slot: kept, used, shown as used, cleared. The calendar's index
// moves only at the first of these steps.
TEST_F(StashOwner, ADayKeptInTheStashIsUsedLaterWithoutTouchingTheCalendar) {
  ReachBoardAndClock();
  OpenCalendar();
  driver.Tap(QStringLiteral("dailyRewardCell0"));
  driver.Advance(0.5);
  // Keep it or use it: keep.
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  // Keeping advances the calendar like taking does, but puts nothing on the board, which the count
  // of 0 below confirms.
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 1) << "keeping takes the day";
  EXPECT_EQ(PlatedRewards(), 0u);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dailyRewardPopupBody"))) << "the calendar stays open";
  EXPECT_EQ(Cell("dailyRewardCell1").ButtonState(), EntryState::WaitRedeem);

  driver.Tap(QStringLiteral("stashTab"));
  driver.Advance(0.3);
  // Asserted, because the rest of the test works on the gift in this slot.
  ASSERT_EQ(Cell("stashCell0").ButtonState(), EntryState::Stashed);
  EXPECT_FALSE(Cell("stashCell1").CellVisible()) << "one slot owned";
  driver.Tap(QStringLiteral("stashCell0"));
  driver.Advance(0.5);
  EXPECT_TRUE(driver.IsTextVisible(QStringLiteral("Day 1 gift")));
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.6);
  ASSERT_EQ(PlatedRewards(), 1u);
  // The same amount as a day one gift taken directly: the stay in the slot does not change it.
  EXPECT_EQ(Hub().GetPlatedRewardList()[0]->Amount(), core::UInt128(10'000));
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 1) << "using a kept gift counts no day";

  // Using the kept gift closed the popup, so the calendar is opened and the tab chosen again.
  OpenCalendar();
  driver.Tap(QStringLiteral("stashTab"));
  driver.Advance(0.3);
  // The used gift goes on occupying its slot until it is cleared.
  EXPECT_EQ(Cell("stashCell0").ButtonState(), EntryState::AlreadyRedeemed);

  // Clearing empties the used slot and keeps the slot.
  driver.Tap(QStringLiteral("stashClearButton"));
  // Clearing asks first; the next tap confirms it in the dialog.
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  EXPECT_EQ(Cell("stashCell0").ButtonState(), EntryState::StashEmptySlot);
  // The list must still exist and hold one entry, so clearing changes the slot's content and not
  // the number of slots owned.
  ASSERT_TRUE(Hub().StashedRewardJsonList());
  EXPECT_EQ(Hub().StashedRewardJsonList()->size(), 1u);
}

class ResumeUnderTheDialog : public DailyJourney {
 protected:
  // The slow sources keep a query running for over a second of wall time, long enough to tap while
  // it is unanswered.
  ResumeUnderTheDialog() : DailyJourney(WithStash(0), kSlowClock) {}
};

// Opens the gift's dialog with a valid time, makes the clock ask again through a pause and resume,
// and confirms before the answer comes. The confirmation must check the clock anew and not rely on
// the state the dialog was opened in.
TEST_F(ResumeUnderTheDialog, AClockAskingAgainGrantsAndCountsNothingAndClosesTheDialog) {
  ReachBoardAndClock();
  OpenCalendar();
  driver.Tap(QStringLiteral("dailyRewardCell0"));
  driver.Advance(0.5);
  ASSERT_TRUE(driver.IsShown(QStringLiteral("dialogBody")));

  // Back from the background with the dialog open: the clock asks again and reads invalid meanwhile.
  engine::Loop& loop = driver.Game().GetLoop();
  // A frame is drawn in each state, so the game goes through the pause as well as the resume, and
  // the resume starts a new query.
  loop.SetApplicationPaused(true);
  driver.Frame();
  loop.SetApplicationPaused(false);
  driver.Frame();
  // Checked on both sides of the tap: if the answer had already come, the gift would rightly be
  // granted and the checks below would prove nothing.
  ASSERT_EQ(Clock().State(), platform::NetworkTimeQueryState::Querying);
  driver.Tap(QStringLiteral("dialogButton1"));
  ASSERT_EQ(Clock().State(), platform::NetworkTimeQueryState::Querying) << "the tap came while it asked";
  driver.Frame();
  // One frame after the tap the dialog is gone, and the calendar behind it shows its querying
  // page.
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialogBody")));
  EXPECT_EQ(PlatedRewards(), 0u);
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 0);
  // The index and the time of the last gift are stored separately; a refusal must leave both at 0,
  // or the day would be lost or wrongly timed.
  EXPECT_EQ(Hub().LastDailyRewardRedeemedTicks().ToLong(), 0);
  EXPECT_TRUE(driver.IsShown(QStringLiteral("dailyRewardQueryingGroup")));

  // Once the clock answers, the day is still there to take.
  WaitAtWallPace([&] { return Clock().State() == platform::NetworkTimeQueryState::NoError; }, "the clock's answer");
  driver.Advance(0.3);
  // The refused attempt cost the player nothing: the same day can be taken again by the usual two
  // taps.
  EXPECT_EQ(Cell("dailyRewardCell0").ButtonState(), EntryState::CanRedeem);
  driver.Tap(QStringLiteral("dailyRewardCell0"));
  driver.Advance(0.5);
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.Advance(0.5);
  EXPECT_EQ(Hub().LastDailyRewardRedeemedIndex().ToLong(), 1);
  // A gift that is granted also records its time, which the refused attempt left at 0.
  EXPECT_GT(Hub().LastDailyRewardRedeemedTicks().ToLong(), 0);
  EXPECT_EQ(PlatedRewards(), 1u);
}

}  // namespace
