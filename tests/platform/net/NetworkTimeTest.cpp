#include <memory>

#include "NetFixture.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "core/tables/Data.h"
#include "platform/time/NetworkTime.h"
#include "support/LogCapture.h"

using platform::NetworkTime;
using platform::NetworkTimeQueryState;
using State = NetworkTimeQueryState;
using kelmo::test::ExpectLog;

namespace {

// Where the clock keeps the index its next pass starts from. The tests read it with -1 as default,
// so a missing entry cannot pass for index 0.
const QString kIndexKey = QString::fromLatin1(NetworkTime::TimeServerListQueryStartIndexKey);
constexpr const char* kClock = "2030-05-01T09:00:00Z";

// A popup that waits for the clock: notes every state it is told and the progress text at that moment.
class Waiter : public QObject, public platform::INetworkTimeSubscriber {
 public:
  // The object name matters: the clock writes it to the log when the waiter registers.
  Waiter(NetworkTime& clock, QString name) : clock_(clock) { setObjectName(name); }
  // The clock follows the life of this object to find out that a subscriber is gone. The cast is
  // needed because the method is const and the result is not.
  QObject* SubscriberObject() const override { return const_cast<Waiter*>(this); }
  void OnNetworkTimeStateChange(NetworkTimeQueryState state) override {
    states.push_back(state);
    // The text has to be read inside the callback, since it counts the sources and changes with
    // the next one asked.
    if (state == State::Querying) texts << clock_.QueryStateMessageLocalized();
  }
  std::vector<State> states;
  QStringList texts;

 private:
  NetworkTime& clock_;
};

class NetworkTimeTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    NetworkTime::ResetProcessState();
  }
  void TearDown() override {
    // Undone in reverse order of SetUp: the clock goes while the process state and the base
    // fixture still stand.
    clock.reset();
    NetworkTime::ResetProcessState();
    NetFixture::TearDown();
  }

  // The seven sources of the game, all on the test's own stand-in.
  bool StartServices(const QStringList& behaviours) {
    // A behaviour reads "index=what", the index being the place in the list below: 0 to 3 are the
    // NTP addresses, 4 to 6 the three URLs. So "5=short" concerns /time/5.
    QStringList args{"--clock", kClock};
    for (const QString& b : behaviours)
      args << "--source" << b;
    if (!services.Start(args)) return false;
    // The port is known only once the services run, so the list is built after the start. It must
    // be in place before CreateClock, which sets off the first pass.
    const int port = services.Port();
    NetworkTime::SetTimeServerList(
        platform::TimeSource::List({"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}, static_cast<quint16>(port),
                                   {services.Url("/time/4"), services.Url("/time/5"), services.Url("/time/6")}));
    return true;
  }

  // A scene's clock: its creation step starts the first pass.
  NetworkTime& CreateClock() {
    clock = std::make_unique<NetworkTime>();
    // A waiter registered right after this still hears the first Querying.
    clock->Register();
    return *clock;
  }

  // InitialState is excluded because a wait begun before the first frame would otherwise end at
  // once. ErrorButWillRetry does count as settled, so the resume test waits for exact states
  // instead.
  bool Settled() const { return clock->State() != State::Querying && clock->State() != State::InitialState; }

  // Recovers the order of the requests from the log: the source is the text between the first two
  // single quotes of each matching line.
  QStringList AskedSources() const {
    QStringList asked;
    for (const QString& line : logger.lines)
      if (line.startsWith("GetNetworkTimeAsync() called.")) asked << line.section('\'', 1, 1);
    return asked;
  }

  LocalServices services;
  // Null until CreateClock; Settled must not be called before that.
  std::unique_ptr<NetworkTime> clock;
};

TEST_F(NetworkTimeTest, SilentSourcesAreSkippedAndTheSlowOneThatAnswersStaysFirst) {
  ExpectLog("No NTP reply");
  ExpectLog("unavailable or time query failed");
  LoadTexts();
  ASSERT_TRUE(StartServices({"0=silent", "1=silent", "2=slow:400"})) << services.Problem().toStdString();
  NetworkTime& c = CreateClock();
  Waiter popup(c, "dailyRewardPopup");
  c.Register(&popup);

  // Stepped in real time because source 2 does answer, only late; the tests where nobody answers
  // can step fast.
  ASSERT_TRUE(StepRealTime([&] { return Settled(); }, 15));
  EXPECT_EQ(c.State(), State::NoError);
  // Asserted, since the lines below index into the texts.
  ASSERT_EQ(popup.texts.size(), 3);
  EXPECT_TRUE(popup.texts[0].contains("(서버 7개 중 1개 확인)")) << popup.texts[0].toStdString();
  EXPECT_EQ(popup.texts[2], "오늘 날짜 확인 중...\n(서버 7개 중 3개 확인)\n\n잠시만 기다려 주십시오.");
  // Querying is announced once per source asked, not once per pass.
  EXPECT_EQ(popup.states, (std::vector{State::Querying, State::Querying, State::Querying, State::NoError}));
  // Each failure moves the index on by one, 0 to 1 to 2, and the success leaves it there, so the
  // next pass begins with the source that answered.
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(kIndexKey, -1), 2);
  EXPECT_EQ(c.RequestSequence(), 3);

  const core::DateTime told = NetworkTime::ParseExactUtc(kClock);
  // The services keep telling the same fixed time, so equality holds despite the waits before the
  // answer.
  EXPECT_EQ(c.LastNetworkTime(), told);
  // The clock runs on with the frames from the moment of the answer.
  const core::DateTime before = c.EstimatedNetworkTime();
  loop.Step(1.5);
  EXPECT_EQ((c.EstimatedNetworkTime() - before).ticks, core::TimeSpan::FromMilliseconds(1500).ticks);
  EXPECT_TRUE(c.EstimatedNetworkTimeInBetween(told, told + core::TimeSpan::FromSeconds(60)));
}

TEST_F(NetworkTimeTest, AllSilentEndsInTheErrorStateWithNoClock) {
  ExpectLog("No NTP reply");
  ExpectLog("Request timeout");
  ExpectLog("unavailable or time query failed");
  ExpectLog("All time servers could not provide network time!");
  ASSERT_TRUE(StartServices({"0=silent", "1=silent", "2=silent", "3=silent", "4=silent", "5=silent", "6=silent"}));
  NetworkTime& c = CreateClock();

  ASSERT_TRUE(StepFast([&] { return Settled(); }, 60));
  EXPECT_EQ(c.State(), State::Error);
  EXPECT_EQ(c.EstimatedNetworkTime(), core::DateTime::MinValue());
  // The range covers everything but the first second after MinValue, so only a clock that has no
  // time can fall outside it.
  EXPECT_FALSE(c.EstimatedNetworkTimeInBetween(core::DateTime::MinValue() + core::TimeSpan::FromSeconds(1),
                                               core::DateTime::MaxValue()));
  // One request for each source and no second round.
  EXPECT_EQ(c.RequestSequence(), 7);
  // Seven failures move the stored index once round the list.
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(kIndexKey, -1), 0);
}

TEST_F(NetworkTimeTest, APassStartsAtTheStoredIndexAndWrapsRound) {
  ExpectLog("Invalid response from");
  ExpectLog("No Date available on header from");
  ExpectLog("unavailable or time query failed");
  ASSERT_TRUE(StartServices({"5=short", "6=zero"}));
  // Stored before the clock exists, because the first pass reads its start index from here.
  core::KelmoPlayerPrefs::SetInt(kIndexKey, 5);
  NetworkTime& c = CreateClock();

  ASSERT_TRUE(StepRealTime([&] { return Settled(); }, 10));
  EXPECT_EQ(c.State(), State::NoError);
  EXPECT_EQ(AskedSources(), (QStringList{services.Url("/time/5"), services.Url("/time/6"), "127.0.0.1"}));
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(kIndexKey, -1), 0);
}

// Replies that cannot be believed fail their source; a time past the 2036 rollover is read in its era.
TEST_F(NetworkTimeTest, UnbelievableRepliesFailTheirSourceOnly) {
  ExpectLog("carries no transmit time");
  ExpectLog("Replied NTP packet is 47 bytes! (should be 48)");
  ExpectLog("Replied NTP packet is 68 bytes! (should be 48)");
  ExpectLog("unavailable or time query failed");
  // Started by hand because this test needs a clock past 2036 and a list without the HTTP sources.
  QStringList args{"--clock", "2040-02-29T12:34:56Z", "--source", "0=zero", "--source", "1=short", "--source",
                   "2=long"};
  ASSERT_TRUE(services.Start(args)) << services.Problem().toStdString();
  NetworkTime::SetTimeServerList(platform::TimeSource::List({"127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"},
                                                            static_cast<quint16>(services.Port()), {}));
  NetworkTime& c = CreateClock();

  ASSERT_TRUE(StepRealTime([&] { return Settled(); }, 10));
  EXPECT_EQ(c.State(), State::NoError);
  EXPECT_EQ(NetworkTime::ToString(c.LastNetworkTime()), "2040-02-29T12:34:56Z");
  // Sources 0, 1 and 2 failed, and the fourth answered.
  EXPECT_EQ(core::KelmoPlayerPrefs::GetInt(kIndexKey, -1), 3);
}

TEST_F(NetworkTimeTest, AnotherPassIsRefusedWhileOneRuns) {
  ExpectLog("No NTP reply");
  ExpectLog("unavailable or time query failed");
  ASSERT_TRUE(StartServices({"0=silent"}));
  NetworkTime& c = CreateClock();
  // One short step is enough to get the pass under way, and far too short to end it.
  loop.Step(0.01);
  ASSERT_EQ(c.State(), State::Querying);
  c.StartQuery(false);
  EXPECT_TRUE(logger.lines.contains("Another query is in progress. This Query() call will be aborted."));
  ASSERT_TRUE(StepRealTime([&] { return Settled(); }, 10));
  // Silent source 0 and answering source 1 make two requests; a second pass would have added more.
  EXPECT_EQ(c.RequestSequence(), 2);
}

// Resuming runs up to ten passes 2 s apart; resuming again while that series runs starts no other.
TEST_F(NetworkTimeTest, ResumeRetriesTenTimesThenGivesUp) {
  ExpectLog("No NTP reply");
  ExpectLog("unavailable or time query failed");
  ExpectLog("All time servers could not provide network time!");
  ASSERT_TRUE(StartServices({"0=silent"}));
  // Replaces the seven sources with the silent one alone, so that a pass is exactly one request
  // and RequestSequence counts passes.
  NetworkTime::SetTimeServerList(
      {{platform::TimeSource::Kind::Ntp, "127.0.0.1", static_cast<quint16>(services.Port())}});
  NetworkTime& c = CreateClock();
  ASSERT_TRUE(StepFast([&] { return Settled(); }, 10));
  ASSERT_EQ(c.State(), State::Error);

  loop.SetApplicationPaused(true);
  loop.SetApplicationPaused(false);
  // This state lies between two passes of the series, the moment at which a second resume could
  // wrongly start another.
  ASSERT_TRUE(StepFast([&] { return c.State() == State::ErrorButWillRetry; }, 10));
  loop.SetApplicationPaused(true);
  loop.SetApplicationPaused(false);
  ASSERT_TRUE(StepFast([&] { return c.State() == State::Error; }, 100));
  // One pass at creation and ten from the series; the second resume added none.
  EXPECT_EQ(c.RequestSequence(), 1 + 10);
  // The condition never holds, so the whole span goes by and would reveal an eleventh retry.
  StepFast([] { return false; }, 10);
  EXPECT_EQ(c.RequestSequence(), 1 + 10);
}

TEST_F(NetworkTimeTest, OnTheConsoleTheClockNeverAsks) {
  ExpectLog("will be skipped on Switch devices");
  core::KelmoApplication::SetRuntimePlatform(core::runtime_platform::kConsole);
  // The list is not empty, so a count of zero requests can only come from the platform and not
  // from a lack of sources.
  NetworkTime::SetTimeServerList({{platform::TimeSource::Kind::Ntp, "127.0.0.1", 9}});
  NetworkTime& c = CreateClock();
  loop.Step(0.1);
  loop.SetApplicationPaused(true);
  loop.SetApplicationPaused(false);
  loop.Step(0.1);
  EXPECT_EQ(c.State(), State::InitialState);
  EXPECT_EQ(c.RequestSequence(), 0);
}

TEST_F(NetworkTimeTest, ASubscriberWhoseObjectIsGoneIsDroppedUntold) {
  // With no sources and no fixture clock nothing is asked; the state is set by hand.
  NetworkTime::SetTimeServerList({});
  NetworkTime c;
  auto gone = std::make_unique<Waiter>(c, "gone");
  Waiter stays(c, "stays");
  c.Register(gone.get());
  c.Register(&stays);
  // Destroyed while still registered; the next SetState has to notice this before it calls anyone.
  gone.reset();
  c.SetState(State::Error);
  EXPECT_EQ(stays.states, std::vector{State::Error});
  // The dead entry is removed from the list during the notification, not merely passed over.
  EXPECT_EQ(c.SubscriberList().size(), 1u);
  EXPECT_TRUE(logger.lines.contains("Registering stays to NetworkTime event subscription..."));
  EXPECT_TRUE(logger.lines.contains("2 subscriber(s)."));
}

}  // namespace
