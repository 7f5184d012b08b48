/*
 * The data updater is driven from its button to its closing dialog against a file host running
 * locally. The fixture puts a table on that host, points the updater at it and installs Dialog and
 * Progress as the popup instances, where they record what a player would see. Run starts an
 * update, steps the loop until another dialog opens and returns its message; the tests then press
 * its buttons by calling the recorded handlers and look at the cache files left behind.
 */
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "../platform/net/NetFixture.h"
#include "core/storage/KelmoFile.h"
#include "core/tables/Data.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ProgressMessage.h"
#include "shell/message/SimpleConfirmPopup.h"
#include "shell/message/SimpleProgressMessage.h"
#include "support/LogCapture.h"
#include "update/DataUpdater.h"
#include "update/TableCache.h"

using kelmo::test::ExpectLog;
using update::DataUpdater;
using update::TableCache;

namespace {

// The dialog as a player meets it: the last message, and its buttons waiting to be pressed.
class Dialog : public shell::SimpleConfirmPopup {
 public:
  // A plain message carries no handlers, which is how the tests tell it from one whose button does
  // something.
  void Open(const QString& msg) override { Show(msg, nullptr, nullptr); }
  void Open(const QString& msg, platform::Action onYes) override { Show(msg, std::move(onYes), nullptr); }
  void OpenYesNoPopup(const QString& msg, platform::Action onYes, platform::Action onNo) override {
    Show(msg, std::move(onYes), std::move(onNo));
  }
  // Only the flag changes. The message and handlers stay readable, and pressing a button does not
  // close the dialog by itself: the handler has to call Close.
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }

  // Both handlers are replaced each time, so none survives from an earlier dialog. The counter
  // reveals a new dialog even if its text equals the last one or the last one is still open.
  void Show(const QString& msg, platform::Action yes, platform::Action no) {
    message = msg;
    onYes = std::move(yes);
    onNo = std::move(no);
    open = true;
    ++opened;
  }
  QString message;
  platform::Action onYes, onNo;
  bool open = false;
  int opened = 0;
};

class Progress : public shell::SimpleProgressMessage {
 public:
  void Open(const QString& text) override {
    // Texts from Open and SetMessageText collect in one list that is never cleared, so Run
    // compares its size before and after.
    texts << text;
    open = true;
  }
  void SetMessageText(const QString& text) override { texts << text; }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  QStringList texts;
  bool open = false;
};

class DataUpdaterTest : public NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    LoadTexts();
    ASSERT_TRUE(files.isValid());
    Serve("a newer table");
    // The host is started on the folder that Serve has just filled, and its URL is asked for only
    // once it runs.
    ASSERT_TRUE(services.Start({"--files", files.path()})) << services.Problem().toStdString();
    DataUpdater::SetFileHostBase(services.Url("/files/"));
    shell::ConfirmPopup::Instance = &dialog;
    shell::ProgressMessage::Instance = &progress;
    updater.Register();
    loop.Step(0);
  }
  void TearDown() override {
    // The instances point at members of this fixture, so they must be cleared before it is
    // destroyed.
    shell::ConfirmPopup::Instance = nullptr;
    shell::ProgressMessage::Instance = nullptr;
    NetFixture::TearDown();
  }

  // Puts the bytes where the updater will ask for them, in a folder named after the version. A
  // second call replaces the file, as opening it for writing truncates it.
  void Serve(const QByteArray& bytes) {
    QDir(files.path()).mkpath(DataUpdater::VersionText());
    QFile file(files.filePath(DataUpdater::VersionText() + "/Kelmo.bytes"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // Opens the updater as its button does and waits for the dialog it ends in.
  QString Run() {
    // Taken before the updater opens, so that a dialog left from an earlier run is not mistaken
    // for the answer.
    const int before = dialog.opened;
    const qsizetype shownBefore = progress.texts.size();
    updater.OpenDataUpdater();
    EXPECT_GT(progress.texts.size(), shownBefore);
    EXPECT_TRUE(StepRealTime([&] { return dialog.opened > before; }, 10));
    // The progress message must be gone by the time the dialog is up.
    EXPECT_FALSE(progress.open);
    return dialog.message;
  }

  bool CacheComplete() const {
    for (const QString& path :
         {TableCache::KelmoBytesPath(), TableCache::KelmoBytesETagPath(), TableCache::KelmoBytesHashPath()})
      if (!core::KelmoFile::Exists(path)) return false;
    return true;
  }

  // Members are destroyed in reverse order: the updater goes before the popups, and the folder is
  // removed only after the services are gone.
  QTemporaryDir files;
  LocalServices services;
  Dialog dialog;
  Progress progress;
  DataUpdater updater;
};

// The stages build on each other: each starts from the cache that the one before left behind.
TEST_F(DataUpdaterTest, NewBytesThenNotModifiedThenADamagedCache) {
  ExpectLog("The cached game data cannot be read");
  // New bytes: the restart dialog and the three cache files.
  EXPECT_EQ(Run(), "최신 게임 데이터를 받았습니다. 게임을 재시작합니다.");
  EXPECT_EQ(progress.texts.value(0), "최신 게임 데이터 확인 중...");
  ASSERT_TRUE(CacheComplete());
  EXPECT_EQ(core::KelmoFile::ReadAllBytes(TableCache::KelmoBytesPath()), "a newer table");
  EXPECT_EQ(core::KelmoFile::ReadAllText(TableCache::KelmoBytesHashPath()), TableCache::Sha1Hash("a newer table"));
  // A SHA-1 digest written in hex has 40 digits.
  EXPECT_EQ(core::KelmoFile::ReadAllText(TableCache::KelmoBytesHashPath()).size(), 40);
  // The tag is kept with the quotes that HTTP puts round it, ready to be sent back as it came.
  EXPECT_TRUE(core::KelmoFile::ReadAllText(TableCache::KelmoBytesETagPath()).startsWith('"'));
  ASSERT_TRUE(dialog.onYes);
  dialog.onYes();
  EXPECT_FALSE(dialog.open);

  // The same bytes again: the host answers 304 to the kept tag.
  EXPECT_EQ(Run(), "현재 최신 게임 데이터입니다.");
  // No handler means a plain message, so no restart is offered.
  EXPECT_FALSE(dialog.onYes);

  // A damaged cache: the files go and the player is asked; yes downloads afresh.
  core::KelmoFile::WriteAllBytes(TableCache::KelmoBytesPath(), "a newer tablE");
  // One letter differs and the length is the same, so only the digest can tell. The host's file
  // has not changed either, so asking with the kept tag would not reveal the damage.
  EXPECT_EQ(Run(), "게임 데이터에 문제가 있습니다. 다시 받으시겠습니까?");
  EXPECT_FALSE(core::KelmoFile::Exists(TableCache::KelmoBytesPath()));
  EXPECT_FALSE(core::KelmoFile::Exists(TableCache::KelmoBytesETagPath()));
  EXPECT_FALSE(core::KelmoFile::Exists(TableCache::KelmoBytesHashPath()));
  ASSERT_TRUE(dialog.onYes && dialog.onNo);
  // Yes starts the download directly, without Run, so the count is taken here before the press.
  const int before = dialog.opened;
  dialog.onYes();
  EXPECT_TRUE(progress.open);
  ASSERT_TRUE(StepRealTime([&] { return dialog.opened > before; }, 10));
  EXPECT_EQ(dialog.message, "최신 게임 데이터를 받았습니다. 게임을 재시작합니다.");
  EXPECT_TRUE(CacheComplete());

  // A missing digest counts as damage too.
  core::KelmoFile::Delete(TableCache::KelmoBytesHashPath());
  EXPECT_EQ(Run(), "게임 데이터에 문제가 있습니다. 다시 받으시겠습니까?");
  dialog.onNo();
  EXPECT_FALSE(dialog.open);
}

TEST_F(DataUpdaterTest, TheBuiltInCopyNeedsNoRestart) {
  // The host sends these bytes in full and they are cached, but they equal the built-in table, so
  // the player is told that the data is current.
  Serve(DataUpdater::GetBuiltInKelmoDataStream());
  // With an empty table the comparisons below would hold without proving anything.
  ASSERT_FALSE(DataUpdater::GetBuiltInKelmoDataStream().isEmpty());
  EXPECT_EQ(Run(), "현재 최신 게임 데이터입니다.");
  EXPECT_TRUE(CacheComplete());
  // The cache is what a reader gets; without it, the built-in copy.
  EXPECT_EQ(DataUpdater::GetKelmoDataStream(), DataUpdater::GetBuiltInKelmoDataStream());
  TableCache::DeleteAllCaches();
  EXPECT_EQ(DataUpdater::GetKelmoDataStream(), DataUpdater::GetBuiltInKelmoDataStream());
}

// A success without content, a missing file and an address that does not answer must each end in a
// failure dialog and leave no complete cache. Only the start of the text is compared, so wording
// that follows it may vary.
TEST_F(DataUpdaterTest, AnswersThatAreNeitherNewNorUnchanged) {
  ExpectLog("Unknown response code!");
  struct Case {
    QString base;
    QString text;
  };
  const Case cases[] = {
      {services.Url("/status/204"), "최신 게임 데이터 확인에 실패했습니다.\n\nResponse Code: 204"},
      {services.Url("/status/404"), "최신 게임 데이터 확인에 실패했습니다.\n\n"},
      {"http://192.0.2.1/files", "최신 게임 데이터 확인에 실패했습니다.\n\n'http://192.0.2.1/files/"},
  };
  for (const Case& c : cases) {
    DataUpdater::SetFileHostBase(c.base);
    const QString shown = Run();
    EXPECT_TRUE(shown.startsWith(c.text)) << shown.toStdString();
    EXPECT_FALSE(CacheComplete());
  }
}

}  // namespace
