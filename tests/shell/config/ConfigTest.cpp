// The settings' language list, the idle blur's watchdog and the skins a new player owns.
#include <gtest/gtest.h>
#include <QSignalSpy>

#include "core/text/DisplaySettings.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "shell/config/ConfigPopup.h"
#include "shell/skin/PostprocessingBlur.h"
#include "shell/skin/SkinManager.h"
#include "support/LogCapture.h"

namespace {

using core::KelmoLanguageCode;

// The clock, the input and the chosen language are shared by the whole process. Clock and language
// are put back both before and after each test, the input only before, and the tests rely on
// starting in Korean.
class Settings : public ::testing::Test {
 protected:
  Settings() {
    engine::Time::Reset();
    engine::Input::Reset();
    core::DisplaySettings::Current().CurrentLanguageCode = KelmoLanguageCode::Ko;
  }
  ~Settings() override {
    engine::Time::Reset();
    core::DisplaySettings::Current().CurrentLanguageCode = KelmoLanguageCode::Ko;
  }
};

TEST_F(Settings, TheLanguageListChoosesByPositionAndTheCurrentLanguageChangesNothing) {
  const std::pair<int, KelmoLanguageCode> rows[] = {{0, KelmoLanguageCode::Ko},
                                                    {1, KelmoLanguageCode::Ch},
                                                    {2, KelmoLanguageCode::Tw},
                                                    {3, KelmoLanguageCode::Ja},
                                                    {4, KelmoLanguageCode::En}};
  shell::ConfigPopup config;
  QSignalSpy changed(&config, &shell::ConfigPopup::languageChanged);
  for (const auto& [index, code] : rows) {
    EXPECT_EQ(shell::ConfigPopup::GetLanguageIndex(code), index);
    config.OnLanguageValueChanged(index);
    EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, code) << index;
    EXPECT_EQ(config.LanguageIndex(), index);
  }
  const int count = static_cast<int>(changed.count());
  EXPECT_EQ(count, 4) << "Korean was already chosen";
  // Index 4 is English, where the loop ended; 5 and -1 lie one step past either end of the list.
  config.OnLanguageValueChanged(4);
  config.OnLanguageValueChanged(5);
  config.OnLanguageValueChanged(-1);
  EXPECT_EQ(changed.count(), count) << "the current language and positions off the list change nothing";
  EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, KelmoLanguageCode::En);
  // A code that is not on the list gives -1, which OnLanguageValueChanged ignores, so passing the
  // result on would change nothing.
  EXPECT_EQ(shell::ConfigPopup::GetLanguageIndex(static_cast<KelmoLanguageCode>(9)), -1);
}

TEST_F(Settings, ATogglesHandlerRunsOnlyWhenItsStateChanges) {
  shell::ConfigPopup config;
  QSignalSpy changed(&config, &shell::ConfigPopup::optionChanged);
  config.SetIsShowNoMergeOn(true);
  // The repeated value emits nothing, so three calls give two signals. The first call counts
  // because the option starts out off.
  config.SetIsShowNoMergeOn(true);
  config.SetIsShowNoMergeOn(false);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(Settings, TheBlurOptionWithoutTheBoardSceneSwitchesNothing) {
  // No blur object is assigned to the popup here, so the setter has to store the state without one
  // to switch.
  shell::ConfigPopup config;
  config.SetIsBlurWatchdogOn(true);
  EXPECT_TRUE(config.IsBlurWatchdogOn()) << "the toggle itself keeps its state for the save";
}

// The watchdog's per-frame step, run by hand.
class SteppedBlur : public shell::PostprocessingBlur {
 public:
  using shell::PostprocessingBlur::Update;
};

TEST_F(Settings, TheBlurComesAfterTenIdleSecondsOfGameTimeAndGoesAtTheNextInput) {
  shell::ConfigPopup config;
  SteppedBlur blur;
  config.postprocessingBlur = &blur;
  // Disabled by hand first, so the enabled state checked below can only come from the option.
  blur.SetEnabled(false);
  // The idle time counts from here: at 110 exactly ten seconds have passed, which is not enough,
  // and 110.5 is past the limit.
  engine::Time::time = 100;
  config.SetIsBlurWatchdogOn(true);
  EXPECT_TRUE(blur.IsEnabled());
  QSignalSpy captures(&blur, &shell::PostprocessingBlur::captureRequested);

  engine::Time::time = 110;
  blur.Update();
  EXPECT_FALSE(blur.EnableBlur()) << "ten seconds are not more than ten";
  engine::Time::time = 110.5;
  blur.Update();
  EXPECT_TRUE(blur.EnableBlur());
  engine::Time::time = 111;
  blur.Update();
  EXPECT_EQ(captures.count(), 1) << "one picture for the whole blur";

  engine::Input::FeedKey(Qt::Key_A, true);
  // The key is fed first and the frame begun after it, so the Update that follows sees the key
  // held.
  engine::Input::BeginFrame();
  blur.Update();
  EXPECT_FALSE(blur.EnableBlur()) << "a held key ends it";
  engine::Input::FeedKey(Qt::Key_A, false);
  engine::Input::Reset();

  // The key was last seen at 111, so 19 idle seconds have passed and the blur is up again. The
  // switch-off below needs a running blur to end.
  engine::Time::time = 130;
  blur.Update();
  ASSERT_TRUE(blur.EnableBlur());
  config.SetIsBlurWatchdogOn(false);
  EXPECT_FALSE(blur.EnableBlur()) << "switching the option off ends a running blur";
  EXPECT_FALSE(blur.IsEnabled());
}

TEST_F(Settings, TheBlurPictureIsAThirtySecondOfEachSide) {
  // 1080 / 32 is 33.75 and is cut to 33, not rounded to 34; 1920 / 32 is exactly 60.
  EXPECT_EQ(shell::PostprocessingBlur::ReducedSize(1080), 33);
  EXPECT_EQ(shell::PostprocessingBlur::ReducedSize(1920), 60);
}

TEST_F(Settings, ANewPlayerOwnsTheFirstSkinOfEachKind) {
  shell::SkinManager skins;
  using Set = shell::SkinManager::SkinSet;
  // Zero is the index of the first skin, so a new player's set holds one element and is not empty.
  EXPECT_EQ(skins.purchasedBackgroundSet, Set{core::QelLong(0)});
  EXPECT_EQ(skins.purchasedFloorSet, Set{core::QelLong(0)});
  EXPECT_EQ(skins.purchasedMusicSet, Set{core::QelLong(0)});
  QSignalSpy changed(&skins, &shell::SkinManager::skinChanged);
  skins.SetBackground(7);
  skins.SetBackground(7);
  skins.SetFloor(20);
  // Three calls but two signals: setting background 7 a second time is no change.
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(skins.Floor(), 20) << "the scene shows no floor for an index past its pictures";
}

}  // namespace
