// The cloud copy of the game on the desktop, whose cloud is a file of the data folder: loading from
// an empty cloud, a first save, and loading an older copy over a game that is further along. On the
// phones the same flows run from the settings window's buttons against this computer's stand-ins for
// the games service's saved game and the cloud plug-in.

#include <gtest/gtest.h>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtQuick/QQuickItem>

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/RuntimePlatform.h"
#include "core/tables/Data.h"
#include "core/text/FontManager.h"
#include "core/text/LocalizedTextUtil.h"
#include "online/SupportJourney.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformSaveUtil.h"
#include "platform/local/LocalGamesServices.h"
#include "platform/login/PlatformLogin.h"
#include "save/cloud/CloudBlob.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"

namespace {

using kelmo::test::JourneyTest;

QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

struct LogLine {
  int type;
  int64_t step;
  friend bool operator==(const LogLine&, const LogLine&) = default;
};
void PrintTo(const LogLine& line, std::ostream* os) {
  *os << line.type << "/" << line.step;
}

class CloudJourney : public JourneyTest {
 protected:
  explicit CloudJourney(driver::Driver::Options options = JourneyOptions()) : JourneyTest(std::move(options)) {}

  static driver::Driver::Options OnPlatform(int runtimePlatform) {
    driver::Driver::Options options = JourneyOptions();
    options.configuration.runtimePlatform = runtimePlatform;
    return options;
  }

  void SetUp() override {
    ReachBoard();
    DismissWelcome();
    core::Data::Instance.Get()->SetCurrentLanguageCode(core::KelmoLanguageCode::Ko);
    if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
    driver.Frame();
    logMark = LogCount();
  }

  // The next game in this process starts with nothing of this one's save memory.
  void TearDown() override { save::SaveLoadManager::ForgetProcessMemory(); }

  static int LogCount() {
    online::KelmoLogManager::Instance->Flush();
    return online::KelmoLogManager::Count();
  }
  // The cloud entries of the play log written since the last look.
  std::vector<LogLine> CloudLog() {
    const int count = LogCount();
    std::vector<LogLine> lines;
    for (const auto& entry : online::KelmoLogManager::Read(0, logMark, count - logMark))
      if (entry.type >= 4006 && entry.type <= 4011) lines.push_back({entry.type, entry.arg2});
    logMark = count;
    return lines;
  }

  QString DialogMessage() const {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown(QStringLiteral("dialog")) && message ? message->property("text").toString() : QString();
  }
  bool AsksYesOrNo() const { return driver.IsShown(QStringLiteral("dialogButton2")); }
  void Answer(bool yes) {
    driver.Tap(yes ? QStringLiteral("dialogButton1") : QStringLiteral("dialogButton2"));
    driver.Advance(0.5);
  }

  static board::KelmoSpawner& Hub() { return *dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get()); }

  void WaitForBoardAfterSplash() {
    bool splashSeen = false;
    driver.WaitUntil(
        [&] {
          splashSeen = splashSeen || driver.IsShown(QStringLiteral("splashProgressBar"));
          return splashSeen && driver.IsShown(QStringLiteral("mainScene")) && board::KelmoSpawner::Instance.Get();
        },
        "the board after the splash");
    driver.Advance(1);
  }

  int logMark = 0;
};

TEST_F(CloudJourney, LoadingFromAnEmptyCloudFailsWithoutAQuestion) {
  platform::Platform::CloudLoad();
  driver.Advance(0.5);
  EXPECT_EQ(DialogMessage(), Text("\\클라우드 불러오기를 실패했습니다."));
  EXPECT_FALSE(AsksYesOrNo());
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}, {4008, 1}}));
}

TEST_F(CloudJourney, TheFirstSaveGoesUpUnaskedAndTellsItsAgeAndSize) {
  const QString remote = platform::PlatformSaveUtil::RemoteSaveFileForEditor();
  ASSERT_FALSE(QFileInfo::exists(remote));
  platform::Platform::CloudSave();
  driver.Advance(0.5);
  ASSERT_TRUE(QFileInfo::exists(remote));
  EXPECT_FALSE(AsksYesOrNo());
  const QString opening = QStringLiteral("세이브 완료 - age: 1 sec, size: %1 bytes").arg(QFileInfo(remote).size());
  EXPECT_TRUE(DialogMessage().startsWith(opening)) << DialogMessage().toStdString();
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4009, 0}})) << "the desktop writes no save end entry";
}

TEST_F(CloudJourney, LoadingAnOlderCopyWarnsTwiceAndOnYesRestartsOnTheEarlierBoard) {
  const int earlierLevel = Hub().LastKelmoLevel();
  platform::Platform::CloudSave();
  driver.Advance(0.5);
  Answer(true);
  Hub().SetLastKelmoLevel(earlierLevel + 2);
  CloudLog();

  const QString warning =
      Text("\\<color=red>경고: 불러오려는 데이터보다 현재 플레이 중인 것이 더 많이 진행된 상태입니다!</color>");
  const QString warningText = warning.mid(warning.indexOf('>') + 1).chopped(QStringLiteral("</color>").size());
  // No on the second question keeps the game as it is.
  platform::Platform::CloudLoad();
  driver.Advance(0.5);
  ASSERT_TRUE(AsksYesOrNo());
  EXPECT_EQ(DialogMessage(), Text("\\클라우드 불러오기를 진행하시겠습니까?"));
  Answer(true);
  ASSERT_TRUE(AsksYesOrNo()) << "a second question";
  EXPECT_TRUE(DialogMessage().contains(QStringLiteral("<font color=\"red\">") + warningText.toHtmlEscaped()))
      << DialogMessage().toStdString();
  Answer(false);
  EXPECT_EQ(DialogMessage(), Text("\\클라우드 불러오기가 취소되었습니다."));
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}, {4008, 0}}));
  EXPECT_EQ(Hub().LastKelmoLevel(), earlierLevel + 2);

  // Yes on both restarts from the splash on the board that went up.
  Answer(true);
  platform::Platform::CloudLoad();
  driver.Advance(0.5);
  Answer(true);
  driver.Tap(QStringLiteral("dialogButton1"));
  WaitForBoardAfterSplash();
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}, {4007, 0}}));
  EXPECT_EQ(Hub().LastKelmoLevel(), earlierLevel);
}

// A cloud copy whose save file is missing or unreadable is refused before any local save is touched.
TEST_F(CloudJourney, ABadCopyKeepsTheSavesAndShowsTheLoadError) {
  using namespace save::cloud;
  const QByteArray summaryAhead[][2] = {
      {ACCOUNT_LEVEL_KEY, EncodeInt32(99)}, {ACCOUNT_LEVEL_EXP_KEY, EncodeInt32(1)},
      {ACCOUNT_GEM_KEY, EncodeAmount(0)},   {ACCOUNT_RICE_RATE_KEY, EncodeAmount(0)},
      {SAVE_DATE_KEY, EncodeInt64(1)},
  };
  struct Case {
    const char* what;
    std::optional<QByteArray> saveFile;
  };
  const Case cases[] = {{"no save file", std::nullopt},
                        {"an empty save file", QByteArray()},
                        {"a save file that does not read", QByteArray("garbage, not a save")}};
  ASSERT_TRUE(save::SaveLoadManager::Instance->SaveBeforeCloudSave());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kelmo::test::ExpectLog("the cloud copy");
    BlobEntries entries;
    if (c.saveFile) entries.push_back({QStringLiteral("save.dat"), *c.saveFile});
    for (const auto& [key, value] : summaryAhead)
      entries.push_back({QString::fromLatin1(key), value});
    core::KelmoFile::WriteAllBytes(platform::PlatformSaveUtil::RemoteSaveFileForEditor(), EncodeBlob(entries));
    const QString newest = save::SaveLoadManager::LoadFileName();
    const QByteArray before = core::KelmoFile::ReadAllBytes(newest);

    platform::Platform::CloudLoad();
    driver.Advance(0.5);
    ASSERT_TRUE(AsksYesOrNo());
    Answer(true);
    EXPECT_TRUE(DialogMessage().startsWith(Text("\\클라우드 불러오기를 실패했습니다.")))
        << DialogMessage().toStdString();
    EXPECT_EQ(save::SaveLoadManager::LoadFileName(), newest);
    EXPECT_EQ(core::KelmoFile::ReadAllBytes(newest), before);
    EXPECT_FALSE(save::SaveLoadManager::SavesRefused());
    EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}})) << "no load end";
    Answer(true);
  }
}

// A cloud that cannot be looked at may hold further progress: the save stops rather than overwrite it.
TEST_F(CloudJourney, ASaveStopsWhenTheCloudCannotBeRead) {
  ASSERT_TRUE(QDir().mkpath(platform::PlatformSaveUtil::RemoteSaveFileForEditor()));
  kelmo::test::ExpectLog(platform::PlatformSaveUtil::remoteSaveFileName);
  platform::Platform::CloudSave();
  driver.Advance(0.5);
  EXPECT_TRUE(DialogMessage().startsWith(Text("\\클라우드 저장에 실패했습니다."))) << DialogMessage().toStdString();
  EXPECT_FALSE(AsksYesOrNo());
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4009, 0}}));
}

// When the local save cannot be written, no stale file goes up under the current summary.
TEST_F(CloudJourney, ASaveStopsWhenTheLocalSaveFails) {
  // The saves were just replaced from outside, so the board may not write over them.
  save::SaveLoadManager::RefuseSavesUntilBoardRebuilt();
  kelmo::test::ExpectLog("Writing to disk failed");
  kelmo::test::ExpectLog("클라우드 저장에 실패했습니다");
  platform::Platform::CloudSave();
  driver.Advance(0.5);
  EXPECT_FALSE(QFileInfo::exists(platform::PlatformSaveUtil::RemoteSaveFileForEditor()));
  EXPECT_EQ(DialogMessage(), Text("\\클라우드 저장에 실패했습니다."));
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4009, 0}}));
}

// The phones' back-ends, each signed in at start by the stand-in games account.
class PhoneCloudJourney : public CloudJourney, public ::testing::WithParamInterface<int> {
 protected:
  PhoneCloudJourney() : CloudJourney(OnPlatform(GetParam())) { platform::LocalGamesServices::Instance().SignOut(); }
};

TEST_P(PhoneCloudJourney, TheSettingsButtonsSaveToThePhonesCloudAndBringAnOlderCopyBack) {
  kelmo::test::SupportScreens screens(driver);
  driver.WaitUntil([] { return platform::PlatformLogin::IsAuthenticated(); }, "the sign-in at start", 900);
  const int earlierLevel = Hub().LastKelmoLevel();
  screens.OpenSettings();

  // Signed out on the device, the player is asked to sign in; accepting signs in and starts the load
  // again from its first step, which finds the cloud empty.
  platform::LocalGamesServices::Instance().SignOut();
  screens.TapRow(QStringLiteral("cloudLoadButton"));
  driver.Advance(0.5);
  ASSERT_TRUE(AsksYesOrNo()) << "the sign-in question";
  EXPECT_EQ(DialogMessage(),
            platform::Platform::GetText(QString::fromLatin1(GetParam() == core::runtime_platform::kAndroid
                                                                ? "platform_google_login_required_popup"
                                                                : "platform_game_center_login_required_popup")));
  Answer(true);
  driver.WaitUntil([&] { return DialogMessage() == Text("\\클라우드 불러오기를 실패했습니다."); }, "the empty cloud");
  EXPECT_TRUE(platform::PlatformLogin::IsAuthenticated());
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}, {4006, 0}, {4008, 1}}));
  Answer(true);

  // An empty cloud takes the first copy without a question, and the phone says it is kept.
  screens.TapRow(QStringLiteral("cloudSaveButton"));
  driver.WaitUntil([&] { return DialogMessage() == Text("\\클라우드 저장이 완료됐습니다."); },
                   "the cloud save's result");
  EXPECT_FALSE(AsksYesOrNo());
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4009, 0}, {4010, 0}}));
  Answer(true);

  // A game further along than the copy is warned of twice; yes restarts on the copy.
  Hub().SetLastKelmoLevel(earlierLevel + 2);
  screens.TapRow(QStringLiteral("cloudLoadButton"));
  driver.WaitUntil([&] { return AsksYesOrNo(); }, "the load question");
  EXPECT_EQ(DialogMessage(), Text("\\클라우드 불러오기를 진행하시겠습니까?"));
  Answer(true);
  ASSERT_TRUE(AsksYesOrNo()) << "the rollback warning";
  driver.Tap(QStringLiteral("dialogButton1"));
  WaitForBoardAfterSplash();
  EXPECT_EQ(CloudLog(), (std::vector<LogLine>{{4006, 0}, {4007, 0}}));
  EXPECT_EQ(Hub().LastKelmoLevel(), earlierLevel);
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneCloudJourney,
                         ::testing::Values(core::runtime_platform::kAndroid, core::runtime_platform::kIPhone),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == core::runtime_platform::kAndroid ? std::string("Android")
                                                                                 : std::string("IPhone");
                         });

// The console's back-end serves no cloud and no review page: each button ends with the reason in the
// log, and the game goes on.
class ConsoleCloudJourney : public CloudJourney {
 protected:
  ConsoleCloudJourney() : CloudJourney(OnPlatform(core::runtime_platform::kConsole)) {
    // What the console does without at start: the sign-in, the trusted clock and the notice.
    for (const char* skipped : {"PlatformSwitch.PreAuthenticate is not implemented.",
                                "NetworkTime.Query() will be skipped on Switch devices.",
                                "CheckNoticeSilently() will be skipped on Switch devices."})
      kelmo::test::ExpectLog(QString::fromLatin1(skipped));
  }
  // The console keeps no play log.
  void SetUp() override {
    ReachBoard();
    DismissWelcome();
  }
};

TEST_F(ConsoleCloudJourney, TheCloudAndReviewButtonsEndInTheLogAndTheGameGoesOn) {
  kelmo::test::ExpectLog("Platform.CloudSave: PlatformSwitch.CheckLoadSavePrecondition is not implemented.");
  kelmo::test::ExpectLog("Platform.CloudLoad: PlatformSwitch.CheckLoadSavePrecondition is not implemented.");
  kelmo::test::ExpectLog("ConfigPopup.RequestUserReview: PlatformSwitch.RequestUserReview is not implemented.");
  kelmo::test::SupportScreens screens(driver);
  screens.OpenSettings();
  screens.TapRow(QStringLiteral("cloudSaveButton"));
  driver.Advance(0.5);
  screens.TapRow(QStringLiteral("cloudLoadButton"));
  driver.Advance(0.5);
  screens.TapRow(QStringLiteral("reviewButton"));
  driver.Advance(0.5);
  EXPECT_FALSE(driver.IsShown(QStringLiteral("dialog")));
  EXPECT_FALSE(driver.IsShown(QStringLiteral("progressMessage")));

  // The game goes on: the settings close, and the board opens them again.
  screens.CloseSettings();
  EXPECT_FALSE(driver.IsShown(QStringLiteral("configPopup")));
  screens.OpenSettings();
}

// The second load question with its red warning, in English and Japanese, for the platform page. Run
// under Xvfb from the repository root:
//   DISPLAY=:99 QT_QPA_PLATFORM=xcb build/bin/kelmo_platform_journeys_tests
//     --gtest_also_run_disabled_tests --gtest_filter='*CloudScreenshots*'
TEST_F(CloudJourney, DISABLED_CloudScreenshots) {
  platform::Platform::CloudSave();
  driver.Advance(0.5);
  Answer(true);
  Hub().SetLastKelmoLevel(Hub().LastKelmoLevel() + 2);
  const std::pair<core::KelmoLanguageCode, const char*> languages[] = {{core::KelmoLanguageCode::En, "en"},
                                                                       {core::KelmoLanguageCode::Ja, "ja"}};
  for (const auto& [code, name] : languages) {
    core::Data::Instance.Get()->SetCurrentLanguageCode(code);
    if (core::FontManager* fonts = core::FontManager::Instance.Get()) fonts->NotifyLanguageChanged();
    driver.Frame();
    platform::Platform::CloudLoad();
    driver.Advance(0.5);
    Answer(true);
    driver.Advance(0.5);
    driver.Screenshot(QStringLiteral("docs/screenshots/cloud-rollback-question-%1.png").arg(QLatin1String(name)));
    Answer(false);
    Answer(true);
  }
}

}  // namespace
