// The daily reminder: what it says, and that the board schedules it on pause and takes it back on
// resume, on phones only.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "board/hub/KelmoSpawner.h"
#include "board/notification/KelmoNotification.h"
#include "board/notification/PlatformLocalNotification.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "engine/Loop.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformEditor.h"
#include "platform/backend/PlatformInterface.h"

namespace board {
namespace {

namespace rp = core::runtime_platform;

core::DailyRewardData Day(int day, const char* notificationDesc, int amount) {
  core::DailyRewardData row;
  row.day = day;
  row.notificationDesc = notificationDesc;
  row.amount = amount;
  return row;
}

// Rows are in day order from day 1, so the number of days already taken is also the index of the
// next row: 1 taken selects "gems {0}" with 30.
const std::vector<core::DailyRewardData> kCalendar = {Day(1, "rice {0}", 10000), Day(2, "gems {0}", 30)};

TEST(DailyReminder, NamesTheNextDayItsRewardAndTheHighestItem) {
  // Without a font manager a reference stays as written, so the title keeps its backslash.
  struct Case {
    int64_t taken;
    int lastKelmoLevel;
    bool iPhone;
    const char* title;
    const char* body;
    const char* icon;
  };
  // The icon number is the level minus one, held between 0 and 63: level 12 gives 011, levels 64
  // and 121 both give 063, and level 0 gives 000 instead of a negative number. The amount replaces
  // {0} in the body, and the iPhone flag alone adds the emoji at both ends of the title.
  const Case cases[] = {
      {0, 1, false, "\\1일차 이벤트", "rice 10000", "kelm_00_000"},
      {1, 12, false, "\\2일차 이벤트", "gems 30", "kelm_00_011"},
      {1, 64, true, "🍮\\2일차 이벤트🍮", "gems 30", "kelm_00_063"},
      {0, 121, false, "\\1일차 이벤트", "rice 10000", "kelm_00_063"},
      {0, 0, false, "\\1일차 이벤트", "rice 10000", "kelm_00_000"},
  };
  for (const Case& c : cases) {
    const auto request = KelmoNotification::BuildRequest(c.taken, kCalendar, c.lastKelmoLevel, c.iPhone, 9 * 3600);
    // Fatal on purpose, because the lines below dereference the request.
    ASSERT_TRUE(request) << "day " << c.taken + 1;
    EXPECT_EQ(request->title, QString::fromUtf8(c.title));
    EXPECT_EQ(request->body, QString::fromUtf8(c.body));
    EXPECT_EQ(request->largeIcon, QString::fromUtf8(c.icon)) << "level " << c.lastKelmoLevel;
    EXPECT_EQ(request->localHours, 9);
  }
  // Two days taken points past the last row. A negative count and an empty calendar have no next
  // row either, and each yields an empty result instead of a request.
  EXPECT_FALSE(KelmoNotification::BuildRequest(2, kCalendar, 5, false, 0)) << "every day taken";
  EXPECT_FALSE(KelmoNotification::BuildRequest(-1, kCalendar, 5, false, 0));
  EXPECT_FALSE(KelmoNotification::BuildRequest(0, {}, 5, false, 0));
}

TEST(DailyReminder, FiresAtTheLocalHourOfUtcMidnight) {
  // Offsets are seconds east of UTC and the answer is an hour of the day: -5 hours wraps round to
  // 19, and the half hour in 5:30 is dropped.
  const std::pair<int, int> cases[] = {
      {9 * 3600, 9}, {0, 0}, {-5 * 3600, 19}, {5 * 3600 + 1800, 5}, {-(3 * 3600 + 1800), 21}, {14 * 3600, 14},
  };
  for (const auto& [offsetSec, hours] : cases) {
    EXPECT_EQ(KelmoNotification::LocalHoursOfUtcMidnight(offsetSec), hours) << "offset " << offsetSec << " s";
  }
}

// Keeps each message as finished text, so tests can compare whole lines in the order they were
// written.
class RecordingLogger : public platform::IPlatformLogger {
 public:
  void Log(const QVariant& message) override { lines << message.toString(); }
  void LogFormat(const QString& format, const QVariantList& args) override {
    QString line = format;
    // Placeholders are filled by position, the first argument into {0}, the second into {1}, and
    // so on.
    for (qsizetype i = 0; i < args.size(); ++i)
      line.replace(QStringLiteral("{%1}").arg(i), args[i].toString());
    lines << line;
  }
  QStringList lines;
};

// A board scene's hub with the platform table and the editor's back-end, which writes what it would
// schedule to the platform log; the tables hold a two-day calendar.
class ReminderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Data::ResetSharedDataSetForTests();
    auto tables = std::make_shared<core::DataSet>();
    tables->DailyRewardData = kCalendar;
    // Each upgrade table is reached through a pointer to member and set to an empty list, so it
    // counts as present but without products. This happens before the set is assigned.
    for (const auto& upgrade : core::DataLookupGroups::kUpgradeTables)
      (*tables).*upgrade.table = std::vector<core::ShopProductData>{};
    tables->ShopProductData_Free = std::vector<core::ShopProductData>(1);
    core::Data::AssignDataSet(tables);
    table.logger = &logger;
    table.notification = std::make_shared<KelmoNotification>();
    // The static pointers set here and below refer to members of this fixture, so TearDown has to
    // clear them before the fixture is destroyed.
    platform::PlatformInterface::Instance = &table;
    facade.platformEditor = &editor;
    facade.platformInterface = &table;
    hub.platformLocalNotification = &reminder;
    KelmoSpawner::Instance = &hub;
    core::KelmoApplication::SetIsEditor(true);
    for (engine::Component* component : std::initializer_list<engine::Component*>{&facade, &editor, &reminder, &hub})
      component->Register();
    // Pending work is flushed now, so that it does not wait for the first pause, whose log lines
    // are counted exactly.
    loop.FlushPending();
  }
  // Undoes the process-wide state: the editor flag, the platform a test chose, the two instance
  // pointers and the shared tables. Anything left behind would leak into later tests in the same
  // process.
  void TearDown() override {
    core::KelmoApplication::SetIsEditor(false);
    core::KelmoApplication::SetRuntimePlatform(rp::kBuildTarget);
    platform::PlatformInterface::Instance = nullptr;
    KelmoSpawner::Instance = nullptr;
    core::Data::ResetSharedDataSetForTests();
  }

  // The lines one pause and the matching resume write.
  std::pair<QStringList, QStringList> PauseAndResume() {
    // The log is emptied before each transition, so start-up lines and the pause's own lines
    // cannot show up in the wrong list.
    logger.lines.clear();
    loop.SetApplicationPaused(true);
    const QStringList paused = logger.lines;
    logger.lines.clear();
    loop.SetApplicationPaused(false);
    return {paused, logger.lines};
  }

  // Members are destroyed in reverse order, so the loop outlives the components registered during
  // SetUp, and the logger outlives the table that points to it.
  engine::Loop loop;
  RecordingLogger logger;
  platform::PlatformInterface table;
  platform::PlatformEditor editor;
  platform::Platform facade;
  PlatformLocalNotification reminder;
  KelmoSpawner hub;
};

TEST_F(ReminderScene, PhonesScheduleTheReminderOnPauseAndTakeItBackOnResume) {
  core::KelmoApplication::SetRuntimePlatform(rp::kAndroid);
  // One day taken makes day 2 the next, hence the "gems 30" expected below.
  hub.SetLastDailyRewardRedeemedIndex(1);
  auto [paused, resumed] = PauseAndResume();
  ASSERT_EQ(paused.size(), 2) << paused.join('\n').toStdString();
  // Only the start of the line is compared; what follows the icon is left open.
  EXPECT_TRUE(
      paused[0].startsWith("RegisterAllNotifications: title=\\2일차 이벤트, body=gems 30, largeIcon=kelm_00_000, "))
      << paused[0].toStdString();
  EXPECT_EQ(paused[1], "RegisterAllRepeatingNotifications");
  EXPECT_EQ(resumed, (QStringList{"ClearAllNotifications", "RemoveAllRepeatingNotifications"}));

  // Every day taken: the pause schedules nothing, and the last resume left nothing behind.
  hub.SetLastDailyRewardRedeemedIndex(2);
  std::tie(paused, resumed) = PauseAndResume();
  EXPECT_EQ(paused, QStringList{"RegisterAllRepeatingNotifications"});

  // Desktops schedule no reminders at all.
  core::KelmoApplication::SetRuntimePlatform(rp::kLinuxDesktop);
  // With no day taken, day 1 would be available, so the empty logs below come from the platform
  // and not from a used-up calendar.
  hub.SetLastDailyRewardRedeemedIndex(0);
  std::tie(paused, resumed) = PauseAndResume();
  EXPECT_TRUE(paused.isEmpty());
  EXPECT_TRUE(resumed.isEmpty());
}

}  // namespace
}  // namespace board
