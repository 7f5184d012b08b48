/*
 * Checks when a daily notification first fires under the hour rule and the moment rule, and what
 * the five second test button schedules. The first test feeds fixed dates to plain functions; the
 * second goes through the fixture's fake notification service and clock.
 */
#include "PlatformTable.h"
#include "platform/notification/DailyNotification.h"
#include "platform/notification/PlatformTestLocalNotification.h"

namespace rp = core::runtime_platform;

namespace {

TEST(DailyNotification, TheFirstFiringIsTodayWhileTheHourIsAhead) {
  // A fixed offset of nine hours keeps the results independent of the time zone of the machine.
  const auto at = [](int h, int m) { return QDateTime(QDate(2024, 6, 11), QTime(h, m), Qt::OffsetFromUTC, 9 * 3600); };
  const auto day = [](int d) { return QDateTime(QDate(2024, 6, d), QTime(9, 0), Qt::OffsetFromUTC, 9 * 3600); };
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(8, 30), 9), day(11));
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(9, 0), 9), day(12)) << "Android goes by the hour";
  EXPECT_EQ(platform::FirstDailyFiringByHour(at(9, 30), 9), day(12));
  // At exactly 9:00 the rules part: the hour 9 is not before 9, so the hour rule moves to the
  // 12th, while the moment has not passed and stays on the 11th.
  EXPECT_EQ(platform::FirstDailyFiringByMoment(at(9, 0), 9), day(11)) << "iOS goes by the moment";
  EXPECT_EQ(platform::FirstDailyFiringByMoment(at(9, 30), 9), day(12));
  const QDateTime utcMidnight(QDate(2024, 6, 11), QTime(0, 0), Qt::UTC);
  EXPECT_EQ(platform::FirstDailyFiringByHour(utcMidnight, 0), QDateTime(QDate(2024, 6, 12), QTime(0, 0), Qt::UTC))
      << "in UTC the hour is never before 0, so always tomorrow";
}

using LocalNotificationTest = PlatformTable;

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
