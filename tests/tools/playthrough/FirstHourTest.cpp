// The tool plays the first stretch of a new game and the early pacing holds: the first purchase
// within a minute or so and level 10 near ten minutes, with no error logged and no wall.
#include <map>

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Minutes of active play, read from the tool's milestone lines.
std::map<QString, double> Milestones(const QString& output) {
  std::map<QString, double> found;
  const QRegularExpression line(QStringLiteral("milestone (.+?)\\s*: active (\\d+):(\\d\\d):(\\d\\d)"));
  for (auto it = line.globalMatch(output); it.hasNext();) {
    const auto m = it.next();
    found[m.captured(1)] = m.captured(2).toInt() * 60 + m.captured(3).toInt() + m.captured(4).toInt() / 60.0;
  }
  return found;
}

TEST(FirstHour, TheEarlyMilestonesComeNearTheirAims) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(QStringLiteral(KELMO_PLAYTHROUGH_PATH),
             {"--hours", "1", "--sitting-minutes", "25", "--stuck-hours", "0.5", "--data", folder.filePath("data"),
              "--csv", folder.filePath("curve.csv")});
  ASSERT_TRUE(tool.waitForStarted());
  // The hour takes about three minutes on an idle machine; a machine busy with other builds may take
  // many times that.
  if (!tool.waitForFinished(45 * 60 * 1000)) {
    tool.kill();
    tool.waitForFinished();
    FAIL() << "the hour did not end";
  }
  const QString output = QString::fromUtf8(tool.readAll());
  ASSERT_EQ(tool.exitCode(), 0) << output.right(3000).toStdString();

  const auto milestones = Milestones(output);
  ASSERT_TRUE(milestones.contains("first purchase")) << output.toStdString();
  ASSERT_TRUE(milestones.contains("level 10")) << output.toStdString();
  // The aims are a minute and ten minutes; a wide margin lets the player's luck vary.
  EXPECT_LT(milestones.at("first purchase"), 2.0);
  EXPECT_GT(milestones.at("level 10"), 4.0) << "far too fast";
  EXPECT_LT(milestones.at("level 10"), 20.0);
  EXPECT_TRUE(output.contains("stopped after 1 hours of play")) << output.right(2000).toStdString();
  EXPECT_TRUE(QFile::exists(folder.filePath("curve.csv")));
}

}  // namespace
