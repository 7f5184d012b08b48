// The playthrough's record: each milestone once and in order, progress that resets the wall, the
// curve as CSV, and the plot drawn from it.
#include <gtest/gtest.h>
#include <QColor>
#include <QImage>

#include "CurvePlot.h"
#include "PacingLog.h"

namespace {

using playthrough::Milestone;
using playthrough::PacingLog;
using playthrough::Standing;

Standing At(double minutes, int level, int64_t purchases = 0, int lines = 1) {
  Standing s;
  s.activeSec = minutes * 60;
  s.calendarSec = minutes * 60 + 3600;
  s.level = level;
  s.purchases = purchases;
  s.lines = lines;
  return s;
}

std::vector<QString> Names(const std::vector<Milestone>& milestones) {
  std::vector<QString> names;
  for (const Milestone& m : milestones)
    names.push_back(m.name);
  return names;
}

TEST(PacingLog, EachMilestoneComesOnceInOrderEvenWhenSeveralArriveTogether) {
  PacingLog log;
  EXPECT_TRUE(log.Record(At(0, 1)).empty());
  EXPECT_EQ(Names(log.Record(At(1, 3, 1))), std::vector<QString>{"first purchase"});
  EXPECT_TRUE(log.Record(At(2, 9, 5)).empty());
  // A restart may find a jump: two levels and two lines past their marks at once.
  Standing jump = At(30, 26, 9, 3);
  jump.legends = 1;
  jump.stages = 23;
  EXPECT_EQ(Names(log.Record(jump)),
            (std::vector<QString>{"level 10", "level 25", "line 2", "line 3", "legend 1", "10 stages", "20 stages"}));
  EXPECT_TRUE(log.Record(At(31, 26, 9, 3)).empty()) << "nothing twice";

  const auto tenth = log.Find("level 10");
  ASSERT_TRUE(tenth);
  EXPECT_DOUBLE_EQ(tenth->activeSec, 30 * 60);
  EXPECT_DOUBLE_EQ(tenth->calendarSec, 30 * 60 + 3600);
  EXPECT_FALSE(log.Find("level 50"));
}

TEST(PacingLog, TheWallIsTheLongestStretchWithoutProgressAfterTheFirstTenMinutes) {
  PacingLog log;
  log.Record(At(0, 1));
  log.Record(At(9, 1));  // a slow start does not count as a wall
  log.Record(At(12, 2));
  EXPECT_DOUBLE_EQ(log.LongestWallSec(), 2 * 60);
  log.Record(At(40, 2));
  EXPECT_DOUBLE_EQ(log.SecondsWithoutProgress(), 28 * 60) << "still waiting";
  log.Record(At(50, 2, 1));  // a purchase is progress too
  EXPECT_DOUBLE_EQ(log.SecondsWithoutProgress(), 0);
  EXPECT_DOUBLE_EQ(log.LongestWallSec(), 38 * 60);
  log.Record(At(55, 3, 1));
  EXPECT_DOUBLE_EQ(log.LongestWallSec(), 38 * 60);
}

TEST(PacingLog, TheCurveIsSampledEachMinuteAndAtEachNewLevel) {
  PacingLog log;
  log.Record(At(0, 1));
  log.Record(At(0.2, 1));  // same minute, same level: no sample
  log.Record(At(0.5, 2));  // a new level is always a sample
  log.Record(At(1.0, 2));  // the next minute
  EXPECT_EQ(log.Curve().size(), 3u);
  const QStringList lines = log.CurveCsv().trimmed().split('\n');
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[0], "active_hours,calendar_hours,level,lines,legends,stages,purchases,rice_log10,gems");
  EXPECT_EQ(lines[2], "0.0083,1.0083,2,1,0,0,0,0.00,0");
  EXPECT_EQ(PacingLog::Clock(3 * 3600 + 7 * 60 + 5.9), "3:07:05");
}

TEST(CurvePlot, DrawsTheCurveInItsOwnColourAndMarksTheMilestones) {
  PacingLog log;
  for (int minute = 0; minute <= 120; minute += 5)
    log.Record(At(minute, minute / 4 + 1, minute > 0 ? 1 : 0));
  const QImage image = playthrough::DrawCurve(log, "test");
  ASSERT_FALSE(image.isNull());
  const auto count = [&](QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  };
  EXPECT_GT(count(QColor(0xE0, 0x8A, 0x1E).rgb()), 200) << "the curve";
  EXPECT_GT(count(QColor(0x3B, 0x8E, 0x6B).rgb()), 20) << "the milestone dots";
}

}  // namespace
