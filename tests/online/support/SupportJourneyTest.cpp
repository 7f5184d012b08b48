// A player whose saves no longer load: the incident upload, the recovery code support hands out, and
// the save support restores under a user save code, each against a stand-in database of the test's own.

#include <map>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "core/text/LocalizedTextUtil.h"
#include "driver/ItemTree.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "online/SupportJourney.h"
#include "online/support/ErrorReporter.h"
#include "platform/backend/UserReviewPage.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "support/JourneyTest.h"
#include "support/LogCapture.h"
#include "support/PreparedSave.h"

namespace {

// Expected texts take the same lookup as the game's, so tests compare what the reference resolves
// to and not the reference itself.
QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// A reference for Text(), not the text on screen. Each \\n in it is a backslash followed by an n,
// not a line break.
const char* const kCriticalMessage =
    "\\켈모나라 저장 파일을 불러오는 중 오류가 발생했습니다.\\n더 심각한 데이터 유실을 막기 위해 게임 플레이는 "
    "중단됐습니다.\\n문제 해결을 위해서는 게임 진행 상황이 모두 담긴 파일을 업로드해야 합니다.\\n문제 분석 및 "
    "수정이 되면 게임을 재개할 수 있습니다.\\n업로드를 진행하시겠습니까?\\n\\n(인터넷 연결이 필요합니다.)";
const char* const kRecoveryFailed =
    "\\복구 코드가 잘못됐거나, 복구 데이터가 존재하지 않습니다.\\n\\n확인을 눌러 처음 화면으로 돌아갑니다.";

// Runs the whole game against a temporary folder and a local service that belong to one test. A
// test first prepares files and faults, then calls Start(), then works through the dialogs by
// tapping. Results are read from the disk, the service and the board.
class SupportJourney : public ::testing::Test {
 protected:
  SupportJourney() {
    kelmo::test::JourneyTest::ToleratesLateTimeSources();
    // The test's own stand-in holds no notice.
    kelmo::test::ExpectLog("Notice JSON 'fields' deserialization failed");
    // Addresses the game opens are collected here instead of reaching the system, so a test can
    // count them.
    platform::SystemAddressOpener() = [this](const QString& address) { opened << address; };
  }
  ~SupportJourney() override {
    // The driver goes while the services and the folder still exist. The opener is shared by the
    // process and captures this fixture, so it must be cleared before the fixture is gone.
    driver.reset();
    platform::SystemAddressOpener() = nullptr;
  }

  // Files the game should find at start-up must be written before this call, which returns only
  // once the main scene is there.
  void Start() {
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    options.configuration.randomSeed = 20240611;
    options.configuration.dataFolder = DataFolder();
    options.configuration.preferencesFile = folder.filePath("preferences.json");
    driver = std::make_unique<driver::Driver>(kelmo::test::JourneyTest::WithLocalTime(services, std::move(options)));
    // Set before the driver starts, so that the first request already goes to the local service.
    shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
    screens = std::make_unique<kelmo::test::SupportScreens>(*driver);
    driver->Start();
    driver->WaitFor("mainScene");
  }
  // A ring of nine files that no longer read: the game stops behind the critical dialog.
  void BreakEverySave() {
    // These messages are announced before Start(), because the failing loads happen while it runs.
    for (const char* expected :
         {"load failed", "All save files cannot be loaded", "Load: ", "Save() called before first Load()"})
      kelmo::test::ExpectLog(expected);
    QDir().mkpath(DataFolder());
    // Each file gets its own number as content, so a test can tell which slot's bytes ended up in
    // which uploaded field.
    for (int slot = 0; slot < 9; ++slot)
      Write(save::SaveLoadManager::GetSaveLoadFileNameOnly(slot), "broken save number " + QByteArray::number(slot));
  }
  void WaitForDialog(const QString& message) {
    // The whole message must match. Its first forty characters serve only as the description of
    // the wait.
    driver->WaitUntil([&] { return screens->DialogMessage() == message; }, message.left(40), 1200);
    driver->Advance(0.4);
  }
  void WaitForCriticalDialog() { WaitForDialog(Text(kCriticalMessage)); }

  QString DataFolder() const { return folder.filePath("data"); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(QDir(DataFolder()).filePath(name));
    // A failed ASSERT leaves only this helper, and the calling test goes on. Opening a file does
    // not create its folder, so DataFolder() must exist already.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
  }
  // Maps names to contents, so comparing two snapshots reveals changed bytes as well as added or
  // deleted files. The Files filter skips directories, which the user save code test relies on
  // when it creates a directory called save1.dat.
  std::map<QString, QByteArray> SaveFiles() const {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(DataFolder()).entryList({"save*"}, QDir::Files)) {
      QFile file(QDir(DataFolder()).filePath(name));
      if (file.open(QIODevice::ReadOnly)) files[name] = file.readAll();
    }
    return files;
  }
  // Reads the stored pointer from the preferences file and not from the running game. It gives -1
  // when the file or the key is missing.
  int SlotOnDisk() const {
    QFile file(folder.filePath("preferences.json"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    return QJsonDocument::fromJson(file.readAll()).object().value("Save Data Slot").toInt(-1);
  }
  // The bytes of a good save holding `count` items of `level`.
  static QByteArray GoodSave(int level, int count) {
    // The scratch folder is deleted on return, so the bytes are read out first. An unreadable file
    // gives an empty array.
    QTemporaryDir scratch;
    kelmo::test::PreparedSave().Items(level, count).WriteInto(scratch.path());
    QFile file(QDir(scratch.path()).filePath("save.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // An item may be in the tree as either of two types, and both count. Those not activated are
  // left out.
  int ItemsOnBoard(int level) const {
    int n = 0;
    for (QQuickItem* item : driver->FindAll([](QQuickItem* i) {
           const QString type = driver::TypeName(i);
           return type == "KelmoFull" || type == "KelmoLightweight";
         })) {
      board::Kelmo* kelmo = board::Kelmo::Of(item);
      if (kelmo && kelmo->Activated() && kelmo->Level() == level) ++n;
    }
    return n;
  }
  // The code is the document's name and the device id is stored inside its entry. The two are
  // separate because the search also checks the id of an entry.
  void SeedRecovery(const QString& code, const QString& deviceId, const QByteArray& save) {
    const QString entry = QStringLiteral(R"("1": {"mapValue": {"fields": {"errorDeviceId": {"stringValue": "%1"},
        "saveData": {"stringValue": "%2"}}}})")
                              .arg(deviceId, QString::fromLatin1(save.toBase64()));
    services.SeedDocument("recovery", code, ("{\"fields\": {" + entry + "}}").toUtf8());
  }
  // Types `code` into the recovery-code dialog and confirms it.
  void EnterRecoveryCode(const QString& code) {
    driver->WaitFor("dialogInputField");
    driver->Advance(0.4);
    // An empty code skips the typing, so the dialog is confirmed with its field untouched.
    if (!code.isEmpty()) {
      driver->Tap("dialogInputField");
      driver->Type(code);
    }
    driver->Tap("dialogButton1");
    driver->Advance(0.2);
  }
  // From the critical dialog through the upload to its dialog.
  void UploadFromCriticalDialog() {
    WaitForCriticalDialog();
    driver->Tap("dialogButton1");  // Yes
    // The critical dialog uses the same title item, so the title's text has to be checked too. On
    // return the upload dialog is still open: button 1 leads to the community page and button 2 to
    // the code entry.
    driver->WaitUntil([&] { return driver->IsShown("dialogTitle") && DialogTitle() == Text("\\업로드 완료"); },
                      "the upload to end", 1200);
    driver->Advance(0.4);
  }
  // Gives an empty string while there is no title item, so it can be polled before a dialog
  // exists.
  QString DialogTitle() const {
    QQuickItem* title = driver->Find("dialogTitle");
    return title ? title->property("text").toString() : QString();
  }

  QTemporaryDir folder;
  LocalServices services;
  std::unique_ptr<driver::Driver> driver;
  std::unique_ptr<kelmo::test::SupportScreens> screens;
  QStringList opened;
};

TEST_F(SupportJourney, ABrokenRingIsUploadedAndARecoveryEntryForThisDeviceBringsTheBoardBack) {
  BreakEverySave();
  const auto broken = SaveFiles();
  Start();
  UploadFromCriticalDialog();
  const QString deviceId = online::ErrorReporter::GetOrCreateErrorDeviceId();
  const QString message = screens->DialogMessage();
  EXPECT_TRUE(QRegularExpression("^E[A-Z0-9]{3}-[A-Z0-9]{3}$").match(deviceId).hasMatch());
  EXPECT_TRUE(message.contains(deviceId)) << message.toStdString();

  const QJsonObject fields =
      QJsonDocument::fromJson(services.ReadDocument("save", deviceId)).object()["fields"].toObject();
  // Eight saves and four descriptive fields.
  EXPECT_EQ(fields.size(), 12);
  // The pointer names save.dat; one slot older is save8.dat, and so on round the ring.
  EXPECT_EQ(QByteArray::fromBase64(fields["saveData"].toObject()["bytesValue"].toString().toLatin1()),
            broken.at("save.dat"));
  EXPECT_EQ(QByteArray::fromBase64(fields["saveData1"].toObject()["bytesValue"].toString().toLatin1()),
            broken.at("save8.dat"));
  // Seven steps back from slot 0 in a ring of nine is slot 2. Slot 1, eight steps back, is the
  // oldest file and the one for which the document has no field.
  EXPECT_EQ(QByteArray::fromBase64(fields["saveData7"].toObject()["bytesValue"].toString().toLatin1()),
            broken.at("save2.dat"));
  EXPECT_TRUE(fields["stackTraceMessage"].toObject()["stringValue"].toString().contains("///"));
  EXPECT_TRUE(fields["userId"].toObject()["stringValue"].toString().startsWith("ID: "));
  EXPECT_EQ(SaveFiles(), broken) << "the upload changes no file";
  // Accepts 0 as well as -1, the answer when no pointer has been stored.
  EXPECT_LE(SlotOnDisk(), 0) << "nor the pointer";

  driver->Tap("dialogButton1");  // the community page; the dialog stays
  driver->Advance(0.3);
  EXPECT_EQ(opened.size(), 1);
  ASSERT_EQ(DialogTitle(), Text("\\업로드 완료"));

  const QByteArray repaired = GoodSave(7, 2);
  // Seeded only now, because the id must be known first. A blank code looks up the document named
  // after this device, so the id serves as both name and entry id.
  SeedRecovery(deviceId, deviceId, repaired);
  driver->Tap("dialogButton2");  // Enter code
  EnterRecoveryCode(QString());  // blank: this device's own entry
  // The splash screen means the game is starting over. The restored file and the pointer must both
  // be on disk by then, as the next lines check.
  driver->WaitFor("splashProgressBar", 600);
  EXPECT_EQ(SlotOnDisk(), 1);
  auto after = SaveFiles();
  EXPECT_EQ(after.at("save1.dat"), repaired) << "in place of the oldest file";
  // Slot 1 is taken out of both snapshots, so the comparison covers exactly the eight files that
  // must not change.
  after.erase("save1.dat");
  auto others = broken;
  others.erase("save1.dat");
  EXPECT_EQ(after, others) << "the other eight files stay";
  driver->WaitFor("mainScene");
  driver->Advance(1);
  EXPECT_FALSE(screens->DialogShown());
  EXPECT_EQ(ItemsOnBoard(7), 2) << "the board support prepared";
}

TEST_F(SupportJourney, AFailedUploadOrRecoveryAlwaysLeadsBackToTheCriticalDialog) {
  BreakEverySave();
  kelmo::test::ExpectLog("ErrorReporter:");
  Start();
  const QString deviceId = online::ErrorReporter::GetOrCreateErrorDeviceId();
  struct Case {
    const char* fault;
    const char* toast;
  };
  // An HTTP error status is reported as a ProtocolError. A refused, stalled or cut connection is
  // reported as a ConnectionError.
  for (const Case& c : {Case{"refuse", "ConnectionError"}, Case{"status:500", "ProtocolError"},
                        Case{"stall", "ConnectionError"}, Case{"cut", "ConnectionError"}}) {
    services.SetFault("db:save", c.fault);
    WaitForCriticalDialog();
    driver->Tap("dialogButton1");  // Yes
    // The wait has to outlast the stalled request too, which reports its failure only when it is
    // given up.
    screens->WaitForToast(4200);
    EXPECT_EQ(screens->ToastText(), QString::fromLatin1(c.toast)) << c.fault;
    WaitForCriticalDialog();
    // The old toast must be gone before the next round. Several faults share one text, so a
    // leftover toast would pass for the new one.
    screens->WaitOutToast();
  }
  // The upload has to work again, since the code dialog is reached only through a finished upload.
  services.SetFault("db:save", "ok");

  // A recovery code that fetches nothing usable: the failure dialog, then the critical one again.
  for (const char* fault : {"status:500", "notjson", "huge", "wrongtypes"}) {
    // Only the fetch of the recovery document fails from here on. An error status, text that is
    // not JSON, an oversized answer and wrong types all end in the same dialog.
    services.SetFault("db:recovery", fault);
    UploadFromCriticalDialog();
    driver->Tap("dialogButton2");
    EnterRecoveryCode("no-such-code");
    WaitForDialog(Text(kRecoveryFailed));
    driver->Tap("dialogButton1");
    WaitForCriticalDialog();
  }
  // No answer at all: the toast, then the critical dialog again.
  services.SetFault("db:recovery", "refuse");
  UploadFromCriticalDialog();
  driver->Tap("dialogButton2");
  EnterRecoveryCode(QString());
  screens->WaitForToast();
  EXPECT_EQ(screens->ToastText(), Text("\\복구 정보 수신에 실패했습니다."));
  WaitForCriticalDialog();
  EXPECT_FALSE(driver->IsShown("Canvas")) << "the board stays hidden behind the dialogs";
  // Four failed uploads and five failed recoveries later, the nine broken files are still there.
  EXPECT_EQ(SaveFiles().size(), 9u) << "nothing was restored or deleted";
}

// From a healthy game (the admin panel's report): a wrong code or a missing service only closes the
// dialog, and the player goes on playing.
TEST_F(SupportJourney, AfterANonCriticalUploadAWrongCodeReturnsToTheGame) {
  kelmo::test::ExpectLog("ErrorReporter:");
  Start();
  kelmo::test::JourneyTest::ToleratesLateTimeSources();
  // This test writes no save, so the game starts fresh and shows dialogs that must be confirmed
  // one by one before the board can be used.
  for (int i = 0; i < 3; ++i) {
    driver->WaitFor("dialogButton1", 120);
    driver->Advance(0.4);
    driver->Tap("dialogButton1");
  }
  driver->Advance(0.5);
  online::ErrorReporter* reporter = online::ErrorReporter::Instance.data();
  ASSERT_TRUE(reporter);
  // There is no critical dialog to start from here, so the routine is started directly, with an
  // empty list of load failures.
  reporter->StartRoutine(reporter->UploadSaveFileIncidentAsync({}, "NO CRITICAL ERROR", true));
  driver->WaitUntil([&] { return DialogTitle() == Text("\\업로드 완료"); }, "the upload to end", 1200);
  driver->Advance(0.4);
  driver->Tap("dialogButton2");  // Enter code
  EnterRecoveryCode("E000-000");
  WaitForDialog(Text(kRecoveryFailed));
  driver->Tap("dialogButton1");
  driver->Advance(0.5);
  EXPECT_FALSE(screens->DialogShown()) << "back to the game";
  EXPECT_TRUE(driver->IsShown("Canvas"));

  // No answer to the code: the toast alone, and the game goes on.
  services.SetFault("db:recovery", "refuse");
  reporter->StartRoutine(reporter->UploadSaveFileIncidentAsync({}, "NO CRITICAL ERROR", true));
  // The title item can still hold the text of the earlier upload, so the dialog must also be on
  // screen.
  driver->WaitUntil([&] { return DialogTitle() == Text("\\업로드 완료") && screens->DialogShown(); },
                    "the upload to end", 1200);
  driver->Advance(0.4);
  driver->Tap("dialogButton2");
  EnterRecoveryCode("E000-000");
  screens->WaitForToast();
  EXPECT_EQ(screens->ToastText(), Text("\\복구 정보 수신에 실패했습니다."));
  driver->Advance(0.5);
  EXPECT_FALSE(screens->DialogShown());
  screens->WaitOutToast();

  services.SetFault("db:save", "status:503");
  reporter->StartRoutine(reporter->UploadSaveFileIncidentAsync({}, "NO CRITICAL ERROR", true));
  // Outside the critical case a failed upload is told in a dialog of its own, not in a toast, and
  // closing it returns to the board.
  WaitForDialog(QStringLiteral("SAVE FILE UPLOAD FAILED: ProtocolError"));
  driver->Tap("dialogButton1");
  driver->Advance(0.5);
  EXPECT_FALSE(screens->DialogShown());
  EXPECT_TRUE(driver->IsShown("Canvas"));
}

TEST_F(SupportJourney, AUserSaveCodeReplacesTheRingOnlyOnceItsFileIsWritten) {
  kelmo::test::ExpectLog("ErrorReporter:");
  QDir().mkpath(DataFolder());
  Write("save.dat", GoodSave(3, 1));
  Start();
  driver->Advance(1);
  // Level and count differ from the save on disk, so three items of level 9 can only come from the
  // restored file.
  const QByteArray kept = GoodSave(9, 3);
  services.SeedDocument("save", "U-42",
                        ("{\"fields\": {\"saveData\": {\"bytesValue\": \"" + kept.toBase64() +
                         "\"}, \"saveData1\": {\"bytesValue\": \"\"}}}"));
  online::ErrorReporter* reporter = online::ErrorReporter::Instance.data();
  ASSERT_TRUE(reporter);

  // A slot the restore cannot write: nothing of the ring is lost.
  ASSERT_TRUE(QDir(DataFolder()).mkdir("save1.dat"));
  const auto before = SaveFiles();
  // The document is seeded as U-42, so the code is found only if the spaces around it are removed.
  reporter->ProcessUserSaveCode(" U-42 ", "save");
  WaitForDialog(
      Text("\\유저 세이브 코드가 잘못됐거나, 복구 데이터가 존재하지 않습니다.\\n\\n확인을 눌러 처음 화면으로 "
           "돌아갑니다."));
  driver->Tap("dialogButton1");
  // The old save.dat must have survived, which shows that the ring is cleared only after the new
  // file has been written.
  EXPECT_EQ(SaveFiles(), before);
  QDir(DataFolder()).rmdir("save1.dat");

  // The same code again, now that the slot can be written.
  reporter->ProcessUserSaveCode(" U-42 ", "save");
  driver->WaitFor("splashProgressBar", 600);
  // Unlike a recovery code, which replaces one file and keeps the others, a user save code leaves
  // its own file alone in the folder.
  EXPECT_EQ(SaveFiles(), (std::map<QString, QByteArray>{{"save1.dat", kept}})) << "the only save file";
  EXPECT_EQ(SlotOnDisk(), 1);
  driver->WaitFor("mainScene");
  driver->Advance(1);
  EXPECT_EQ(ItemsOnBoard(9), 3);
}

}  // namespace
