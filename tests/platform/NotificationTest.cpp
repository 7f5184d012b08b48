#include "PlatformTable.h"
#include "core/tables/Data.h"
#include "platform/notification/DailyNotification.h"
#include "platform/notification/KelmoNotification.h"
#include "platform/notification/PlatformLocalNotification.h"

using platform::BuildDailyNotificationRequest;
using platform::DailyNotificationFacts;
namespace rp = core::runtime_platform;

namespace {

TEST(DailyNotification, MidnightUtcInLocalHours) {
  const std::pair<int, int> cases[] = {
      {9 * 3600, 9}, {0, 0}, {-5 * 3600, 19}, {5 * 3600 + 1800, 5}, {-(3 * 3600 + 1800), 21}, {14 * 3600, 14}};
  for (const auto& [offsetSec, hours] : cases)
    EXPECT_EQ(platform::LocalHoursOfUtcMidnight(offsetSec), hours) << offsetSec;
}

TEST(DailyNotification, TheFirstFiringIsTodayWhileTheHourIsAhead) {
  const auto at = [](int h, int m) { return QDateTime(QDate(2024, 6, 11), QTime(h, m), Qt::OffsetFromUTC, 9 * 3600); };
  const auto day = [](int d) { return QDateTime(QDate(2024, 6, d), QTime(9, 0), Qt::OffsetFromUTC, 9 * 3600); };
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(8, 30), 9), day(11));
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(9, 0), 9), day(12)) << "Android goes by the hour";
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(9, 30), 9), day(12));
  EXPECT_EQ(platform::FirstDailyFiringByMoment(at(9, 0), 9), day(11)) << "iOS goes by the moment";
  EXPECT_EQ(platform::FirstDailyFiringByMoment(at(9, 30), 9), day(12));
  const QDateTime utcMidnight(QDate(2024, 6, 11), QTime(0, 0), Qt::UTC);
  EXPECT_EQ(platform::FirstDailyFiringByHour(utcMidnight, 0), QDateTime(QDate(2024, 6, 12), QTime(0, 0), Qt::UTC))
      << "in UTC the hour is never before 0, so always tomorrow";
}

TEST(DailyNotification, TheNextRewardsDayTextAndThePictureOfTheHighestItem) {
  std::vector<core::DailyRewardData> rows(3);
  for (int i = 0; i < 3; ++i) {
    rows[static_cast<size_t>(i)].notificationDesc = "\\Come back for {0} rice";
    rows[static_cast<size_t>(i)].amount = 1000 * (i + 1);
  }
  const auto request = BuildDailyNotificationRequest(
      {.lastDailyRewardRedeemedIndex = 1, .lastKelmoLevel = 12, .iPhone = false, .utcOffsetSec = -5 * 3600}, rows);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->title, "\\2일차 이벤트") << "the day after the last one taken";
  EXPECT_EQ(request->body, "\\Come back for 2000 rice");
  EXPECT_EQ(request->largeIcon, "kelm_00_011");
  EXPECT_EQ(request->localHours, 19);

  const auto onIPhone = BuildDailyNotificationRequest({.lastDailyRewardRedeemedIndex = 0, .iPhone = true}, rows);
  EXPECT_EQ(onIPhone->title, "🍮\\1일차 이벤트🍮");

  for (const auto& [level, icon] : {std::pair{1, "kelm_00_000"}, {80, "kelm_00_063"}, {0, "kelm_00_000"}})
    EXPECT_EQ(BuildDailyNotificationRequest({.lastKelmoLevel = level}, rows)->largeIcon, icon) << level;

  EXPECT_FALSE(BuildDailyNotificationRequest({.lastDailyRewardRedeemedIndex = 3}, rows)) << "every reward taken";
  EXPECT_FALSE(BuildDailyNotificationRequest({.lastDailyRewardRedeemedIndex = -1}, rows));
}

class LocalNotificationTest : public PlatformTable {
 protected:
  platform::KelmoNotification builder;
  platform::PlatformLocalNotification component;
};

TEST_F(LocalNotificationTest, ThePhonesScheduleTheBoardsNextRewardAndThePausesReplaceIt) {
  core::Data::AssignSharedDataSetConditional();
  table.notification = &builder;
  board.lastKelmoLevel = 80;
  Choose(rp::kAndroid);
  component.RegisterAllRepeatingNotifications();
  ASSERT_EQ(notifications.scheduled.size(), 1u);
  const platform::LocalNotification& daily = notifications.scheduled.at(1).first;
  EXPECT_TRUE(daily.title.contains("1")) << daily.title.toStdString();
  EXPECT_EQ(daily.largeIcon, "kelm_00_063");
  EXPECT_EQ(daily.fireTime.time(), QTime(9, 0)) << "UTC+9";
  component.RemoveAllRepeatingNotifications();
  EXPECT_TRUE(notifications.scheduled.empty());

  board.lastDailyRewardRedeemedIndex = static_cast<int64_t>(core::Data::DataSet->DailyRewardData->size());
  component.RegisterAllRepeatingNotifications();
  EXPECT_TRUE(notifications.scheduled.empty()) << "every reward taken: nothing to announce";

  Choose(rp::kLinuxDesktop);
  board.lastDailyRewardRedeemedIndex = 0;
  logger.lines.clear();
  component.RegisterAllRepeatingNotifications();
  EXPECT_TRUE(logger.lines.isEmpty()) << "desktop players do not schedule at all";
  core::Data::ResetSharedDataSetForTests();
}

TEST_F(LocalNotificationTest, ABridgeFailureIsLoggedAndTheGameGoesOn) {
  table.notification = &builder;
  Choose(rp::kAndroid);
  notifications.fails = true;
  kelmo::test::ExpectLog("JavaBridgeError: no notification plug-in");
  component.RegisterAllRepeatingNotifications();
  EXPECT_TRUE(notifications.scheduled.empty());
}

TEST_F(LocalNotificationTest, WithoutABoardThereIsNothingToAnnounce) {
  board.present = false;
  kelmo::test::ExpectLog("RegisterAllRepeatingNotifications(): KelmoSpawner.Instance is null. Abort.");
  EXPECT_FALSE(builder.GetNotificationRequest());
}

TEST_F(LocalNotificationTest, TheFiveSecondTestButtonSchedulesItsTestNotification) {
  Choose(rp::kAndroid);
  platform::PlatformTestLocalNotification test;
  test.ScheduleNotification5000ms();
  ASSERT_EQ(notifications.scheduled.size(), 1u);
  const platform::LocalNotification& n = notifications.scheduled.begin()->second.first;
  EXPECT_EQ(n.title, "Test");
  EXPECT_EQ(n.text, "ID: 1, 5000 ms after");
  EXPECT_EQ(n.largeIcon, "icon1024_2_gray");
  EXPECT_EQ(n.fireTime, now.addSecs(5));
}

}  // namespace
