// The background-time compensator on a clock the test sets: spans of ads and of pauses, the clock's
// later answers and failures, the time since the last save, and the order of the replay.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "automation/away/BackgroundTimeCompensator.h"
#include "board/hub/KelmoSpawner.h"
#include "board/hub/KelmoSpawnerBase.h"
#include "engine/Time.h"
#include "support/LogCapture.h"

namespace automation {
namespace {

using State = platform::NetworkTimeQueryState;
using kelmo::test::ExpectLog;

// Amounts are microseconds, except under "shop", where they are whole seconds. The defaulted
// equality lets whole lists be compared, so a missing, repeated or reordered call fails a test
// just as a wrong amount does.
struct Call {
  std::string timer;
  int64_t amount;
  bool operator==(const Call&) const = default;
};

// A board that writes down every timer the replay moves, in order.
class ReplayHub : public board::KelmoSpawnerBase {
 public:
  void UpdateAllGatherRefillUsec(int64_t usec) override { calls.push_back({"lines", usec}); }
  void UpdateLootBoxCooltimeUsec(int64_t usec) override { calls.push_back({"boxes", usec}); }
  void UpdateLootBox2CooltimeUsec(int64_t usec) override { calls.push_back({"boxes2", usec}); }
  void UpdateShopProductCooltimeTick(int sec) override { calls.push_back({"shop", sec}); }
  void UpdateAutoMergerCooltimeUsec(int64_t usec) override { calls.push_back({"machines", usec}); }
  void UpdateQuizCooltime(int64_t usec) override { calls.push_back({"quiz", usec}); }
  std::vector<Call> calls;
};

// The compensator reading a clock the test sets instead of the scene's.
class TestCompensator : public BackgroundTimeCompensator {
 public:
  State state = State::NoError;
  core::DateTime now = *core::DateTime::FromCivil(2031, 3, 1, 9, 0, 0);
  int sequence = 1;

  // A second is 10,000,000 ticks here, so Pass(30) moves the clock by 300,000,000. Only the
  // clock's reading changes: the compensator is not notified, and no engine frame runs.
  void Pass(double seconds) { now = now + core::TimeSpan{static_cast<int64_t>(seconds * 1e7)}; }
  // The application's own pause event, as the loop delivers it.
  void ApplicationPause(bool paused) { OnApplicationPause(paused); }
  // A new query pass that answers.
  void Answer() {
    // The sequence and the state are both changed before the notification, so a compensator that
    // reads the clock from inside the handler already sees the new pass and a valid estimate.
    ++sequence;
    state = State::NoError;
    OnNetworkTimeStateChange(state);
  }

 protected:
  State ClockState() const override { return state; }
  // In any state but NoError the estimate is MinValue, whatever `now` holds. Tests can therefore
  // let time pass while the clock counts as unanswered.
  core::DateTime ClockEstimate() const override { return state == State::NoError ? now : core::DateTime::MinValue(); }
  int ClockRequestSequence() const override { return sequence; }
};

// The replay of one span, in the board's order.
std::vector<Call> Replayed(int64_t usec) {
  // The shop's share is an integer division that drops the fraction: 1'500'000 gives 1, while the
  // other five entries keep the full 1'500'000.
  return {{"lines", usec},    {"boxes", usec}, {"boxes2", usec}, {"shop", usec / 1'000'000},
          {"machines", usec}, {"quiz", usec}};
}

// The time scale and the published board are static state shared by all tests in the process, so
// both are set on the way in and put back on the way out.
class Compensator : public ::testing::Test {
 protected:
  Compensator() {
    engine::Time::Reset();
    board::KelmoSpawner::Instance = &hub;
    // The names matter only to the log texts, which identify a backgrounder by its object name.
    ad.setObjectName("rewardedAd");
    board.setObjectName("kelmoSpawner");
  }
  ~Compensator() override {
    // Cleared here because `hub` is a member and is destroyed right after this body; the static
    // pointer would otherwise outlive it.
    board::KelmoSpawner::Instance = nullptr;
    engine::Time::Reset();
  }
  ReplayHub hub;
  TestCompensator compensator;
  QObject ad, board;
};

TEST_F(Compensator, AnAdOverTheRunningGameStopsTimeAndReplaysItsSpanAtOnce) {
  compensator.BeginBackgroundState(&ad);
  EXPECT_TRUE(compensator.InBackground());
  EXPECT_EQ(engine::Time::timeScale, 0);
  compensator.Pass(30);
  EXPECT_TRUE(hub.calls.empty());
  // No application pause lay inside this span, so the estimate kept running and the end can be
  // measured at once: 30 s, or 30'000'000 usec, with 30 for the shop.
  compensator.EndBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(hub.calls, Replayed(30'000'000));
  EXPECT_FALSE(compensator.PendingBackgroundTimeCompensation());
}

TEST_F(Compensator, APauseWaitsForTheClocksNextAnswerAndReplaysUpToIt) {
  compensator.BeginBackgroundState(&board);
  compensator.ApplicationPause(true);
  compensator.Pass(2 * 3600);
  // The application resumes before the backgrounder ends, so when the span closes the compensator
  // already knows that a pause lay inside it and that the present estimate cannot be used.
  compensator.ApplicationPause(false);
  compensator.EndBackgroundState(&board);
  EXPECT_TRUE(hub.calls.empty()) << "the estimate stood still while paused";
  EXPECT_TRUE(compensator.PendingBackgroundTimeCompensation());

  // Neither a running query nor a failure that will be retried may replay the span or drop it;
  // both leave it pending.
  compensator.state = State::Querying;
  compensator.OnNetworkTimeStateChange(compensator.state);
  compensator.state = State::ErrorButWillRetry;
  compensator.OnNetworkTimeStateChange(compensator.state);
  EXPECT_TRUE(hub.calls.empty());
  compensator.Pass(5);
  compensator.Answer();
  // The span runs to the answer, not to the resume: 7,200 s paused plus 5 s of waiting is 7,205 s.
  // In microseconds that is 7'205'000'000, too large for 32 bits, hence the 64-bit factor.
  EXPECT_EQ(hub.calls, Replayed((2 * 3600 + 5) * int64_t{1'000'000}));
  EXPECT_FALSE(compensator.PendingBackgroundTimeCompensation());
  compensator.Answer();
  EXPECT_EQ(hub.calls.size(), 6u) << "one replay a span";
}

TEST_F(Compensator, APauseWhoseQueriesAllFailReplaysNothing) {
  compensator.BeginBackgroundState(&board);
  compensator.ApplicationPause(true);
  compensator.Pass(600);
  compensator.ApplicationPause(false);
  compensator.EndBackgroundState(&board);
  // Error, unlike ErrorButWillRetry, gives the wait up: the pending span is dropped, and the good
  // answer that follows finds nothing left to replay.
  compensator.state = State::Error;
  compensator.OnNetworkTimeStateChange(compensator.state);
  EXPECT_FALSE(compensator.PendingBackgroundTimeCompensation());
  compensator.Answer();
  EXPECT_TRUE(hub.calls.empty());
}

TEST_F(Compensator, ASpanBegunWithoutTheClockIsNotReplayed) {
  // The start of a span is read from the clock when it begins. Here there is none to read, and a
  // clock that is valid again by the end cannot supply it afterwards.
  compensator.state = State::Querying;
  compensator.BeginBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 0) << "time stops all the same";
  compensator.state = State::NoError;
  compensator.Pass(60);
  compensator.EndBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_TRUE(hub.calls.empty());
  EXPECT_FALSE(compensator.PendingBackgroundTimeCompensation());
}

TEST_F(Compensator, TwoBackgroundersMakeOneSpanFromTheFirstToTheLast) {
  compensator.BeginBackgroundState(&ad);
  compensator.Pass(10);
  compensator.BeginBackgroundState(&board);
  compensator.Pass(10);
  // The span stays open while any backgrounder remains, so ending the first one neither restarts
  // time nor replays. The total is 10 + 10 + 10 = 30 s, with the overlap counted once.
  compensator.EndBackgroundState(&ad);
  EXPECT_EQ(engine::Time::timeScale, 0);
  EXPECT_TRUE(hub.calls.empty());
  compensator.Pass(10);
  compensator.EndBackgroundState(&board);
  EXPECT_EQ(hub.calls, Replayed(30'000'000));
}

TEST_F(Compensator, ADuplicateOrAMissingBackgrounderIsLoggedAndChangesNothing) {
  ExpectLog("Duplicated backgrounder added: rewardedAd");
  ExpectLog("Nonexistent backgrounder cannot be removed: kelmoSpawner");
  compensator.BeginBackgroundState(&ad);
  compensator.Pass(5);
  // The second begin by the same object must not move the start or add a second entry: the 5 s
  // before it still count, and a single end is enough to close the span.
  compensator.BeginBackgroundState(&ad);
  compensator.EndBackgroundState(&board);
  EXPECT_TRUE(compensator.InBackground());
  EXPECT_EQ(engine::Time::timeScale, 0);
  compensator.EndBackgroundState(&ad);
  EXPECT_FALSE(compensator.InBackground());
  EXPECT_EQ(hub.calls, Replayed(5'000'000)) << "measured from the first begin";
}

TEST_F(Compensator, ASpanOnTopOfAPendingReplayWithoutTheClockIsCoveredByIt) {
  compensator.BeginBackgroundState(&board);
  compensator.ApplicationPause(true);
  compensator.Pass(100);
  compensator.ApplicationPause(false);
  compensator.EndBackgroundState(&board);
  ASSERT_TRUE(compensator.PendingBackgroundTimeCompensation());
  // The ad's span begins and ends without a valid clock, so it has no measure of its own. The
  // pending start is kept instead, and the answer measures from there: 100 + 20 + 30 = 150 s.
  compensator.state = State::Querying;
  compensator.Pass(20);
  compensator.BeginBackgroundState(&ad);
  compensator.Pass(30);
  compensator.EndBackgroundState(&ad);
  compensator.Answer();
  EXPECT_EQ(hub.calls, Replayed(150'000'000)) << "both spans and the time between them";
}

TEST_F(Compensator, TheTimeSinceTheSaveIsReplayedAtLoadNowOrOnceTheClockAnswers) {
  // A save written without the clock replays nothing.
  compensator.AppendCompensationStartedFrom(core::DateTime::MinValue());
  EXPECT_TRUE(hub.calls.empty());
  EXPECT_FALSE(compensator.PendingBackgroundTimeCompensation());

  // With the clock valid (a board rebuilt after a side scene), at once.
  compensator.AppendCompensationStartedFrom(compensator.now - core::TimeSpan::FromSeconds(3600));
  EXPECT_EQ(hub.calls, Replayed(3'600'000'000));

  // On the first start the clock has not answered yet: when it does.
  TestCompensator fresh;
  hub.calls.clear();
  fresh.state = State::InitialState;
  fresh.AppendCompensationStartedFrom(fresh.now - core::TimeSpan::FromSeconds(60));
  EXPECT_TRUE(fresh.PendingBackgroundTimeCompensation());
  // The wait for the answer belongs to the span as well: 60 s since the save plus 2 s gives
  // 62'000'000 usec.
  fresh.Pass(2);
  fresh.Answer();
  EXPECT_EQ(hub.calls, Replayed(62'000'000));
}

TEST_F(Compensator, ASecondLoadTimeIsAnErrorAndASpanEndingBeforeItBeganReplaysNothing) {
  ExpectLog("CRITICAL ERROR: backgroundBeginNetworkTime should be DateTime.MinValue");
  // A save stamped in the future of the clock measures a negative span, quietly.
  compensator.AppendCompensationStartedFrom(compensator.now + core::TimeSpan::FromSeconds(60));
  // On its own a start 60 s back would replay 60'000'000 usec. The empty list shows that this
  // second start is not replayed either.
  compensator.AppendCompensationStartedFrom(compensator.now - core::TimeSpan::FromSeconds(60));
  EXPECT_TRUE(hub.calls.empty());
}

TEST_F(Compensator, ShopCooldownsTakeWholeSecondsAndNoBoardMeansNoReplay) {
  // The static overload takes the span directly, so neither the clock nor a backgrounder plays a
  // part in this test.
  BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation(1'500'000);
  EXPECT_EQ(hub.calls, Replayed(1'500'000));
  EXPECT_EQ(hub.calls[3], (Call{"shop", 1}));
  // Beyond what whole seconds hold in 32 bits, the shop gets the longest span instead of a negative one.
  hub.calls.clear();
  // The span is 5,000,000,000 s. As 5'000'000'000'000'000 usec it fits in 64 bits, but the seconds
  // exceed the largest 32-bit int, so the shop's amount is held at 2'147'483'647.
  BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation(int64_t{5'000'000'000} * 1'000'000);
  EXPECT_EQ(hub.calls[3], (Call{"shop", 2'147'483'647}));

  board::KelmoSpawner::Instance = nullptr;
  hub.calls.clear();
  BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation(1'000'000);
  EXPECT_TRUE(hub.calls.empty());
}

TEST_F(Compensator, ReplayingWithoutTheClockIsLogged) {
  ExpectLog("should be called after network time received successfully");
  compensator.state = State::ErrorButWillRetry;
  // The overload without an argument depends on the clock for its span, so a direct call while the
  // clock has no answer must log and leave the board alone.
  compensator.ExecuteBackgroundTimeCompensation();
  EXPECT_TRUE(hub.calls.empty());
}

}  // namespace
}  // namespace automation
