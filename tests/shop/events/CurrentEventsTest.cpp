/*
 * Checks three independent pieces behind the events display: the balloon's pose as a function of
 * time, the costume bonuses as a function of ownership and hub level, and the shift from UTC to
 * the device's time zone. The first two work on values built per case, while the last changes the
 * process-wide TZ variable and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "board/hub/KelmoSpawnerBase.h"
#include "shop/events/CurrentEvents.h"
#include "shop/events/FirstAnniversaryUtil.h"

namespace {

using core::DateTime;
using shop::FirstAnniversaryUtil;

TEST(EventBalloon, RisesEveryEightSecondsAndRocksEverySixteen) {
  struct Case {
    double t;
    double rise;
    double tilt;
  };
  // Both motions repeat, so 1000 s is 0 into the 8 s rise and 8 into the 16 s rock, giving rise 0
  // and tilt 4. The tilt is linear: 2 s is a quarter of the way from -4 to 4, hence -2.
  const Case cases[] = {
      {0, 0, -4}, {2, 10, -2}, {4, 20, 0}, {8, 0, 4}, {12, 20, 0}, {16, 0, -4}, {20, 20, 0}, {1000, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const shop::BalloonPose pose = shop::BalloonPoseAt(c.t);
    EXPECT_NEAR(pose.rise, c.rise, 1e-9);
    EXPECT_NEAR(pose.tiltDegrees, c.tilt, 1e-9);
  }
}

// A hub whose highest level a case sets.
class Hub : public board::KelmoSpawnerBase {
 public:
  int level = 0;
  int LastKelmoLevel() const override { return level; }
};

TEST(FirstAnniversaryUtil, TheCostumeUnlocksDoubleStainsAtElevenAndTheFeverBonusAtTwentyOne) {
  struct Case {
    bool owned;
    int level;
    bool doubleStains;
    bool feverBonus;
  };
  const Case cases[] = {
      {true, 10, false, false}, {true, 11, true, false}, {true, 15, true, false},
      {true, 20, true, false},  {true, 21, true, true},  {false, 30, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "owned " << c.owned << ", level " << c.level);
    Hub hub;
    hub.level = c.level;
    // The list holds another id either way, so ownership has to be found by searching for
    // kCostumeId.
    hub.SetPurchasedCostumeList({core::QelInt(5), core::QelInt(c.owned ? FirstAnniversaryUtil::kCostumeId : 34)});
    EXPECT_EQ(FirstAnniversaryUtil::BaseCondition(hub), c.owned);
    EXPECT_EQ(FirstAnniversaryUtil::StainDoubleSpawnEnabled(hub), c.doubleStains);
    EXPECT_EQ(FirstAnniversaryUtil::FeverRiceIncomeBonusEnabled(hub), c.feverBonus);
  }
  EXPECT_FALSE(FirstAnniversaryUtil::StainDoubleSpawnEnabled()) << "no board, no bonus";
}

TEST(CurrentEvents, WindowsAreShownOnTheDevicesWallClock) {
  const char* old = std::getenv("TZ");
  // Copied into a string because the setenv calls below may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  // POSIX offsets count westward, so KST-9 is nine hours ahead of UTC and 20:30 becomes 05:30 the
  // next day.
  setenv("TZ", "KST-9", 1);
  tzset();
  EXPECT_EQ(shop::ToLocalTime(*DateTime::FromCivil(2030, 5, 1, 20, 30)), *DateTime::FromCivil(2030, 5, 2, 5, 30));
  setenv("TZ", "PST8PDT,M3.2.0,M11.1.0", 1);
  tzset();
  EXPECT_EQ(shop::ToLocalTime(*DateTime::FromCivil(2030, 1, 10, 12)), *DateTime::FromCivil(2030, 1, 10, 4))
      << "winter time";
  EXPECT_EQ(shop::ToLocalTime(*DateTime::FromCivil(2030, 7, 10, 12)), *DateTime::FromCivil(2030, 7, 10, 5))
      << "summer time";
  // MinValue stands for no begin and comes back unshifted, even in a zone behind UTC.
  EXPECT_EQ(shop::ToLocalTime(DateTime::MinValue()), DateTime::MinValue()) << "no begin stays no begin";
  // An unset TZ differs from an empty one, so it is unset again and not written back as an empty
  // string.
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
