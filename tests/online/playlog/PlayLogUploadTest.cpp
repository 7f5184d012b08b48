/*
 * Sends play logs through the real upload routine to a local database service and reads the stored
 * documents back. Upload starts the routine on a small component and steps the engine loop until
 * it ends, returning the text the routine left as its result, which is empty on success. Stored
 * and LogOf then undo the document's JSON, Base64 and compression, so that the bytes can be
 * compared with generated entries. A counting progress message stands where the shell's own would,
 * to show when the upload opens and closes it.
 */
#include <functional>
#include <memory>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <nlohmann/json.hpp>

#include "LocalServices.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/StorageFixture.h"
#include "engine/Component.h"
#include "engine/Loop.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/playlog/PlayLogDump.h"
#include "online/support/ErrorReporter.h"
#include "save/load/SaveLoadManager.h"
#include "shell/config/ConfigPopup.h"
#include "shell/message/ProgressMessage.h"
#include "support/LogCapture.h"

using online::KelmoLogEntry;
using online::KelmoLogManager;

namespace {

// Counts what the upload asks of the progress message.
class CountingProgress : public QObject, public platform::IPlatformProgressMessage {
 public:
  void Close() override { ++closed; }
  void Open(const QString& text) override {
    ++opened;
    lastText = text;
  }
  // The remaining controls do nothing, because these tests look only at opening, closing and the
  // text.
  void ForceBackButtonActive() override {}
  QString MessageText() const override { return lastText; }
  void SetMessageText(const QString& text) override { lastText = text; }
  void CloseButtonPopup() override {}
  void DisableCloseButton() override {}
  void PushCloseButton() override {}
  // Derived from the two counters, so a missing close leaves it open and a surplus one cannot pass
  // for an opening.
  bool IsOpen() const override { return opened > closed; }
  int opened = 0;
  int closed = 0;
  QString lastText;
};

// Exists only to start routines, so the upload can run without a registered log manager.
class Runner : public engine::Component {};

// Numbering starts at first for both ticks and arg1, so Entries(2500, 10000) is byte for byte the
// tail of Entries(0, 12500).
QByteArray Entries(int first, int count) {
  QByteArray bytes;
  for (int i = first; i < first + count; ++i) {
    const auto record =
        KelmoLogEntry{.ticks = 638'000'000'000'000'000 + i, .type = 3003, .arg1 = i, .arg2 = 1}.Encode();
    bytes.append(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
  }
  return bytes;
}

class PlayLogUploadTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    ASSERT_TRUE(services.Start({})) << services.Problem().toStdString();
    shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
    shell::ProgressMessage::Instance = &progress;
    // Needed before any routine is started, so that the loop's steps drive it.
    runner.Register();
    deviceId = online::ErrorReporter::GetOrCreateErrorDeviceId();
  }
  void TearDown() override {
    // The instance pointer is global while the progress object dies with the fixture, so it must
    // be cleared here or it would dangle into later tests.
    shell::ProgressMessage::Instance = nullptr;
    StorageFixture::TearDown();
  }

  static void WriteLog(const QByteArray& bytes) {
    core::KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), bytes);
  }

  // Runs the upload to its end on the loop, in real time since the stand-in answers in real time.
  QString Upload(const QString& progressText, const QString& domain, const QString& id, const QString& note) {
    // Starts as a text no upload returns, so a routine that never wrote its result is not mistaken
    // for success. Sharing it keeps the text alive for as long as the routine holds it.
    auto result = std::make_shared<QString>(QStringLiteral("unset"));
    bool done = false;
    // Everything is passed as a parameter, because a coroutine copies those into its frame, while
    // captures would end with the temporary lambda.
    runner.StartRoutine([](std::shared_ptr<QString> out, QString p, QString d, QString i, QString n,
                           bool* finished) -> engine::Routine {
      co_await KelmoLogManager::DumpAndUploadPlayLog(p, d, i, n, out);
      *finished = true;
    }(result, progressText, domain, id, note, &done));
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 10'000) {
      loop.Step(1.0 / 60);
      QThread::msleep(2);
    }
    // Not a fatal assertion, since those cannot be used in a function that returns a value.
    EXPECT_TRUE(done) << "the upload never ended";
    return *result;
  }

  // The stored document's fields, in the order they were written.
  nlohmann::ordered_json Stored(const QString& collection, const QString& id) const {
    const QByteArray text = services.ReadDocument(collection, id);
    // A document that was never stored gives a null value, which callers catch with is_object
    // before they look up fields.
    if (text.isEmpty()) return {};
    // The ordered type is required: the plain one sorts its keys and would hide the order in which
    // they were sent.
    return nlohmann::ordered_json::parse(text.toStdString())["fields"];
  }

  static QByteArray LogOf(const nlohmann::ordered_json& fields) {
    const QByteArray block =
        QByteArray::fromBase64(QByteArray::fromStdString(fields["playLogData"]["bytesValue"].get<std::string>()));
    // The database keeps integers as decimal texts.
    const int size = std::stoi(fields["playLogUncompressedSizeData"]["integerValue"].get<std::string>());
    // Decompression needs the original size from the document. On failure the returned text
    // matches no expected log, so the comparison fails instead of throwing.
    return online::DecompressLogBlock(block, size).value_or(QByteArray("not a block"));
  }

  engine::Loop loop;
  LocalServices services;
  CountingProgress progress;
  Runner runner;
  QString deviceId;
};

TEST_F(PlayLogUploadTest, SendsTheNewestTenThousandEntriesUnderTheDeviceIdWithEveryFieldInOrder) {
  struct Case {
    int entries;
    QByteArray expected;
  };
  // With 12,500 entries the oldest 2,500 are dropped and 10,000 go up; ten go up whole, and an
  // empty log is still a valid upload.
  for (const Case& c : {Case{12'500, Entries(2'500, 10'000)}, Case{10, Entries(0, 10)}, Case{0, QByteArray()}}) {
    SCOPED_TRACE(c.entries);
    WriteLog(Entries(0, c.entries));
    kelmo::test::ExpectLog("gemStr left out");    // no board in this test
    // Left out refers to the value: the field stays in the document with the text ERROR, as
    // checked below.
    kelmo::test::ExpectLog("saveData left out");  // and no save yet
    EXPECT_EQ(Upload({}, {}, {}, {}), QString());

    const nlohmann::ordered_json fields = Stored("playLog", deviceId);
    ASSERT_TRUE(fields.is_object());
    std::vector<std::string> names;
    for (const auto& [name, value] : fields.items())
      names.push_back(name);
    // Compared as a list, so a missing, extra or moved field fails. The fields are present even
    // when their texts are empty.
    EXPECT_EQ(names, (std::vector<std::string>{"saveData", "playLogData", "playLogUncompressedSizeData", "uploadDate",
                                               "appMetaInfo", "userId", "gemStr", "socialUserName", "tallyDomain",
                                               "tallyId", "tally"}));
    // Integers travel as decimal text: 10,000 entries of 24 bytes are stored as "240000".
    EXPECT_EQ(fields["playLogUncompressedSizeData"]["integerValue"], std::to_string(c.expected.size()));
    EXPECT_EQ(LogOf(fields), c.expected);
    EXPECT_EQ(fields["saveData"]["bytesValue"], "ERROR");
    EXPECT_EQ(fields["gemStr"]["stringValue"], "ERROR");
    EXPECT_EQ(fields["tally"]["stringValue"], "");
    EXPECT_EQ(fields["userId"]["stringValue"], shell::ConfigPopup::GetUserId().toStdString());
    // Twenty characters is the length of a time in the form YYYY-MM-DDThh:mm:ssZ, with whole
    // seconds.
    EXPECT_EQ(fields["uploadDate"]["timestampValue"].get<std::string>().size(), 20u);
  }
  // No progress text: the progress message is neither opened nor closed.
  EXPECT_EQ(progress.opened, 0);
  EXPECT_EQ(progress.closed, 0);
}

TEST_F(PlayLogUploadTest, AReportTargetNeedsAllThreeTextsAndTheProgressOpensAndClosesOnce) {
  WriteLog(Entries(0, 3));
  // With a save on disk only gemStr has nothing to report, so saveData must now carry these 15
  // bytes.
  core::KelmoFile::WriteAllBytes(save::SaveLoadManager::LoadFileName(), QByteArray("the newest save", 15));
  kelmo::test::ExpectLog("gemStr left out");

  // Two of three: the usual document, with both texts kept.
  EXPECT_EQ(Upload("Saving to the cloud...", "gemRich", "E123-456", {}), QString());
  // The empty note makes the target incomplete, so the document goes to the usual collection under
  // the device id, not under the id that was passed.
  nlohmann::ordered_json fields = Stored("playLog", deviceId);
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields["tallyDomain"]["stringValue"], "gemRich");
  EXPECT_EQ(fields["tallyId"]["stringValue"], "E123-456");
  EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(fields["saveData"]["bytesValue"].get<std::string>())),
            "the newest save");
  EXPECT_TRUE(services.ReadDocument("gemRich", "E123-456").isEmpty());
  EXPECT_EQ(progress.opened, 1);
  EXPECT_EQ(progress.closed, 1);
  EXPECT_EQ(progress.lastText, "Saving to the cloud...");

  // All three: the anomaly's own collection and id.
  EXPECT_EQ(Upload({}, "gemRich", "E123-456", "gem=1,000,000"), QString());
  fields = Stored("gemRich", "E123-456");
  ASSERT_TRUE(fields.is_object());
  EXPECT_EQ(fields["tally"]["stringValue"], "gem=1,000,000");
  EXPECT_EQ(LogOf(fields), Entries(0, 3));
  // Still one from the first upload, because the second one passed no progress text.
  EXPECT_EQ(progress.opened, 1);
}

TEST_F(PlayLogUploadTest, ALogThatCannotBeSentEndsWithItsReasonAndSendsNothing) {
  // 100 bytes are four records and four bytes over. No manager runs in this fixture, so nothing
  // pads the file before the upload reads it.
  WriteLog(QByteArray(100, '\x07'));
  kelmo::test::ExpectLog("Log dump failed!");
  EXPECT_EQ(Upload("Uploading...", {}, {}, {}), "Log dump failed! readByteCount=100, logEntrySize=24. Abort!");
  EXPECT_TRUE(services.ReadDocument("playLog", deviceId).isEmpty());
  // The log is read before the progress message opens, so a failure there never shows it.
  EXPECT_EQ(progress.opened, 0);

  QFile::remove(KelmoLogManager::LogFilePath());
  kelmo::test::ExpectLog("Play log dump failed");
  // Only the beginning is compared, since the rest carries the detail of the file error.
  EXPECT_TRUE(Upload("Uploading...", {}, {}, {}).startsWith("Play log dump failed"));
  EXPECT_TRUE(services.ReadDocument("playLog", deviceId).isEmpty());
}

TEST_F(PlayLogUploadTest, AFailedRequestEndsWithTheResultKindAndClosesTheProgress) {
  WriteLog(Entries(0, 2));
  kelmo::test::ExpectLog("left out");
  kelmo::test::ExpectLog("Play log upload failed: response code=");
  struct Case {
    const char* fault;
    const char* result;
  };
  // An error status and a refused connection give different result kinds. A reply that is not JSON
  // still counts as success, because the upload does not depend on the body of the answer.
  for (const Case& c : {Case{"status:500", "ProtocolError"}, Case{"refuse", "ConnectionError"}, Case{"notjson", ""}}) {
    SCOPED_TRACE(c.fault);
    services.SetFault("db", c.fault);
    EXPECT_EQ(Upload("Uploading...", {}, {}, {}), c.result);
    // Checked in each pass, as a message left open after a failure would keep covering the game.
    EXPECT_FALSE(progress.IsOpen());
  }
  EXPECT_EQ(progress.opened, 3);
}

}  // namespace
