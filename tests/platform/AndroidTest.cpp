/*
 * Runs the back-end chosen for Android against fake services and checks what reaches the popups,
 * the play log, the saved-game store, the notification list and the Java bridge. A typical test
 * sets the state of the fakes, calls the back-end and then reads what they recorded. Those records
 * grow from call to call within a test, so a step either clears them or expects the sum. An error
 * line that a call will log is mostly named to ExpectLog before that call.
 */
#include "PlatformTable.h"

using platform::CloudPeek;
using platform::SavedGameRequestStatus;
using Kind = FakeConfirmPopup::Kind;
namespace rp = core::runtime_platform;

namespace {

class AndroidTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    backend = Choose(rp::kAndroid);
  }
  // A player signed in (or not) on a device online (or not).
  void Device(bool signedIn, bool online) {
    // The two halves of the state live in different places: the sign-in in the fake games service,
    // the connection in the platform settings. Both stay as set until the next call.
    games.authenticated = signedIn;
    Settings([online](platform::PlatformSettings& s) { s.internetReachable = online; });
  }
  // The handler writes into a local vector by reference, so this helper relies on the fake service
  // answering before GetCloudLastSavedMetadataAsync returns. Callers read with at(0), which throws
  // when there was no answer instead of reading past the end.
  std::vector<CloudPeek> Peek() {
    std::vector<CloudPeek> answers;
    backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek& peek) { answers.push_back(peek); });
    return answers;
  }
  // Null until SetUp stores the result of Choose; the fixture never deletes it.
  platform::IPlatformBase* backend = nullptr;
};

TEST_F(AndroidTest, ThePreconditionWantsASignedInPlayerOnline) {
  int signIns = 0, aborts = 0;
  // Each call passes new handlers, but they count into the same two variables, so the final counts
  // of 1 cover all three situations together.
  const auto check = [&] {
    return backend->CheckLoadSavePrecondition(
        "Saving...", [&] { ++signIns; }, [&] { ++aborts; });
  };
  Device(true, true);
  EXPECT_TRUE(check());
  EXPECT_EQ(progress.opened, QStringList{"Saving..."});
  EXPECT_EQ(dialog.kind, Kind::None);

  Device(true, false);
  EXPECT_FALSE(check());
  EXPECT_EQ(dialog.message, "platform_load_require_internet_popup");
  // The single entry is still the "Saving..." of the first check; the refused check added none.
  EXPECT_EQ(progress.opened.size(), 1) << "no progress offline";

  Device(false, true);
  EXPECT_FALSE(check());
  ASSERT_EQ(dialog.kind, Kind::YesNo);
  // The fake popup keeps both handlers, so one dialog can be answered both ways. Because each
  // counter ends at exactly 1, the checks themselves ran neither handler.
  dialog.yes();
  dialog.no();
  EXPECT_EQ(signIns, 1);
  EXPECT_EQ(aborts, 1);
  EXPECT_TRUE(playLog.entries.isEmpty());
}

TEST_F(AndroidTest, ALookThatFailsIsNeverAnEmptyCloud) {
  // The blob is stored before the sign-in, so the Failed answer that follows cannot come from a
  // store with nothing in it.
  games.stored = "blob:far ahead";
  EXPECT_EQ(Peek().at(0).kind, CloudPeek::Kind::Failed) << "signed out";
  Device(true, true);
  const auto found = Peek();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].blob, "blob:far ahead");
  EXPECT_EQ(games.openedName, "default-remote-save");

  // Zero bytes from an open and a read that both succeed are what counts as Empty. The two error
  // statuses below are tried on the same empty store and must still give Failed.
  games.stored.clear();
  EXPECT_EQ(Peek().at(0).kind, CloudPeek::Kind::Empty);

  kelmo::test::ExpectLog("OpenWithAutomaticConflictResolution error! - TimeoutError");
  games.openStatus = SavedGameRequestStatus::TimeoutError;
  EXPECT_EQ(Peek().at(0).kind, CloudPeek::Kind::Failed);
  // The open has to succeed again, or its error would end the look before the read status is used.
  games.openStatus = SavedGameRequestStatus::Success;
  games.readStatus = SavedGameRequestStatus::InternalError;
  EXPECT_EQ(Peek().at(0).kind, CloudPeek::Kind::Failed);
  // The read error is looked for in the diagnostic logger, whereas the open error above is
  // announced through ExpectLog.
  EXPECT_EQ(logger.lines.last(), "GetCloudSavedAccountData: ReadBinaryData error! - InternalError");
}

TEST_F(AndroidTest, AHandlerThatRaisesHearsAFailureTheSecondTime) {
  Device(true, true);
  games.stored = "blob:x";
  std::vector<CloudPeek::Kind> answers;
  kelmo::test::ExpectLog("GetCloudSavedAccountData: Exception at deserialization");
  // The exception leaves the handler inside the back-end, which catches it and calls the same
  // handler again with Failed. The size is tested after the push, so only the first call throws:
  // size 1 raises, size 2 returns normally.
  backend->GetCloudLastSavedMetadataAsync([&](const CloudPeek& peek) {
    answers.push_back(peek.kind);
    if (answers.size() == 1) throw std::runtime_error("undecodable");
  });
  EXPECT_EQ(answers, (std::vector{CloudPeek::Kind::Found, CloudPeek::Kind::Failed}));
}

TEST_F(AndroidTest, ALoadAppliesTheSavedGameOrEndsInItsFailureStep) {
  Device(true, true);
  struct Case {
    SavedGameRequestStatus open, read;
    const char* error;  // nothing: the blob is applied
    // The play log entry expected for a failing row; null together with error in the row that
    // succeeds.
    const char* log;
  };
  // The second row fails in the open although its read status is Success, and the third opens and
  // fails in the read. The last number of the log entry tells the two apart: 3 for the open, 4 for
  // the read.
  const Case cases[] = {
      {SavedGameRequestStatus::Success, SavedGameRequestStatus::Success, nullptr, nullptr},
      {SavedGameRequestStatus::AuthenticationError, SavedGameRequestStatus::Success,
       "OnSavedGameOpenedAndRead: status != SavedGameRequestStatus.Success", "4008/0/3"},
      {SavedGameRequestStatus::Success, SavedGameRequestStatus::TimeoutError,
       "OnSavedGameDataRead: ReadBinaryData failed! - TimeoutError", "4008/0/4"},
  };
  games.stored = "blob:cloud game";
  for (const Case& c : cases) {
    // Both records are compared as a whole below, so entries left by the previous row would break
    // the one-entry and the empty checks.
    playLog.entries.clear();
    codec.applied.clear();
    games.openStatus = c.open;
    games.readStatus = c.read;
    if (c.error) kelmo::test::ExpectLog(c.error);
    backend->ExecuteCloudLoad();
    EXPECT_EQ(progress.opened.back(), "platform_loading");
    if (c.error) {
      EXPECT_EQ(dialog.message, c.error);
      EXPECT_FALSE(progress.open);
      EXPECT_EQ(playLog.entries, QStringList{c.log});
      EXPECT_TRUE(codec.applied.empty());
    } else {
      ASSERT_EQ(codec.applied.size(), 1u);
      // The fake codec takes off the "blob:" prefix, so "blob:cloud game" arrives as a save.dat
      // holding "cloud game".
      EXPECT_EQ(codec.applied[0].at("save.dat"), "cloud game");
    }
  }

  // The last row left the open status at Success and the read status at TimeoutError, yet the
  // entry ends in 2 and not 4: a missing client ends the load before the read.
  games.offersSavedGames = false;
  kelmo::test::ExpectLog("OnClick_cloudSave: savedGameClient null");
  backend->ExecuteCloudLoad();
  EXPECT_EQ(playLog.entries.back(), "4008/0/2");
}

TEST_F(AndroidTest, ASaveCommitsAFreshBlobWithItsDescriptionAndPlayedTime) {
  Device(true, true);
  backend->ExecuteCloudSave();
  EXPECT_EQ(saves.saved, 1) << "the local save is written first";
  // The codec's current save, "game", is encoded at the time of the call, and the description is
  // derived from that same blob. The test sets neither the text nor the 90 minutes itself; they
  // come with the fixture.
  EXPECT_EQ(games.stored, "blob:game");
  EXPECT_EQ(games.lastUpdate.description, "desc of blob:game");
  EXPECT_EQ(games.lastUpdate.playedTime, std::chrono::minutes(90));
  EXPECT_EQ(dialog.message, "platform_saved_popup");
  EXPECT_EQ(playLog.entries, QStringList{"4010/0/0"});
  EXPECT_FALSE(progress.open);
}

TEST_F(AndroidTest, ASaveThatFailsNamesItsStepAndOffersTheGamesAppUpdateOnAnInternalError) {
  Device(true, true);
  Settings([](platform::PlatformSettings& s) { s.gamesAppStorePage = "market://games-app"; });
  kelmo::test::ExpectLog("Save game open (write) failed! - InternalError");
  games.openStatus = SavedGameRequestStatus::InternalError;
  backend->ExecuteCloudSave();
  // The store page stays configured for the whole test, so the status alone makes the difference:
  // InternalError gives the update dialog, TimeoutError further down gives one button.
  EXPECT_EQ(dialog.kind, Kind::Update);
  EXPECT_EQ(dialog.message,
            "OnSavedGameOpenedAndWrite: Save game open (write) failed! - InternalError\n"
            "Please consider updating Google Play Games app.");
  dialog.yes();
  EXPECT_EQ(dialog.closes, 1) << "the first button closes";

  kelmo::test::ExpectLog("Save game open (write) failed! - TimeoutError");
  games.openStatus = SavedGameRequestStatus::TimeoutError;
  backend->ExecuteCloudSave();
  EXPECT_EQ(dialog.kind, Kind::OneButton);

  kelmo::test::ExpectLog("OnSavedGameWritten failed! - BadInputError");
  // With the open back at Success the save gets as far as the commit, whose own error is then
  // reported.
  games.openStatus = SavedGameRequestStatus::Success;
  games.commitStatus = SavedGameRequestStatus::BadInputError;
  backend->ExecuteCloudSave();
  // The play log is not cleared between the saves, so it holds all three: two failures in the
  // open, ending in 2, and one in the commit, ending in 3.
  EXPECT_EQ(playLog.entries, (QStringList{"4011/0/2", "4011/0/2", "4011/0/3"}));
  EXPECT_TRUE(games.stored.isEmpty());
}

TEST_F(AndroidTest, ASaveWhoseLocalSaveFailsUploadsNothing) {
  Device(true, true);
  saves.saves = false;
  kelmo::test::ExpectLog("platform_cloud_save_fail");
  backend->ExecuteCloudSave();
  EXPECT_EQ(dialog.message, "platform_cloud_save_fail");
  EXPECT_TRUE(games.openedName.isEmpty()) << "the saved game is never opened";
  // An empty list shows that the local save is tried before the progress message appears, so a
  // failure there has no progress to close.
  EXPECT_TRUE(progress.opened.isEmpty());
}

TEST_F(AndroidTest, SignInPreparesTheTwoChannels) {
  backend->PreAuthenticate();
  // A fatal check, because the channels are then read by index; their order, daily first and
  // friends second, is part of what is expected.
  ASSERT_EQ(notifications.channels.size(), 2u);
  const platform::NotificationChannel& daily = notifications.channels[0];
  EXPECT_EQ(daily.id, "dailyRewards");
  EXPECT_EQ(daily.name, "Daily Rewards Channel");
  EXPECT_EQ(daily.description, "Daily rewards notifications");
  EXPECT_EQ(daily.importance, platform::NotificationChannel::Importance::High);
  // EXPECT_FALSE on an "or" holds only if both flags are off, and EXPECT_TRUE on the "and" below
  // only if both are on.
  EXPECT_FALSE(daily.canBypassDoNotDisturb || daily.canShowBadge);
  EXPECT_TRUE(daily.enableLights && daily.enableVibration);
  EXPECT_EQ(daily.lockScreenVisibility, platform::NotificationChannel::LockScreenVisibility::Public);
  EXPECT_EQ(notifications.channels[1].id, "friends");
}

TEST_F(AndroidTest, TheDailyNotificationFiresAtTheHourOfMidnightUtcEveryDay) {
  struct Case {
    QTime at;
    QDate fires;
  };
  // Midnight UTC is 09:00 at an offset of nine hours. At 08:30 that hour is still ahead, so the
  // first firing is on the 11th; at 09:30 it has passed, so it moves to the 12th.
  for (const Case& c : {Case{QTime(8, 30), QDate(2024, 6, 11)}, Case{QTime(9, 30), QDate(2024, 6, 12)}}) {
    // The fixed offset of 9 * 3600 seconds keeps the result independent of the time zone of the
    // machine running the test.
    now = QDateTime(QDate(2024, 6, 11), c.at, Qt::OffsetFromUTC, 9 * 3600);
    notifications.scheduled[5] = {};  // an older one, cancelled first
    backend->RegisterAllNotifications("Day 1 gift", "Rice on a plate", "kelm_00_004", 9);
    ASSERT_EQ(notifications.scheduled.size(), 1u);
    // The daily notification is expected under the fixed id 1, so the second round replaces the
    // first one and the size stays 1.
    const auto& [daily, channel] = notifications.scheduled.at(1);
    EXPECT_EQ(daily.fireTime, QDateTime(c.fires, QTime(9, 0), Qt::OffsetFromUTC, 9 * 3600))
        << c.at.toString().toStdString();
    EXPECT_EQ(daily.repeatInterval, std::chrono::hours(24));
    EXPECT_EQ(channel, "dailyRewards");
    EXPECT_EQ(daily.color, QColor::fromRgbF(239 / 255.0f, 58 / 255.0f, 38 / 255.0f, 1.0f));
    EXPECT_EQ(daily.smallIcon, "icon1024_2_gray");
    EXPECT_EQ(daily.largeIcon, "kelm_00_004");
  }
}

TEST_F(AndroidTest, ASingleNotificationWaitsWholeSecondsUnderARandomId) {
  backend->RegisterSingleNotification("Test", "ID: 1, 5500 ms after", 5500, "icon1024_2_gray");
  ASSERT_EQ(notifications.scheduled.size(), 1u);
  // The id is random, so the entry is reached through begin() and only its sign is checked.
  const auto& [id, entry] = *notifications.scheduled.begin();
  EXPECT_GE(id, 0);
  // 5500 ms is cut to whole seconds: 5500 / 1000 gives 5, and the remaining 500 ms are dropped.
  EXPECT_EQ(entry.first.fireTime, now.addSecs(5));
  EXPECT_FALSE(entry.first.repeatInterval);
  backend->ClearAllNotifications();
  EXPECT_TRUE(notifications.scheduled.empty());
}

TEST_F(AndroidTest, MailAndShareGoToTheGamesJavaClass) {
  Settings([](platform::PlatformSettings& s) { s.javaReportClass = "app.kelmo.Report"; });
  backend->Report("Report", "help@kelmo.example", "Bug", "It broke", "blob");
  backend->ShareScreenshot("png");
  ASSERT_EQ(java.calls.size(), 2u);
  EXPECT_EQ(java.calls[0].className, "app.kelmo.Report");
  EXPECT_EQ(java.calls[0].method, "ReportBugByMailSaveFileOnUiThread");
  // The texts travel as strings but the blob as a QByteArray. The expected list must wrap it
  // explicitly, since a bare literal would become a string variant.
  EXPECT_EQ(java.calls[0].args, (QVariantList{"Report", "help@kelmo.example", "Bug", "It broke", QByteArray("blob")}));
  EXPECT_EQ(java.calls[1].method, "SharePngByteArrayOnUiThread");
  EXPECT_EQ(java.calls[1].args, QVariantList{QByteArray("png")});
}

}  // namespace
