// The operators' notice as a player meets it on a device set to Korean, the one language in which the
// settings show the notice badge to every player: a notice published with a live rice event lights the
// badge at the next start, triples the board's income and shows itself with its picture and its detail
// button; when the database fails the static file stands in, and when both fail the player is told.
#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

#include "LocalServices.h"
#include "board/hub/KelmoSpawner.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "platform/backend/UserReviewPage.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

namespace {

// Set before the application reads the system locale, which happens once, in main().
[[maybe_unused]] const bool kKoreanDevice = [] {
  // This runs during static initialisation, ahead of main(). LC_ALL outranks LANG and the other
  // locale variables, and the final 1 replaces a value the environment already has.
  setenv("LC_ALL", "ko_KR.UTF-8", 1);
  setenv("LANG", "ko_KR.UTF-8", 1);
  return true;
}();

// Expected texts go through the same lookup by reference, so a check compares against the
// localized wording and not against the reference itself.
QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// The Z in the format is a plain letter, so the time has to be converted to UTC first: 18:00 at
// nine hours ahead is written as 09:00:00Z. The format stops at whole seconds because the reader
// does not take fractions.
QString Stamp(const QDateTime& time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ssZ"));
}

// Runs the game against local services. SetUp prepares the services and a save, a test publishes a
// notice, and Start and Quit may then alternate. The temporary folder outlives each start, which
// lets a later start know what an earlier one has shown.
class NoticeJourney : public ::testing::Test {
 protected:
  void SetUp() override {
    kelmo::test::JourneyTest::ToleratesLateTimeSources();
    ASSERT_TRUE(db.Start({})) << db.Problem().toStdString();
    // The folder must exist before the picture is saved and before PublishFile writes into it.
    ASSERT_TRUE(QDir().mkpath(db.DataFolder() + "/files"));
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(QColor(0xF2, 0xB4, 0x40));
    ASSERT_TRUE(picture.save(db.DataFolder() + "/files/spring.png"));
    kelmo::test::PreparedSave save;
    save.Items(2, 1).record.languageCode = core::KelmoLanguageCode::Ko;
    save.WriteInto(DataFolder());
    // The opener is a process-wide hook. Here it records addresses in opened in place of handing
    // them to the system. It captures this fixture, so TearDown has to clear it.
    platform::SystemAddressOpener() = [this](const QString& address) { opened << address; };
  }
  void TearDown() override {
    // The game goes first, while the hook it may call is still in place.
    driver.reset();
    platform::SystemAddressOpener() = nullptr;
  }

  QString DataFolder() const { return folder.filePath(QStringLiteral("data")); }

  // A start of the game on the same folder, its notices at the test's database and file host.
  void Start() {
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    // Every start gets the same seed, which suits comparing the gathers of one start with those of
    // another.
    options.configuration.randomSeed = 20240611;
    options.configuration.dataFolder = DataFolder();
    options.configuration.preferencesFile = folder.filePath(QStringLiteral("preferences.json"));
    options.configuration.documentDatabaseBase = db.DocumentBase();
    options.configuration.noticeFileAddress = db.Url("/files/notice.json");
    // This replaces the time service of an earlier start, so that start's driver must already be
    // gone. Call Quit before starting again.
    time = std::make_unique<LocalServices>();
    driver = std::make_unique<driver::Driver>(kelmo::test::JourneyTest::WithLocalTime(*time, std::move(options)));
    driver->Start();
    driver->WaitFor(QStringLiteral("mainScene"));
    driver->Advance(1.0);
  }
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }

  // A notice as the operators write it; `title` names it.
  QByteArray Notice(const QString& title) const {
    // The event window runs from a day before the present to a day after it, so the event is live
    // whenever the test runs.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The four markers are filled by one arg call, in a single pass, so a percent sign inside a
    // title or an address is not taken for another marker. The same body serves the database and
    // the static file.
    return QStringLiteral(R"({"fields":{"title":{"stringValue":"%1"},)"
                          R"("text":{"stringValue":"Spring is here.\\nEverything earns more."},)"
                          R"("url":{"stringValue":"https://kelmo.example/news/spring"},)"
                          R"("popupImageUrl":{"stringValue":"%2"},"popupImageHeight":{"integerValue":"120"},)"
                          R"("eventRiceRateRatio3":{"integerValue":"3"},)"
                          R"("eventRiceRateRatioBegin":{"timestampValue":"%3"},)"
                          R"("eventRiceRateRatioEnd":{"timestampValue":"%4"}}})")
        .arg(title, db.Url("/files/spring.png"), Stamp(now.addDays(-1)), Stamp(now.addDays(1)))
        .toUtf8();
  }
  void PublishFile(const QString& title) const {
    QFile file(db.DataFolder() + "/files/notice.json");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Notice(title));
  }

  static board::IKelmoSpawner& Hub() {
    board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
    // A function that returns a reference cannot use ASSERT, which needs a void return, so a
    // missing board is reported by throwing.
    if (!hub) throw std::runtime_error("no board");
    return *hub;
  }
  // The rice one gather of the board brings.
  core::UInt128 OneGather() {
    // The first change of the rice just marks a starting point, and the result is the difference
    // up to the second change. If the rice goes 100, 105, 110, the result is 5. Nothing may spend
    // rice in between.
    const core::UInt128 before = Hub().Rice();
    driver->WaitUntil([&] { return Hub().Rice() != before; }, QStringLiteral("a gather"), 600);
    const core::UInt128 first = Hub().Rice();
    driver->WaitUntil([&] { return Hub().Rice() != first; }, QStringLiteral("the next gather"), 600);
    return Hub().Rice() - first;
  }
  void OpenNotice() {
    driver->Tap(QStringLiteral("configButton"));
    driver->Advance(0.4);
    QQuickItem* list = driver->Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    // Both rectangles are mapped to scene coordinates, the system in which DragAt is given its
    // points, so they can be compared directly.
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver->Find(QStringLiteral("noticeButton"));
      ASSERT_TRUE(row);
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      // The row must lie wholly inside the visible part of the list before it is tapped. Otherwise
      // the list is dragged up by 250 and given 0.6 seconds to settle, at most 30 times.
      if (shown.contains(rowRect)) break;
      driver->DragAt(shown.center(), shown.center() + QPointF(0, -250), 0.3);
      driver->Advance(0.6);
    }
    driver->Tap(QStringLiteral("noticeButton"));
    // A single frame leaves the check under way, so callers wait for its outcome themselves.
    driver->Frame();
  }
  // Closes what the check left open: its dialog, then the settings.
  void CloseAll() {
    // The check has to finish first, or its dialog could still appear after the test for one
    // below. A check that ended in a toast leaves no dialog, hence the conditions. OpenNotice
    // needs this state, as it begins at the settings button.
    driver->WaitUntil([&] { return !driver->IsShown("progressMessage"); }, QStringLiteral("the check's end"), 900);
    if (driver->IsShown("dialogButton1")) {
      driver->Tap(QStringLiteral("dialogButton1"));
      driver->Advance(0.4);
    }
    if (driver->IsShown("configPopup")) {
      driver->Tap(QStringLiteral("configPopupClose"));
      driver->Advance(0.4);
    }
  }
  bool ShowsToast(const char* reference) const {
    return driver->IsShown("toastText") && driver->IsTextVisible(Text(reference));
  }
  bool DialogTitled(const QString& title) const {
    // Find may give null, so the pointer is tested before its text is read.
    QQuickItem* shown = driver->Find(QStringLiteral("dialogTitle"));
    return driver->IsShown("dialog") && shown && shown->property("text").toString() == title;
  }
  // What any check logs while a source is missing or misbehaving.
  static void ToleratesUnusableSources() {
    // These are the message starts of the three kinds of read error, in the order NotAnObject,
    // NoFields, BadField.
    for (const char* line :
         {"Notice JSON deserialization failed", "Notice JSON 'fields' deserialization failed", "Notice exception"})
      kelmo::test::ExpectLog(QString::fromLatin1(line));
  }

  // Members are destroyed in reverse order, so the driver goes before the services it talks to,
  // and the folder goes after them.
  QTemporaryDir folder;
  LocalServices db;
  std::unique_ptr<LocalServices> time;
  std::unique_ptr<driver::Driver> driver;
  QStringList opened;
};

TEST_F(NoticeJourney, APublishedRiceEventLightsTheBadgeTriplesIncomeAndShowsWithItsPictureAndDetail) {
  ToleratesUnusableSources();  // nothing is published at the first start
  Start();
  EXPECT_FALSE(driver->IsShown("configButtonNewImage"));
  const core::UInt128 usual = OneGather();
  // Without this, a board that earns nothing would satisfy the comparison with three times the
  // usual income, since 0 times 3 is 0.
  ASSERT_GT(usual, 0);
  Quit();

  db.SeedDocument("notice", "notice", Notice("Spring festival"));
  Start();
  driver->WaitUntil([&] { return driver->IsShown("configButtonNewImage"); }, QStringLiteral("the notice badge"), 600);
  // The multiplier must be showing before OneGather measures, so that both ends of the measured
  // gather fall inside the event.
  driver->WaitUntil([&] { return driver->IsTextVisible(QStringLiteral("이벤트 x3")); },
                    QStringLiteral("the event on the rice counter"), 600);
  EXPECT_EQ(OneGather(), usual * 3);

  OpenNotice();
  driver->WaitUntil([&] { return DialogTitled("Spring festival"); }, QStringLiteral("the notice"), 600);
  driver->WaitUntil([&] { return driver->IsShown("dialogPopupImage"); }, QStringLiteral("its picture"), 600);
  // The second line is looked for on its own, and no written \n may remain, so together the two
  // checks show that the break was made.
  EXPECT_TRUE(driver->IsTextVisible(QStringLiteral("Everything earns more.")));
  EXPECT_FALSE(driver->IsTextVisible(QStringLiteral("\\n")));
  EXPECT_FALSE(driver->IsShown("configButtonNewImage"));
  EXPECT_FALSE(driver->IsShown("progressMessage"));
  ASSERT_TRUE(driver->IsShown("dialogButton2"));
  driver->Tap(QStringLiteral("dialogButton2"));
  // Comparing the whole list also shows that nothing was opened before the tap.
  EXPECT_EQ(opened, QStringList{"https://kelmo.example/news/spring"});
  Quit();

  // Shown once, the same notice lights nothing at the next start.
  Start();
  // A badge that stays dark gives nothing to wait for, so the start gets two more seconds in which
  // a wrong one could light up.
  driver->Advance(2.0);
  EXPECT_FALSE(driver->IsShown("configButtonNewImage"));
}

TEST_F(NoticeJourney, AnAddressThatIsNoWebAddressNeverLeavesTheGame) {
  // The link and the picture are swapped for local files in the finished body, while title and
  // text stay valid. The dialog must therefore still open, just without button and picture.
  QByteArray notice = Notice("Odd links");
  notice.replace("https://kelmo.example/news/spring", "file:///etc/passwd");
  notice.replace(db.Url("/files/spring.png").toUtf8(), "file:///etc/hostname");
  db.SeedDocument("notice", "notice", notice);
  ToleratesUnusableSources();
  kelmo::test::ExpectLog("is not a web address");
  Start();
  OpenNotice();
  driver->WaitUntil([&] { return DialogTitled("Odd links"); }, QStringLiteral("the notice"), 600);
  driver->Advance(1.0);
  EXPECT_FALSE(driver->IsShown("dialogButton2")) << "no detail button for a local file";
  EXPECT_FALSE(driver->IsShown("dialogPopupImage"));
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(NoticeJourney, TheStaticFileStandsInForAFailedDatabaseAndWithBothDownThePlayerIsTold) {
  // The two sources carry different titles, so the dialog's title tells which one was used.
  db.SeedDocument("notice", "notice", Notice("From the database"));
  PublishFile("From the file");
  ToleratesUnusableSources();
  Start();
  // The fault is set after the start, so it is the check opened from the settings that meets it.
  db.SetFault("db", "status:500");
  OpenNotice();
  driver->WaitUntil([&] { return DialogTitled("From the file"); }, QStringLiteral("the file's notice"), 900);
  CloseAll();

  // The database and the file host are one service, so this takes both away. The time service is a
  // separate object and keeps running.
  db.Stop();
  OpenNotice();
  driver->WaitUntil([&] { return ShowsToast("\\공지사항 정보 수신에 실패했습니다."); }, QStringLiteral("the toast"),
                    900);
  EXPECT_FALSE(driver->IsShown("progressMessage"));
  EXPECT_FALSE(driver->IsShown("dialog"));
}

TEST_F(NoticeJourney, EveryBrokenAnswerEndsInTheToastOrADialogAndAClosedGameLeavesNothingRunning) {
  db.SeedDocument("notice", "notice", Notice("Healthy"));
  PublishFile("Healthy");
  ToleratesUnusableSources();
  kelmo::test::ExpectLog("longer than");  // a huge answer is cut off at the notice's limit
  Start();
  for (const char* shape : {"refuse", "stall", "cut", "huge", "wrongtypes", "notjson", "status:404"}) {
    SCOPED_TRACE(shape);
    db.SetFault("db:notice", shape);
    // Both sources get the same fault, or the healthy static file would stand in and hide the
    // broken database.
    db.SetFault("files:notice.json", shape);
    OpenNotice();
    driver->WaitUntil(
        [&] {
          // Damaged values can still read as a notice with neither title nor text, so the dialog
          // for an empty notice is as good an end as the toast.
          return ShowsToast("\\공지사항 정보 수신에 실패했습니다.") ||
                 (driver->IsShown("dialog") && driver->IsTextVisible(Text("\\공지사항 항목이 없습니다.")));
        },
        QStringLiteral("the end of the check"), 1200);
    EXPECT_FALSE(driver->IsShown("progressMessage"));
    EXPECT_FALSE(DialogTitled("Healthy"));
    CloseAll();
    // A toast still on screen would satisfy the next round's wait before its check had ended.
    driver->Advance(3.0);  // the toast goes
  }

  // A check still waiting on a stalled database when the game closes ends with it.
  db.SetFault("db:notice", "stall");
  OpenNotice();
  // Half a second is enough to show the progress message while the stalled database still holds
  // the check open.
  driver->Advance(0.5);
  EXPECT_TRUE(driver->IsShown("progressMessage"));
  Quit();
}

}  // namespace
