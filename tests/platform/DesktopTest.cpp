/*
 * Exercises the desktop back-end, whose cloud is a single local file, together with the dialogs,
 * screenshots and log lines it produces. A save writes the encoded game to RemoteSaveFileForEditor
 * and a load decodes that file, so the tests follow the data by reading the file and what the
 * codec applied. The screenshot test also changes process-wide state, the working folder and a
 * static counter.
 */
#include <QtCore/QDir>

#include "PlatformTable.h"
#include "core/storage/KelmoFile.h"

using platform::LocalFilePlatform;
using Kind = FakeConfirmPopup::Kind;
namespace rp = core::runtime_platform;

namespace {

class DesktopTest : public PlatformTable {
 protected:
  void SetUp() override {
    PlatformTable::SetUp();
    backend = Choose(rp::kLinuxDesktop);
  }
  platform::IPlatformBase* backend = nullptr;
};

TEST_F(DesktopTest, ACloudSaveThenACloudLoadBringsBackTheGameSavedAMomentBefore) {
  backend->ExecuteCloudSave();
  EXPECT_EQ(saves.saved, 1);
  EXPECT_EQ(progress.opened, QStringList{"platform_saving"});
  EXPECT_FALSE(progress.open);
  // "blob:game" is 5 + 4 = 9 bytes, and the one entry is save.dat.
  EXPECT_EQ(dialog.message, "saved 9 bytes, 1 entries, " + LocalFilePlatform::RemoteSaveFileForEditor());
  EXPECT_EQ(core::KelmoFile::ReadAllBytes(LocalFilePlatform::RemoteSaveFileForEditor()), "blob:game");
  EXPECT_TRUE(playLog.entries.isEmpty()) << "the desktop writes no save end entry";

  // The codec's current game is changed before the load, so getting "game" back proves that it
  // came from the file.
  codec.save = "a later game";
  backend->ExecuteCloudLoad();
  ASSERT_EQ(codec.applied.size(), 1u);
  EXPECT_EQ(codec.applied[0].at("save.dat"), "game");
  EXPECT_TRUE(core::KelmoFile::Exists(LocalFilePlatform::RemoteSaveFileForEditor())) << "a load keeps the file";
}

TEST_F(DesktopTest, ACloudStepThatCannotGoOnEndsInItsErrorDialogAndChangesNothing) {
  kelmo::test::ExpectLog("platform_cloud_load_fail");
  backend->ExecuteCloudLoad();
  // Only the start is compared, because the error detail after the blank line is not fixed here.
  EXPECT_TRUE(dialog.message.startsWith("platform_cloud_load_fail\n\n")) << "no file to load";
  EXPECT_FALSE(progress.open);

  // The file now exists but lacks the "blob:" prefix the fake codec writes. This dialog carries no
  // detail after the message.
  core::KelmoFile::WriteAllBytes(LocalFilePlatform::RemoteSaveFileForEditor(), "garbled");
  backend->ExecuteCloudLoad();
  EXPECT_EQ(dialog.message, "platform_cloud_load_fail") << "a blob that does not decode";
  EXPECT_TRUE(codec.applied.empty());

  kelmo::test::ExpectLog("platform_cloud_save_fail");
  saves.saves = false;
  backend->ExecuteCloudSave();
  EXPECT_EQ(dialog.message, "platform_cloud_save_fail") << "the local save failed";
  // The local save must work again for the call to get as far as encoding, which is the step that
  // throws next.
  saves.saves = true;
  codec.serializeThrows = true;
  backend->ExecuteCloudSave();
  EXPECT_EQ(dialog.message, "platform_cloud_save_fail\n\nthe newest save cannot be read");
  // The file still holds "garbled", so neither failed save touched the previous cloud data.
  EXPECT_EQ(core::KelmoFile::ReadAllBytes(LocalFilePlatform::RemoteSaveFileForEditor()), "garbled");
}

TEST_F(DesktopTest, TheReportIsShownAndScreenshotsLandInTheWorkingFolder) {
  backend->Report("Report", "help@kelmo.example", "Bug", "It broke", QByteArray(1234, 'x'));
  EXPECT_EQ(
      dialog.message,
      "버그 메일을 보냅니다. 수신자: help@kelmo.example, 제목: Bug, 본문: It broke, 세이브데이터크기: 1234 bytes");

  // The working folder belongs to the whole process, so it is remembered here and put back at the
  // end for later tests.
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(root.path()));
  // The counter is static and may have been advanced earlier; the expected names start at 000.
  LocalFilePlatform::screenshotIndex = 0;
  for (int i = 0; i < 3; ++i) {
    // The editor numbers its files while the desktop overwrites one fixed name. After three rounds
    // there are 3 + 1 files, and screenshot.png holds the last text, "desk2".
    editor.ShareScreenshot(QByteArray("shot") + QByteArray::number(i));
    desktop.ShareScreenshot(QByteArray("desk") + QByteArray::number(i));
  }
  const QStringList files = QDir(root.path()).entryList({"screenshot*.png"}, QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{"screenshot.png", "screenshot000.png", "screenshot001.png", "screenshot002.png"}));
  EXPECT_EQ(core::KelmoFile::ReadAllBytes("screenshot.png"), "desk2");
  EXPECT_EQ(core::KelmoFile::ReadAllBytes("screenshot001.png"), "shot1");
  EXPECT_EQ(logger.lines.last(), "ShareScreenshot: successfully written to screenshot.png");
  QDir::setCurrent(before);
}

TEST_F(DesktopTest, NotificationsAreOnlyDiagnosticLines) {
  backend->RegisterAllNotifications("Day 2 gift", "Gems", "kelm_00_001", 21);
  backend->RegisterSingleNotification("Test", "ID: 1, 5000 ms after", 5000, "icon");
  backend->ClearAllNotifications();
  // The icon of the single notification does not appear in its line, while the daily one logs its
  // own as largeIcon.
  EXPECT_EQ(logger.lines,
            (QStringList{"RegisterAllNotifications: title=Day 2 gift, body=Gems, largeIcon=kelm_00_001, "
                         "localHours=21",
                         "RegisterSingleNotification: title=Test, body=ID: 1, 5000 ms after, afterMs=5000",
                         "ClearAllNotifications"}));
  EXPECT_TRUE(notifications.scheduled.empty());
}

}  // namespace
