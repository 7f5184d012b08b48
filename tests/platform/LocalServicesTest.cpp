/*
 * Exercises a local games service and notification center whose outcomes are set in
 * PlatformSettings: a request can succeed, fail or stall. Answers arrive through callbacks as game
 * time moves, so a test sets the outcome, makes the request, advances a second and looks at what
 * came back. Signing in comes before scores and saved games, since a signed-out service refuses a
 * score. The registered screen shows the sheets and banners that result.
 */
#include "PlatformTable.h"
#include "platform/local/LocalGamesServices.h"
#include "platform/local/LocalNotificationCenter.h"
#include "platform/local/LocalServicesScreen.h"

using platform::LocalGamesServices;
using platform::SavedGameRequestStatus;
using Outcome = platform::LocalOutcome;

namespace {

class LocalServicesTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    screen.Register();
    Step();
  }
  // Signs in with the given outcome and answers what came back within a second.
  std::vector<std::pair<bool, QString>> SignIn(Outcome outcome) {
    Settings([=](platform::PlatformSettings& s) { s.localSignIn = outcome; });
    // A list tells the cases apart: empty is a stall, one entry a normal answer, and two would
    // mean the callback ran twice.
    std::vector<std::pair<bool, QString>> answers;
    service.Authenticate([&answers](bool ok, const QString& reason) { answers.emplace_back(ok, reason); });
    Advance(1);
    return answers;
  }
  // Runs a request and gives its status, or nullopt when nothing arrived within a second. The
  // request receives a callback that takes only a status, so each caller adapts the service's own
  // callback signature to it.
  template <class Request>
  std::optional<SavedGameRequestStatus> Within(Request request) {
    std::optional<SavedGameRequestStatus> status;
    request([&status](SavedGameRequestStatus s) { status = s; });
    Advance(1);
    return status;
  }
  LocalGamesServices service;
  platform::LocalServicesScreen screen;
};

TEST_F(LocalServicesTest, SignInAnswersFailsOrStallsAsConfigured) {
  EXPECT_TRUE(SignIn(Outcome::Stall).empty());
  const auto failed = SignIn(Outcome::Fail);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_FALSE(failed[0].first);
  EXPECT_EQ(failed[0].second, platform::PlatformSettings::Current().localSignInFailReason);
  EXPECT_FALSE(service.IsAuthenticated());
  EXPECT_EQ(SignIn(Outcome::Succeed), (std::vector{std::make_pair(true, QString())}));
  EXPECT_TRUE(service.IsAuthenticated());
}

TEST_F(LocalServicesTest, TheServiceKeepsTheBestScoreOfABoardAndShowsIt) {
  std::vector<bool> taken;
  const auto report = [&](int64_t value) {
    service.ReportScore(value, "MergeCount", [&](bool ok) { taken.push_back(ok); });
  };
  // This first report is made before signing in and accounts for the leading false in the expected
  // answers.
  report(5);
  Advance(1);
  SignIn(Outcome::Succeed);
  report(12);
  // A lower score is still accepted, but the best stays at 12.
  report(7);
  Advance(1);
  EXPECT_EQ(taken, (std::vector<bool>{false, true, true})) << "signed out, a score is refused";
  EXPECT_EQ(service.BestScore("MergeCount"), 12);
  // A second service object reads the same 12, so the score does not live only in the first
  // object's memory.
  EXPECT_EQ(LocalGamesServices().BestScore("MergeCount"), 12) << "kept in the data folder";

  service.ShowLeaderboardUI();
  ASSERT_TRUE(screen.SheetShown());
  EXPECT_EQ(screen.SheetTitle(), "\\리더보드");
  ASSERT_EQ(screen.SheetRows().size(), 1);
  EXPECT_EQ(screen.SheetRows()[0].toMap()["detail"], "12");

  Settings([](platform::PlatformSettings& s) { s.localScoreReports = Outcome::Fail; });
  // A failed report must leave the stored best alone even though 50 is higher than 12.
  report(50);
  Advance(1);
  EXPECT_EQ(taken.back(), false);
  EXPECT_EQ(service.BestScore("MergeCount"), 12);
}

TEST_F(LocalServicesTest, SavedGamesRoundTripAndFailWithTheConfiguredStatus) {
  SignIn(Outcome::Succeed);
  platform::SavedGameMetadata opened;
  // The metadata from this open is kept in `opened`, because the commit and the reads below need
  // it to name the game.
  EXPECT_EQ(Within([&](auto done) {
              service.OpenWithAutomaticConflictResolution("default-remote-save", platform::DataSource::ReadNetworkOnly,
                                                          platform::ConflictResolutionStrategy::UseLongestPlaytime,
                                                          [&, done](SavedGameRequestStatus s, const auto& game) {
                                                            opened = game;
                                                            done(s);
                                                          });
            }),
            SavedGameRequestStatus::Success);
  EXPECT_EQ(Within([&](auto done) {
              service.CommitUpdate(opened, {"Level 3", std::chrono::minutes(5)}, "blob",
                                   [done](SavedGameRequestStatus s, const auto&) { done(s); });
            }),
            SavedGameRequestStatus::Success);
  QByteArray read;
  EXPECT_EQ(Within([&](auto done) {
              service.ReadBinaryData(opened, [&, done](SavedGameRequestStatus s, const QByteArray& data) {
                read = data;
                done(s);
              });
            }),
            SavedGameRequestStatus::Success);
  EXPECT_EQ(read, "blob");

  Settings([](platform::PlatformSettings& s) {
    s.localSavedGames = Outcome::Fail;
    // The failure is configured by name and comes back as the enumerator of the same name.
    s.localSavedGamesFailure = "TimeoutError";
  });
  EXPECT_EQ(Within([&](auto done) {
              service.ReadBinaryData(opened, [done](SavedGameRequestStatus s, const QByteArray&) { done(s); });
            }),
            SavedGameRequestStatus::TimeoutError);
  // A stalled request does not call back, so the result is nullopt and not a failure status.
  Settings([](platform::PlatformSettings& s) { s.localSavedGames = Outcome::Stall; });
  EXPECT_EQ(Within([&](auto done) {
              service.ReadBinaryData(opened, [done](SavedGameRequestStatus s, const QByteArray&) { done(s); });
            }),
            std::nullopt);
}

TEST_F(LocalServicesTest, ThePickerListsTheSavedGamesAndAnswersClosedWhenReplaced) {
  SignIn(Outcome::Succeed);
  std::vector<platform::SelectUIStatus> answers;
  const auto pick = [&] {
    service.ShowSelectSavedGameUI("Select saved game", 5, false, true,
                                  [&](platform::SelectUIStatus s, const auto&) { answers.push_back(s); });
  };
  // Nothing has been committed in this test, so the sheet has no rows and shows its note.
  pick();
  EXPECT_EQ(screen.SheetNote(), "\\저장된 게임이 없어요");
  pick();
  EXPECT_EQ(answers, std::vector{platform::SelectUIStatus::UserClosedUI}) << "the first picker was replaced";
  // Row 0 is out of range in an empty list: the pick is ignored, with no answer and the sheet left
  // open.
  screen.PickRow(0);
  EXPECT_TRUE(screen.SheetShown()) << "no such row";
  screen.CloseSheet();
  // One answer came from replacing the first picker and the second from closing this one.
  EXPECT_EQ(answers.size(), 2u);
}

TEST_F(LocalServicesTest, ANotificationFallingDueShowsAsABannerAndARepeatingOneComesBack) {
  platform::LocalNotificationCenter& center = platform::LocalNotificationCenter::Instance();
  // The center is one shared instance, so notifications left by other tests are cleared before
  // this one and its own at the end.
  center.CancelAllScheduledNotifications();
  center.SendNotification({.title = "Day 2 gift",
                           .text = "Gems",
                           .largeIcon = "kelm_00_004",
                           .fireTime = now.addSecs(60),
                           .repeatInterval = std::chrono::hours(24)},
                          "dailyRewards", 1);
  Step();
  EXPECT_FALSE(screen.BannerShown());
  // One second past the fire time of 60 s is enough for the next step to show the banner.
  now = now.addSecs(61);
  Step();
  ASSERT_TRUE(screen.BannerShown());
  EXPECT_EQ(screen.BannerTitle(), "Day 2 gift");
  EXPECT_EQ(screen.BannerIcon(), "Sprites/kelm/kelm_00_004");
  // The next firing counts from the planned time, not from when it was noticed. The clock stands
  // at 61 s, so subtracting 1 gives 60 s, and a day of 86400 s is added; daily firings do not
  // drift.
  EXPECT_EQ(center.ScheduledById().at(1).notification.fireTime, now.addSecs(-1).addSecs(24 * 3600));
  Advance(platform::LocalServicesScreen::kBannerSec + 0.1);
  EXPECT_FALSE(screen.BannerShown());

  Settings([](platform::PlatformSettings& s) { s.localNotifications = Outcome::Fail; });
  EXPECT_THROW(center.CancelAllScheduledNotifications(), platform::JavaBridgeError);
  // The outcome goes back to Succeed before the final clean-up, which would otherwise throw as the
  // line above shows.
  Settings([](platform::PlatformSettings& s) { s.localNotifications = Outcome::Succeed; });
  center.CancelAllScheduledNotifications();
}

}  // namespace
