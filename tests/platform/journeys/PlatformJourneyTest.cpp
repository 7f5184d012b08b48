#include <any>

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>

#include "automation/fever/FeverVideo.h"
#include "board/features/IFeverManager.h"
#include "board/notification/KelmoNotification.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Time.h"
#include "online/SupportJourney.h"
#include "platform/ads/PlatformAdMobAds.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/device/Vibration.h"
#include "platform/leaderboard/KelmoLeaderboard.h"
#include "platform/local/LocalGamesServices.h"
#include "platform/local/LocalServicesScreen.h"
#include "platform/local/LocalVibrator.h"
#include "platform/login/PlatformLogin.h"
#include "platform/services/IPlatformAds.h"
#include "platform/time/NetworkTime.h"
#include "shell/sound/Sound.h"
#include "support/JourneyTest.h"

namespace {

using kelmo::test::JourneyTest;
namespace rp = core::runtime_platform;

// The reward handler of the shop, which a later step brings: it only notes what it was asked to pay.
class RecordingAds : public platform::IPlatformAds {
 public:
  std::vector<int> paid;
  void HandleRewarded(const std::any& adContext) override { paid.push_back(std::any_cast<int>(adContext)); }
};

driver::Driver::Options With(const std::function<void(app::Configuration&)>& change) {
  driver::Driver::Options options;
  options.configuration.randomSeed = 20240611;
  change(options.configuration);
  return options;
}

void SetLanguage(driver::Driver& driver, core::KelmoLanguageCode code) {
  if (core::Data* data = core::Data::Instance.Get()) data->SetCurrentLanguageCode(code);
  if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
  driver.Frame();
}

// A component of the running scene.
template <class T>
T* SceneComponent(driver::Driver& driver) {
  return driver.Window().contentItem()->template findChild<T*>();
}

float MasterLevelDb() {
  return shell::Sound::Instance->Mixer().GetFloat(shell::Sound::MasterVolume).value_or(0);
}

// The board with the welcome answered and the first rewarded video loaded.
class AdJourney : public JourneyTest {
 protected:
  explicit AdJourney(driver::Driver::Options options = JourneyOptions()) : JourneyTest(std::move(options)) {}

  void ReachBoardWithVideoLoaded() {
    ReachBoard();
    DismissWelcome();
    SetLanguage(driver, core::KelmoLanguageCode::Ko);
    platform::PlatformInterface::Instance->ads = &ads;
    driver.WaitUntil(
        [] {
          auto* init = platform::PlatformAdMobAdsInit::Instance.data();
          return init && init->RewardBasedVideo() && init->RewardBasedVideo()->IsLoaded();
        },
        "the first video to load");
  }
  void Show(int context) { platform::PlatformAdMobAds::Instance->TryShowRewardedAd(context); }

  RecordingAds ads;
};

TEST_F(AdJourney, AWatchedAdStopsTimeAndSoundAndPaysOnceAndAnAdClosedEarlyPaysNothing) {
  ReachBoardWithVideoLoaded();
  Show(7);
  driver.Advance(0.1);
  ASSERT_TRUE(driver.IsShown("localAdOverlay"));
  EXPECT_EQ(engine::Time::timeScale, 0) << "game time stands still under the ad";
  EXPECT_LT(MasterLevelDb(), -60) << "the mix is muted";
  EXPECT_TRUE(driver.IsTextVisible("지금 닫으면 보상을 받을 수 없어요"));

  driver.Advance(5.2);
  EXPECT_TRUE(driver.IsTextVisible("보상을 받았어요!"));
  EXPECT_TRUE(ads.paid.empty()) << "the reward waits for the close";
  driver.Tap("adCloseButton");
  driver.Advance(0.1);
  EXPECT_FALSE(driver.IsShown("localAdOverlay"));
  EXPECT_EQ(ads.paid, std::vector<int>{7});
  EXPECT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(MasterLevelDb(), 0);

  // The next video loads by itself; closed half-way it pays nothing, and the game runs on.
  driver.WaitUntil([] { return platform::PlatformAdMobAdsInit::Instance->RewardBasedVideo()->IsLoaded(); },
                   "the next video to load");
  Show(8);
  driver.Advance(2);
  driver.Key(Qt::Key_Escape);
  driver.Advance(0.2);
  EXPECT_FALSE(driver.IsShown("localAdOverlay"));
  EXPECT_FALSE(driver.IsShown("dialog")) << "the back key closed the ad, not asked to quit";
  EXPECT_EQ(ads.paid, std::vector<int>{7});
  EXPECT_EQ(engine::Time::timeScale, 1);
}

class OfflineAdJourney : public AdJourney {
 protected:
  OfflineAdJourney() : AdJourney(With([](app::Configuration& c) { c.platform.internetReachable = false; })) {}
};

TEST_F(OfflineAdJourney, OfflineTheAdAsksForTheInternet) {
  ReachBoardWithVideoLoaded();
  Show(1);
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown("localAdOverlay"));
  EXPECT_TRUE(driver.IsTextVisible("광고를 보기 위해서는 인터넷 연결이 필요합니다."));
  EXPECT_TRUE(ads.paid.empty());
}

class AndroidJourney : public JourneyTest {
 protected:
  AndroidJourney() : JourneyTest(With([](app::Configuration& c) { c.runtimePlatform = rp::kAndroid; })) {
    platform::LocalGamesServices::Instance().SignOut();
  }
};

TEST_F(AndroidJourney, SignedInAtStartTheLeaderboardShowsTheMergesTheReporterSent) {
  ReachBoard();
  DismissWelcome();
  SetLanguage(driver, core::KelmoLanguageCode::Ko);
  driver.WaitUntil([] { return platform::PlatformLogin::IsAuthenticated(); }, "the sign-in at start");
  for (int merges : {10, 11, 12})
    platform::KelmoLeaderboard::Instance().UpdateLeaderboard_MergeCount(merges);
  driver.Advance(5);

  SceneComponent<platform::PlatformAfterLogin>(driver)->ShowLeaderboard();
  driver.Advance(0.2);
  EXPECT_TRUE(driver.IsShown("servicesSheetCard"));
  EXPECT_TRUE(driver.IsTextVisible("리더보드"));
  EXPECT_TRUE(driver.IsTextVisible("합친 횟수"));
  EXPECT_TRUE(driver.IsTextVisible("12"));
  driver.Tap("servicesSheetClose");
  EXPECT_FALSE(driver.IsShown("servicesSheetCard"));
}

// A player on a phone who switched the vibration on in the settings feels the phone buzz as a fever
// counts down.
class VibrationJourney : public JourneyTest {
 protected:
  VibrationJourney()
      : JourneyTest(FeverUnlocked(), With([](app::Configuration& c) { c.runtimePlatform = rp::kAndroid; })) {}

  // An item of level 10 has opened the fever, and with it the settings' vibration row.
  static kelmo::test::PreparedSave FeverUnlocked() {
    kelmo::test::PreparedSave save;
    save.Items(10, 1, 100);
    return save;
  }
};

TEST_F(VibrationJourney, TheOptionSwitchedOnBuzzesThePhoneWhenAFeverCountsDown) {
  ReachSavedBoard();
  SetLanguage(driver, core::KelmoLanguageCode::Ko);
  kelmo::test::SupportScreens screens(driver);
  screens.OpenSettings();
  screens.TapRow(QStringLiteral("vibrateOnFeverPrologueToggle"));
  ASSERT_TRUE(platform::Vibration::Instance && platform::Vibration::Instance->VibrateOnFeverPrologue());
  screens.CloseSettings();

  // The fever video, watched to its end and closed, starts the countdown.
  driver.WaitUntil(
      [] {
        auto* init = platform::PlatformAdMobAdsInit::Instance.data();
        return init && init->RewardBasedVideo() && init->RewardBasedVideo()->IsLoaded();
      },
      "a video to load", 60 * 30);
  const int buzzesBefore = platform::LocalVibrator::BuzzCount();
  automation::FeverVideo::Show();
  driver.Advance(0.1);
  ASSERT_TRUE(driver.IsShown("localAdOverlay"));
  driver.Advance(5.2);
  driver.Tap("adCloseButton");
  driver.WaitUntil([] { return board::IFeverManager::CurrentPhase() == board::FeverPhase::Prologue; }, "the countdown",
                   60 * 30);
  driver.Frame();
  EXPECT_EQ(platform::LocalVibrator::BuzzCount() - buzzesBefore, 1);
  EXPECT_TRUE(driver.IsShown("servicesBanner"));
  EXPECT_TRUE(
      driver.IsTextVisible(QString::fromStdString(core::LocalizedTextUtil::Localized("\\휴대폰이 진동했어요"))));
}

// Every game of a process begins with a clock of its own. Each game's time starts again at zero, so
// what the last game measured on its time must not meet the next game's drift test: it read as a
// device running fast (or as "Network time corrupted." under a fixed clock) in journeys that followed
// another in the same process.
TEST(TrustedClockJourney, EachGameStartsWithAFreshClock) {
  using State = platform::NetworkTime::QueryState;
  JourneyTest::ToleratesLateTimeSources();
  LocalServices services;
  const driver::Driver::Options options = JourneyTest::WithLocalTime(services, driver::Driver::Options{});
  {
    driver::Driver first(options);
    first.Start();
    // The clock's state is the process's; any component reads it.
    const platform::NetworkTime firstClock;
    first.WaitUntil([&] { return firstClock.State() == State::NoError; }, QStringLiteral("the first game's clock"));
  }
  driver::Driver second(options);
  const platform::NetworkTime clock;
  EXPECT_EQ(clock.State(), State::InitialState);
  EXPECT_EQ(clock.LastNetworkTime(), core::DateTime::MinValue());
  EXPECT_EQ(clock.LastTimeDotTime(), 0);
  EXPECT_FALSE(clock.TimeDiscrepancyDetected());
}

// Pictures of the stand-ins for docs/screenshots, in English and Japanese. Run by hand from the
// repository root under a display with OpenGL:
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb build/bin/kelmo_platform_journeys_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
class ScreenshotJourney : public AdJourney {
 protected:
  ScreenshotJourney() : AdJourney(With([](app::Configuration& c) { c.runtimePlatform = rp::kAndroid; })) {}
};

TEST_F(ScreenshotJourney, DISABLED_Screenshots) {
  ReachBoardWithVideoLoaded();
  driver.WaitUntil([] { return platform::PlatformLogin::IsAuthenticated(); }, "the sign-in at start");
  platform::KelmoLeaderboard::Instance().UpdateLeaderboard_MergeCount(1234);
  platform::KelmoLeaderboard::Instance().UpdateLeaderboard_MaxLevel(35);
  platform::KelmoLeaderboard::Instance().UpdateLeaderboard_MahjongTotalClearTime1(481234);
  driver.Advance(8);
  const std::pair<core::KelmoLanguageCode, const char*> languages[] = {{core::KelmoLanguageCode::En, "en"},
                                                                       {core::KelmoLanguageCode::Ja, "ja"}};
  for (const auto& [code, name] : languages) {
    SetLanguage(driver, code);
    const QString suffix = QStringLiteral("-%1.png").arg(QLatin1String(name));
    driver.WaitUntil([] { return platform::PlatformAdMobAdsInit::Instance->RewardBasedVideo()->IsLoaded(); },
                     "a video to load");
    Show(1);
    driver.Advance(1.4);
    driver.Screenshot(QStringLiteral("docs/screenshots/platform-ad") + suffix);
    driver.Advance(4.5);
    driver.Screenshot(QStringLiteral("docs/screenshots/platform-ad-reward") + suffix);
    driver.Tap("adCloseButton");
    driver.Advance(0.3);

    SceneComponent<platform::PlatformAfterLogin>(driver)->ShowLeaderboard();
    driver.Advance(0.3);
    driver.Screenshot(QStringLiteral("docs/screenshots/platform-leaderboards") + suffix);
    driver.Tap("servicesSheetClose");

    // The daily notification as it would fire.
    const auto daily = board::KelmoNotification().GetNotificationRequest();
    ASSERT_TRUE(daily);
    platform::LocalServicesScreen::Current()->ShowBanner(daily->title, daily->body,
                                                         QStringLiteral("Sprites/kelm/") + daily->largeIcon);
    driver.Advance(0.3);
    driver.Screenshot(QStringLiteral("docs/screenshots/platform-notification") + suffix);
    driver.Advance(5);
  }
}

}  // namespace
