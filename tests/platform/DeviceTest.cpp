/*
 * Checks the small device helpers: notch margins, vibration, build information and the compiled-in
 * platform. The notch groups write to a fake rectangle whose values are compared after each
 * switch. Vibration is tested twice, once through replaceable hooks and once down to the local
 * vibrator under different runtime platforms. The second of these changes the global runtime
 * platform and has to put it back.
 */
#include <gtest/gtest.h>

#include <QtCore/QRegularExpression>

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "platform/device/AppMetaInfo.h"
#include "platform/device/ApplicationUtil.h"
#include "platform/device/Vibration.h"
#include "platform/local/LocalVibrator.h"
#include "platform/notch/BottomNotchOffsetGroup.h"
#include "platform/notch/TopNotchOffsetGroup.h"

namespace {

class FakeRect : public platform::IUiRect {
 public:
  // All x values differ and are non-zero, so a group that changed the wrong edge or the horizontal
  // part would show up.
  QPointF offsetMin{7, 3};
  QPointF offsetMax{11, 5};
  QPointF anchored{13, 2};
  QPointF OffsetMin() const override { return offsetMin; }
  void SetOffsetMin(QPointF o) override { offsetMin = o; }
  QPointF OffsetMax() const override { return offsetMax; }
  void SetOffsetMax(QPointF o) override { offsetMax = o; }
  QPointF AnchoredPosition() const override { return anchored; }
  void SetAnchoredPosition(QPointF p) override { anchored = p; }
};

TEST(NotchOffsetGroups, MoveOnlyTheVerticalEdge) {
  FakeRect rect;
  platform::TopNotchOffsetGroup top;
  top.rt = &rect;
  // Only the inactive margin is set. The -40 seen when active comes from the group's default,
  // applied downwards from the top edge.
  top.notNotchMargin = -4;
  top.SetNotchMarginActive(true);
  EXPECT_EQ(rect.offsetMax, QPointF(11, -40));
  top.SetNotchMarginActive(false);
  EXPECT_EQ(rect.offsetMax, QPointF(11, -4));
  EXPECT_EQ(rect.offsetMin, QPointF(7, 3));

  platform::BottomNotchOffsetGroup bottom;
  bottom.rt = &rect;
  bottom.SetNotchMarginActive(true);
  EXPECT_EQ(rect.offsetMin, QPointF(7, 30));
  EXPECT_TRUE(bottom.NotchMarginActive());
  bottom.SetNotchMarginActive(false);
  // Switching off writes the inactive margin, 0 by default, and does not bring back the 3 the
  // rectangle started with.
  EXPECT_EQ(rect.offsetMin, QPointF(7, 0));
  EXPECT_FALSE(bottom.NotchMarginActive());
  EXPECT_EQ(rect.anchored, QPointF(13, 2));

  // With a bottom pivot the group moves the anchored position instead: its y goes from 2 to 30,
  // while offsetMin stays at the 0 written before.
  bottom.isBottomPivot = true;
  bottom.SetNotchMarginActive(true);
  EXPECT_EQ(rect.anchored, QPointF(13, 30));
  EXPECT_EQ(rect.offsetMin, QPointF(7, 0));

  platform::TopNotchOffsetGroup unwired;
  // With no rectangle assigned the call has to return without touching one; finishing without a
  // crash is the whole check.
  unwired.SetNotchMarginActive(true);
}

TEST(Vibration, FollowsThePlayersOptionAndHasNoDeviceOnDesktop) {
  platform::Vibration vibration;
  vibration.Vibrate();
  EXPECT_FALSE(vibration.AndroidVibrator(200));

  int standard = 0;
  std::vector<int64_t> android;
  vibration.standardVibration = [&] { ++standard; };
  vibration.Vibrate();
  // The hook is set but the option is still at its default, off, so neither call may reach it.
  EXPECT_FALSE(vibration.AndroidVibrator(200));
  EXPECT_EQ(standard, 0);

  vibration.SetVibrateOnFeverPrologue(true);
  vibration.Vibrate();
  EXPECT_FALSE(vibration.AndroidVibrator(200));
  // Vibrate counts once. AndroidVibrator, lacking a hook of its own, falls back to the standard
  // vibration, which makes 2, and still returns false.
  EXPECT_EQ(standard, 2);
  vibration.androidVibrator = [&](int64_t ms) { android.push_back(ms); };
  EXPECT_TRUE(vibration.AndroidVibrator(200));
  EXPECT_EQ(android, std::vector<int64_t>{200});
}

TEST(AppMetaInfo, OnlyTheMarkerNumberIsATemporaryBuild) {
  // The marker must match exactly: the row with a trailing space is not trimmed and does not count
  // as temporary.
  for (const auto& [number, temporary] :
       {std::pair{"<?>", true}, std::pair{"", false}, std::pair{"<?> ", false}, std::pair{"1042", false}}) {
    EXPECT_EQ(platform::AppMetaInfo{.buildNumber = number}.IsTemporaryBuild(), temporary) << number;
  }
  const platform::AppMetaInfo& build = platform::AppMetaInfo::Load();
  EXPECT_FALSE(build.buildNumber.isEmpty());
  // Only the shape of the date is checked, four, two and two digits, because the value changes
  // from build to build.
  EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d{2}-\\d{2}$").match(build.buildStartDateTime).hasMatch())
      << build.buildStartDateTime.toStdString();
  EXPECT_EQ(platform::ApplicationUtil::platform, core::runtime_platform::kLinuxDesktop);
}

}  // namespace

// Without a hook of its own the option reaches the device's vibration, which only a phone has.
TEST(Vibration, TheOptionBuzzesThePhonesOwnMotorAndNothingOnAComputer) {
  namespace rp = core::runtime_platform;
  struct Case {
    int runtimePlatform;
    bool option;
    int buzzes;
  };
  const Case cases[] = {{rp::kAndroid, true, 1},
                        {rp::kIPhone, true, 1},
                        {rp::kAndroid, false, 0},
                        {rp::kLinuxDesktop, true, 0},
                        {rp::kWindowsDesktop, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtimePlatform);
    core::KelmoApplication::SetRuntimePlatform(c.runtimePlatform);
    platform::Vibration vibration;
    vibration.SetVibrateOnFeverPrologue(c.option);
    // The count is static and carries over from row to row, so each row compares the difference
    // and not the total.
    const int before = platform::LocalVibrator::BuzzCount();
    vibration.Vibrate();
    EXPECT_EQ(platform::LocalVibrator::BuzzCount() - before, c.buzzes);
  }
  // The runtime platform is global; leaving the last row's value would affect tests that run
  // later.
  core::KelmoApplication::SetRuntimePlatform(rp::kBuildTarget);
}
