// The settings' plain rules: the frame rate of performance mode, the orientation a lock keeps, the odd
// states that send the play log to support before a cloud save, the version line and the device side
// of the options.
#include <gtest/gtest.h>

#include "engine/Game.h"
#include "platform/device/DeviceScreen.h"
#include "shell/config/ConfigPopup.h"
#include "shell/config/ConfigRules.h"
#include "support/LogCapture.h"

namespace {

using platform::DeviceOrientation;
using platform::ScreenOrientation;

// In these rows, off gives 30 whatever the other two values are. On gives 60 for a high refresh
// value of 0 and -1 for 1 or 7, while the editor flag gives -1 even at 0.
TEST(SettingsRules, PerformanceModeChoosesTheFrameRate) {
  struct Case {
    bool on;
    bool editor;
    int highRefresh;
    int framesPerSec;
  };
  const Case cases[] = {
      {false, false, 0, 30}, {false, true, 1, 30}, {true, false, 0, 60},
      {true, false, 1, -1},  {true, false, 7, -1}, {true, true, 0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::TargetFrameRateFor(c.on, c.editor, c.highRefresh), c.framesPerSec)
        << c.on << c.editor << c.highRefresh;
  // The window's frame timer follows the target: 30 a second is a frame of 33 ms, none the shortest.
  EXPECT_EQ(engine::Game::FrameIntervalMsFor(30), 33);
  // 1000 / 60 is 16.67 and is cut to 16. A target of 1000 would come to 1 ms but is held at 8, the
  // same interval that -1 gets.
  EXPECT_EQ(engine::Game::FrameIntervalMsFor(60), 16);
  EXPECT_EQ(engine::Game::FrameIntervalMsFor(-1), 8);
  EXPECT_EQ(engine::Game::FrameIntervalMsFor(1000), 8);
}

// Face up, face down and unknown do not tell which edge of the screen is up, so they fall back to
// portrait.
TEST(SettingsRules, TheLockKeepsASidewaysOrUpsideDownScreenAndOtherwisePortrait) {
  const std::pair<DeviceOrientation, ScreenOrientation> cases[] = {
      {DeviceOrientation::LandscapeRight, ScreenOrientation::LandscapeRight},
      {DeviceOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
      {DeviceOrientation::PortraitUpsideDown, ScreenOrientation::PortraitUpsideDown},
      {DeviceOrientation::Portrait, ScreenOrientation::Portrait},
      {DeviceOrientation::FaceUp, ScreenOrientation::Portrait},
      {DeviceOrientation::FaceDown, ScreenOrientation::Portrait},
      {DeviceOrientation::Unknown, ScreenOrientation::Portrait},
  };
  for (const auto& [held, locked] : cases)
    EXPECT_EQ(platform::LockedOrientationFor(held), locked);
}

TEST(SettingsRules, TheDeviceOptionsReachTheScreenAndTheFrameRate) {
  // The screen state is static, so it is reset at both ends to keep it from leaking into other
  // tests. The target frame rate is static too and is left at 30, its value with performance mode
  // off.
  platform::DeviceScreen::Reset();
  shell::ConfigPopup config;
  // The lock takes the orientation held when it is switched on, so this has to be set first.
  platform::DeviceScreen::heldOrientation = DeviceOrientation::LandscapeRight;
  config.SetIsLockScreenOrientationOn(true);
  EXPECT_EQ(platform::DeviceScreen::orientation, ScreenOrientation::LandscapeRight);
  config.SetIsLockScreenOrientationOn(false);
  EXPECT_EQ(platform::DeviceScreen::orientation, ScreenOrientation::AutoRotation);

  config.SetIsAlwaysOnOn(true);
  EXPECT_EQ(platform::DeviceScreen::sleepTimeout, -1);
  config.SetIsAlwaysOnOn(false);
  EXPECT_EQ(platform::DeviceScreen::sleepTimeout, -2);

  config.SetIsPerformanceModeOn(true);
  // By the table in the first test, 60 rather than -1 means the option is applied here with the
  // editor flag off and a high refresh value of 0.
  EXPECT_EQ(engine::Game::TargetFrameRate(), 60);
  config.SetIsPerformanceModeOn(false);
  EXPECT_EQ(engine::Game::TargetFrameRate(), 30);
  platform::DeviceScreen::Reset();
}

TEST(SettingsRules, OnlyAnOddGameSendsItsPlayLogAndTheFirstOddStateNamesIt) {
  // The base reading is ordinary in every respect, with gems just one short of the limit. The
  // cases are built from copies that change a few fields, so a wrong tag points to the rule that
  // failed.
  shell::CloudSaveReadings ordinary;
  ordinary.kelmoMaxAgeSec = {500, 400, 300, 200};
  ordinary.lastKelmoLevel = 4;
  ordinary.lastDailyRewardRedeemedIndex = 3;
  ordinary.dailyRewardRowCount = 28;
  ordinary.gem = core::UInt128{4'999'999'999'999ULL};
  EXPECT_FALSE(shell::CloudSaveOddState(ordinary));

  // Ten levels whose oldest items are 1 to 99 seconds old.
  shell::CloudSaveReadings young = ordinary;
  // The 0 and the 100 at the end lie just outside the young range of 1 to 99, so exactly ten of
  // the twelve entries count.
  young.kelmoMaxAgeSec = {1, 10, 20, 30, 40, 50, 60, 70, 80, 99, 0, 100};
  young.lastKelmoLevel = 10;
  struct Case {
    const char* name;
    shell::CloudSaveReadings readings;
    const char* tag;  // none: no upload
    const char* detail;
  };
  std::vector<Case> cases;
  cases.push_back({"young items on a high board", young, "veryYoungKelmo", "10, LSL:10"});
  shell::CloudSaveReadings low = young;
  // The ten young ages are still there, but the highest level is one too low. With the case above
  // this puts the limit at exactly 10.
  low.lastKelmoLevel = 9;
  cases.push_back({"young items but a highest level of 9", low, nullptr, nullptr});
  shell::CloudSaveReadings nine = young;
  nine.kelmoMaxAgeSec.back() = 100;
  // Zeroing the first age takes the count from ten to nine, because an age of 0 does not count as
  // young.
  nine.kelmoMaxAgeSec[0] = 0;
  cases.push_back({"only nine young levels", nine, nullptr, nullptr});
  shell::CloudSaveReadings daily = ordinary;
  daily.lastDailyRewardRedeemedIndex = 29;
  cases.push_back({"a daily reward past the table", daily, "dailyRewardBug", "29 / 28"});
  shell::CloudSaveReadings lastDay = ordinary;
  // An index equal to the row count is still ordinary, so the check is strictly greater: 28 of 28
  // passes and 29 is the first odd one.
  lastDay.lastDailyRewardRedeemedIndex = 28;
  cases.push_back({"the table's last day", lastDay, nullptr, nullptr});
  shell::CloudSaveReadings clock = daily;
  // The copy starts from the daily reward case, so its index goes back inside the table; otherwise
  // two odd states would hold at once and the result would hang on their order.
  clock.lastDailyRewardRedeemedIndex = 1;
  clock.timeDiscrepancyDetected = true;
  clock.timeDotTimeDiffSec = 12.5;
  clock.networkTimeDiffSec = -3;
  cases.push_back({"a clock that disagrees", clock, "timeDiscrepancy", "12.5, -3"});
  shell::CloudSaveReadings rich = ordinary;
  // One gem more than the ordinary reading, so the limit itself already counts as rich.
  rich.gem = core::UInt128{5'000'000'000'000ULL};
  cases.push_back({"five trillion gems", rich, "gemRich", "0, 0"});
  // Four odd states hold together and just one reason comes back, so the young item check has to
  // come before the other three.
  shell::CloudSaveReadings everything = rich;
  everything.kelmoMaxAgeSec = young.kelmoMaxAgeSec;
  everything.lastKelmoLevel = 10;
  everything.lastDailyRewardRedeemedIndex = 99;
  everything.timeDiscrepancyDetected = true;
  cases.push_back({"all at once: the first in order", everything, "veryYoungKelmo", "10, LSL:10"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reason = shell::CloudSaveOddState(c.readings);
    // A null tag has to be handled before the comparisons below, since building a string from a
    // null pointer is undefined.
    if (!c.tag) {
      EXPECT_FALSE(reason);
      continue;
    }
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->tag.toStdString(), c.tag);
    EXPECT_EQ(reason->detail.toStdString(), c.detail);
  }
}

TEST(SettingsRules, TheVersionLineShowsTheBuildOrSaysItIsUnknown) {
  EXPECT_EQ(shell::ConfigPopup::FormatAppMetaInfo("1.4.0", "312", "2026-12-29", "312,312"),
            QStringLiteral("v1.4.0#312 2026-12-29 [312,312]"));
  // An empty build number drops the date as well and replaces the last argument with UNKNOWN.
  EXPECT_EQ(shell::ConfigPopup::FormatAppMetaInfo("1.4.0", "", "2026-12-29", "0,"), QStringLiteral("v1.4.0 [UNKNOWN]"));
  // This build was numbered by no pipeline, so its line never shows the placeholder number.
  EXPECT_FALSE(shell::ConfigPopup::GetAppMetaInfo().contains(QStringLiteral("<?>")));
  EXPECT_TRUE(shell::ConfigPopup::GetAppMetaInfo().startsWith(QLatin1Char('v')));
}

TEST(SettingsRules, TheServiceIdIsThePseudoIdInThreeGroupsOfThreeDigits) {
  EXPECT_EQ(shell::ConfigPopup::FormatServiceId(123'456'789), QStringLiteral("123-456-789"));
  // Each group is padded on its own: the middle group is 4 and must read 004, and the last is 20
  // and must read 020.
  EXPECT_EQ(shell::ConfigPopup::FormatServiceId(100'004'020), QStringLiteral("100-004-020"));
  EXPECT_EQ(shell::ConfigPopup::FormatServiceId(0), QStringLiteral("000-000-000"));
  // Without a settings window the id line still reads as one, with zeros.
  EXPECT_EQ(shell::ConfigPopup::GetUserId(), QStringLiteral("ID: 000-000-000-000"));
}

}  // namespace
