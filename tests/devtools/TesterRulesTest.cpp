// What the automatic tester stands on: when it may start, how its finger moves, and the tables its
// fixed script needs.
#include <gtest/gtest.h>

#include <cmath>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/tables/Data.h"
#include "core/tables/DataLookupGroups.h"
#include "devtools/tester/SmoothDamp.h"
#include "devtools/tester/TesterStart.h"

namespace {

using devtools::TesterStart::Refusal;

TEST(TesterStart, RunsOnlyInEditorModeOnAnExplicitFolderMarkedScratch) {
  QTemporaryDir marked;
  QTemporaryDir unmarked;
  QTemporaryDir markerIsAFolder;
  ASSERT_TRUE(marked.isValid() && unmarked.isValid() && markerIsAFolder.isValid());
  QFile marker(marked.filePath(QStringLiteral("scratch")));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  ASSERT_TRUE(QDir(markerIsAFolder.path()).mkdir(QStringLiteral("scratch")));

  struct Case {
    const char* what;
    bool editor;
    QString folder;
    const char* reasonHas;  // empty: it starts
  };
  const Case cases[] = {
      {"marked folder in editor mode", true, marked.path(), ""},
      {"not in editor mode", false, marked.path(), "editor mode"},
      {"no data folder named", true, QString(), "dataFolder"},
      {"blank data folder", true, QStringLiteral("  "), "dataFolder"},
      {"folder without the marker", true, unmarked.path(), "scratch"},
      {"marker is a folder", true, markerIsAFolder.path(), "scratch"},
      {"folder that does not exist", true, marked.filePath(QStringLiteral("gone")), "scratch"},
  };
  for (const Case& c : cases) {
    const QString reason = Refusal(c.editor, c.folder);
    if (*c.reasonHas == '\0') {
      EXPECT_TRUE(reason.isEmpty()) << c.what << ": " << reason.toStdString();
    } else {
      EXPECT_TRUE(reason.contains(QLatin1String(c.reasonHas))) << c.what << ": " << reason.toStdString();
      EXPECT_TRUE(reason.startsWith(QStringLiteral("The automatic tester does not start"))) << c.what;
    }
  }
}

TEST(TesterFinger, GlidesToItsTargetWithoutOvershootAndSettles) {
  for (const QPointF target : {QPointF(400, 700), QPointF(-50, 20), QPointF(3, 0.5)}) {
    QPointF at(0, 0);
    QPointF velocity;
    double farthestBeyond = 0;
    int frames = 0;
    for (; frames < 600 && std::hypot(target.x() - at.x(), target.y() - at.y()) > 0.5; ++frames) {
      at = devtools::SmoothDamp(at, target, velocity, 0.2, 1.0 / 60);
      // Past the target along each axis, measured from the start's side.
      farthestBeyond = std::max({farthestBeyond, target.x() >= 0 ? at.x() - target.x() : target.x() - at.x(),
                                 target.y() >= 0 ? at.y() - target.y() : target.y() - at.y()});
    }
    EXPECT_LT(frames, 90) << "about 0.2 s smoothing settles within a second and a half";
    EXPECT_GT(frames, 10) << "a glide, not a jump";
    EXPECT_LE(farthestBeyond, 1e-3);
  }
  // A large step (a slow frame) lands next to the target, never past it.
  double velocity = 0;
  const double landed = devtools::SmoothDamp(0, 10, velocity, 0.2, 5);
  EXPECT_LE(landed, 10);
  EXPECT_GT(landed, 9.9);
  // No time, no move.
  EXPECT_DOUBLE_EQ(devtools::SmoothDamp(3, 10, velocity, 0.2, 0), 3);
}

// The fixed script gathers three items, merges them up to level 3 and buys the second shop row when
// the board is full, which is the capacity only while the spawn-level upgrade is hidden.
TEST(TesterTables, TheGameStartsAsTheTestersScriptNeeds) {
  core::Data::ResetSharedDataSetForTests();
  core::Data::AssignSharedDataSetConditional();
  const std::shared_ptr<const core::DataSet> tables = core::Data::DataSet;
  ASSERT_TRUE(tables);
  const auto start = [](const char* upgrade) { return core::DataSet::GetShopProductIdInitialValue(upgrade); };
  EXPECT_GE(start("maxSpawnCount"), 3);
  EXPECT_GE(start("maxGatherStored"), 3);
  EXPECT_EQ(start("spawnAtOnceCount"), 1);
  bool found = false;
  for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables) {
    if (std::string_view(upgrade.id) != "spawnKelmoLevel") continue;
    const auto& steps = (*tables).*upgrade.table;
    ASSERT_TRUE(steps && !steps->empty());
    EXPECT_GT(steps->front().condArg1.ToLong(), 4) << "the spawn-level row must stay hidden past level 3";
    found = true;
  }
  EXPECT_TRUE(found);
  core::Data::ResetSharedDataSetForTests();
}

}  // namespace
