/*
 * Tests rewarded ads at two levels. AdsTest runs the game's ad classes on a fake network whose
 * events the test raises by hand, while LocalAdTest plays the local network together with its
 * screen. Both write into the shared event list, so expectations cover the order of events and not
 * just their presence. In AdsTest a listener call has no effect on the game until the next Step(),
 * so a test must step before it looks at the result.
 */
#include <thread>

#include "PlatformTable.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/services/PlatformTexts.h"

using platform::PlatformAdMobAds;
using platform::PlatformAdMobAdsInit;
using Outcome = platform::LocalOutcome;

namespace {

// An ad network that raises the events the test tells it to, writing what the game asks into the
// shared event list.
class FakeAdNetwork : public platform::IAdNetwork, public platform::IRewardedAd {
 public:
  explicit FakeAdNetwork(QStringList& events) : events(events) {}
  QStringList& events;
  std::shared_ptr<platform::IRewardedAdListener> listener;
  bool loaded = false;
  QStringList testDevices;
  bool muted = false;
  QString unit;

  // Reports completion at once, inside the call, so start-up never waits for the fake.
  void Initialize(std::function<void()> done) override { done(); }
  void SetTestDeviceIds(const QStringList& ids) override { testDevices = ids; }
  void SetApplicationMuted(bool m) override { muted = m; }
  std::unique_ptr<platform::IRewardedAd> CreateRewardedAd(const QString& adUnitId) override {
    unit = adUnitId;
    // The caller owns what it receives, while the network belongs to the fixture, so a small
    // forwarding object is handed out. All such objects share the network's one listener and
    // loaded flag.
    return std::unique_ptr<platform::IRewardedAd>(new Slot(*this));
  }
  void SetListener(std::shared_ptr<platform::IRewardedAdListener> l) override { listener = std::move(l); }
  // Only records the request. A test sets loaded itself when it wants a video to be ready.
  void Load() override { events << "load"; }
  bool IsLoaded() const override { return loaded; }
  void Show() override {
    events << "show";
    // A video can be shown once, so another show needs the flag set again.
    loaded = false;
  }

  // The slot handed to the game forwards to the network.
  struct Slot : platform::IRewardedAd {
    explicit Slot(FakeAdNetwork& n) : network(n) {}
    FakeAdNetwork& network;
    void SetListener(std::shared_ptr<platform::IRewardedAdListener> l) override { network.SetListener(std::move(l)); }
    void Load() override { network.Load(); }
    bool IsLoaded() const override { return network.IsLoaded(); }
    void Show() override { network.Show(); }
  };
};

class AdsTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    table.text = &texts;
    init.platformAdMobAds = &shower;
    PlatformAdMobAdsInit::Instance = &init;
    PlatformAdMobAds::Instance = &shower;
    // The fake must be in place before init registers and steps, or start-up would not find it.
    withNetwork = std::make_unique<platform::Sdk::Scope>(platform::SdkServices{.adNetwork = &network});
    init.Register();
    Step();
    // Each test begins with a video ready and an empty list, so nothing recorded during start-up
    // shows up in its expectations.
    network.loaded = true;
    events.clear();
  }
  void TearDown() override {
    withNetwork.reset();
    PlatformTable::TearDown();
  }
  // A video shown, its events raised by the network, and the frame in which they reach the game.
  void Watch(int context, bool rewarded) {
    shower.TryShowRewardedAd(context);
    network.listener->OnOpening();
    if (rewarded) network.listener->OnUserEarnedReward(1, "Reward");
    network.listener->OnClosed();
    Step();
    // Showing cleared the flag, so it is set again for a following Watch().
    network.loaded = true;
  }

  platform::PlatformTexts texts;
  // The list belongs to the base class and so exists before the network takes a reference to it.
  FakeAdNetwork network{events};
  std::unique_ptr<platform::Sdk::Scope> withNetwork;
  PlatformAdMobAdsInit init;
  PlatformAdMobAds shower;
};

TEST_F(AdsTest, StartUpLoadsAMutedVideoForTheConfiguredUnit) {
  EXPECT_EQ(network.unit, "local-rewarded-video");
  EXPECT_EQ(network.testDevices, QStringList{"local-test-device"});
  EXPECT_TRUE(network.muted);
}

TEST_F(AdsTest, ARewardedVideoPaysOnceAfterTheNextLoadAndBeforeTheBackgroundEnds) {
  Watch(7, true);
  // The payout is held back until the video has closed. The next load is requested first, then
  // context 7 is paid, and only then does the background end.
  EXPECT_EQ(events, (QStringList{"show", "begin background", "load", "rewarded 7", "end background"}));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndAStaleRewardNeverPaysALaterOne) {
  Watch(1, false);
  EXPECT_EQ(events, (QStringList{"show", "begin background", "load", "end background"}));

  // A reward reported with no video open is cleared when the next one opens.
  network.listener->OnUserEarnedReward(1, "Reward");
  Step();
  events.clear();
  Watch(2, false);
  // Video 2 earned nothing itself, so a payout here could only come from the reward left over from
  // before it.
  EXPECT_FALSE(events.contains("rewarded 2"));
}

TEST_F(AdsTest, ASecondShowBeforeTheFirstClosesPaysTheSecondContext) {
  shower.TryShowRewardedAd(1);
  network.listener->OnOpening();
  // The first show used up the video, so the flag is set by hand to let the second show through.
  network.loaded = true;
  shower.TryShowRewardedAd(2);
  network.listener->OnUserEarnedReward(1, "Reward");
  network.listener->OnClosed();
  Step();
  // One context is remembered at a time: the second show replaces 1 with 2, and the single reward
  // goes to 2.
  EXPECT_TRUE(events.contains("rewarded 2"));
  EXPECT_FALSE(events.contains("rewarded 1"));
}

TEST_F(AdsTest, EventsFromTheNetworksThreadsReachTheGameOnTheMainThreadInOrder) {
  shower.TryShowRewardedAd(5);
  std::thread sdk([this] {
    network.listener->OnOpening();
    network.listener->OnImpressionRecorded();
    network.listener->OnUserEarnedReward(10, "Gems");
    network.listener->OnPaid();
    network.listener->OnClosed();
  });
  // Joining first means the list is read without a race, and everything the thread raised is
  // already waiting for the next step.
  sdk.join();
  EXPECT_EQ(events, QStringList{"show"}) << "nothing of the game was touched on the network's thread";
  Step();
  // The payout carries the game's context, 5, while the network's 10 Gems appear only in the log.
  EXPECT_EQ(events, (QStringList{"show", "begin background", "load", "rewarded 5", "end background"}));
  EXPECT_TRUE(logger.lines.contains("HandleRewardBasedVideoRewarded event received for 10 Gems"));
}

TEST_F(AdsTest, OfflineOrWithoutAVideoTheNetworkIsNotAsked) {
  // The video is still loaded, so this shows that the connection is checked regardless of it.
  Settings([](platform::PlatformSettings& s) { s.internetReachable = false; });
  shower.TryShowRewardedAd(1);
  EXPECT_EQ(dialog.message, "\\광고를 보기 위해서는 인터넷 연결이 필요합니다.");
  EXPECT_TRUE(events.isEmpty()) << "a loaded video, and still no show";

  Settings([](platform::PlatformSettings& s) { s.internetReachable = true; });
  // Now the connection is there and the video is missing, which gives a different message and a
  // log entry.
  network.loaded = false;
  kelmo::test::ExpectLog("Ad not ready!");
  shower.TryShowRewardedAd(1);
  EXPECT_EQ(dialog.message, "\\$AdMob 광고 볼 수 없는 사유 설명$");
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(AdsTest, AFailedLoadOrShowTellsThePlayerOnlyWhenOffline) {
  kelmo::test::ExpectLog("HandleFailedToLoad");
  network.listener->OnFailedToLoad("no fill");
  // While online, a failed load is only logged.
  Step();
  EXPECT_TRUE(toast.shown.empty());
  EXPECT_TRUE(logger.lines.contains("    Message: no fill"));
  EXPECT_FALSE(events.contains("load")) << "no new load after a failed one";

  Settings([](platform::PlatformSettings& s) { s.internetReachable = false; });
  network.listener->OnFailedToShow("gone");
  Step();
  // Exactly one toast also confirms that the earlier failure, while online, added none.
  ASSERT_EQ(toast.shown.size(), 1u);
  EXPECT_EQ(toast.shown[0].message, "Ad Failed To Load (No Internet)");
  EXPECT_FALSE(toast.shown[0].isError);
  EXPECT_FALSE(events.contains("begin background")) << "a video that never showed leaves the background alone";
}

// The local network with its screen, as a window plays it.
class LocalAdTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    screen.Register();
    Step();
  }
  struct Recorder : platform::IRewardedAdListener {
    QStringList& events;
    explicit Recorder(QStringList& e) : events(e) {}
    void OnLoaded() override { events << "loaded"; }
    void OnFailedToLoad(const QString&) override { events << "failed to load"; }
    void OnOpening() override { events << "opening"; }
    void OnClosed() override { events << "closed"; }
    void OnFailedToShow(const QString&) override { events << "failed to show"; }
    // Impressions and payments are left out of the list, so the expected sequences hold only the
    // steps that matter to the player.
    void OnImpressionRecorded() override {}
    void OnUserEarnedReward(double, const QString&) override { events << "earned"; }
    void OnPaid() override {}
  };
  // Gives back an ad whose load has already had time to finish. The outcomes are set before the ad
  // is created, and each video lasts 3 seconds.
  std::unique_ptr<platform::IRewardedAd> Slot(Outcome load, Outcome show) {
    Settings([=](platform::PlatformSettings& s) {
      s.localAdLoad = load;
      s.localAdShow = show;
      s.localAdSeconds = 3;
    });
    auto ad = platform::LocalAdNetwork::Instance().CreateRewardedAd("unit");
    ad->SetListener(std::make_shared<Recorder>(events));
    ad->Load();
    // Goes just past the load time, so a load that answers at all has done so by now.
    Advance(platform::LocalAdNetwork::kLoadSec + 0.1);
    return ad;
  }
  platform::LocalAdScreen screen;
};

TEST_F(LocalAdTest, EachOutcomeOfALoad) {
  EXPECT_TRUE(Slot(Outcome::Succeed, Outcome::Succeed)->IsLoaded());
  EXPECT_FALSE(Slot(Outcome::Fail, Outcome::Succeed)->IsLoaded());
  EXPECT_FALSE(Slot(Outcome::Stall, Outcome::Succeed)->IsLoaded());
  EXPECT_EQ(events, (QStringList{"loaded", "failed to load"})) << "a stalled load never answers";
}

TEST_F(LocalAdTest, WatchedToTheEndItPaysClosedEarlyItDoesNot) {
  auto ad = Slot(Outcome::Succeed, Outcome::Succeed);
  ad->Show();
  EXPECT_TRUE(screen.Playing());
  EXPECT_FALSE(ad->IsLoaded()) << "a video shows once";
  Advance(1.5);
  // 1.5 of 3 seconds are left, and the display rounds up to 2.
  EXPECT_EQ(screen.SecondsLeft(), 2);
  // 1.5 + 1.6 = 3.1 seconds, just past the end, so the reward is earned before the screen is
  // closed.
  Advance(1.6);
  EXPECT_TRUE(screen.RewardEarned());
  screen.Close();
  EXPECT_EQ(events, (QStringList{"loaded", "opening", "earned", "closed"}));

  events.clear();
  ad->Load();
  // Must cover the load time, or the show below would find no video.
  Advance(1.1);
  ad->Show();
  // Only 1 of 3 seconds is watched, so the list has no "earned" between "opening" and "closed".
  Advance(1);
  screen.Close();
  EXPECT_EQ(events, (QStringList{"loaded", "opening", "closed"}));
}

TEST_F(LocalAdTest, AStalledVideoStopsHalfWayAndAFailingShowNeverOpens) {
  auto stalled = Slot(Outcome::Succeed, Outcome::Stall);
  stalled->Show();
  // More than three times the video's length passes, yet progress stays at one half and no reward
  // comes.
  Advance(10);
  EXPECT_DOUBLE_EQ(screen.Progress(), 0.5);
  EXPECT_FALSE(screen.RewardEarned());
  // Ends the stalled video before the next one. The "closed" it records is dropped by the clear
  // below.
  screen.Close();

  events.clear();
  auto failing = Slot(Outcome::Succeed, Outcome::Fail);
  failing->Show();
  EXPECT_FALSE(screen.Playing());
  // A failed show reports just that, with neither "opening" nor "closed".
  EXPECT_EQ(events, (QStringList{"loaded", "failed to show"}));
}

}  // namespace
