/*
 * Checks the log viewer in two halves: paging and markup over the local log file, and loading an
 * uploaded log from a database served locally. The viewer fixture builds a real text element and
 * measures its line height, so a test can choose how many entries fit on a page before opening the
 * subcanvas. The remote fixture seeds documents, then steps the engine loop until the loading
 * routine ends. Both compare against records encoded by the same helper, whose arg1 is the entry's
 * position.
 */
#include <memory>

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QThread>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>

#include "LocalServices.h"
#include "core/storage/KelmoFile.h"
#include "core/storage/StorageFixture.h"
#include "engine/Loop.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/playlog/KelmoLogViewer.h"
#include "online/playlog/PlayLogDump.h"
#include "shell/config/ConfigPopup.h"
#include "shell/popup/ShellText.h"
#include "support/LogCapture.h"

using online::KelmoLogEntry;
using online::KelmoLogManager;
using online::KelmoLogViewer;
using RemoteSource = online::KelmoLogViewer::KelmoRemoteLogSource;

namespace {

QByteArray Entries(int count, int type = 3003) {
  QByteArray bytes;
  for (int i = 0; i < count; ++i) {
    const auto record =
        KelmoLogEntry{.ticks = 638'000'000'000'000'000 + i, .type = type, .arg1 = i, .arg2 = 1}.Encode();
    bytes.append(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
  }
  return bytes;
}

// A viewer beside its subcanvas on one popup object, with a page text element of the game's kind.
class KelmoLogViewerTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    QQmlComponent component(&engine);
    // Clipping matters here: without it the viewer finds no line count for the element. Styled
    // text is needed for the line breaks and colour marks.
    component.setData(
        "import QtQuick\nText { clip: true; textFormat: Text.StyledText; font.pixelSize: 11;"
        " font.family: \"Noto Sans Mono CJK KR\"; width: 400 }",
        QUrl());
    page.reset(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setProperty("text", "0<br>0");
    const qreal two = page->property("contentHeight").toReal();
    page->setProperty("text", "0");
    // The height of two lines minus that of one gives the true line advance, free of any fixed
    // extra in the content height.
    lineHeight = two - page->property("contentHeight").toReal();
    ASSERT_GT(lineHeight, 0);
    subcanvas = new shell::Subcanvas(&popup);
    viewer = new KelmoLogViewer(&popup);
    viewer->subcanvas = subcanvas;
    viewer->logTextItem = page.get();
  }
  void Open(int lines) {
    // The spare half line absorbs rounding: for 20 lines the element is 20.5 high, which still
    // fits exactly 20. The height must be set before opening, since that is when the page is laid
    // out.
    page->setHeight(lines * lineHeight + lineHeight / 2);
    subcanvas->Open();
  }
  static void WriteLog(const QByteArray& bytes) {
    core::KelmoFile::WriteAllBytes(KelmoLogManager::LogFilePath(), bytes);
  }
  QStringList Lines() const { return viewer->LogText().split('\n'); }

  engine::Loop loop;
  QQmlEngine engine;
  QQuickItem popup;
  // Declared after the engine so that it is destroyed before the engine that created it.
  std::unique_ptr<QQuickItem> page;
  qreal lineHeight = 0;
  shell::Subcanvas* subcanvas = nullptr;
  KelmoLogViewer* viewer = nullptr;
};

TEST_F(KelmoLogViewerTest, PagesHoldWhatTheTextElementFitsAndStopAtBothEnds) {
  // 45 entries at 20 a page make pages of 20, 20 and 5.
  WriteLog(Entries(45));
  Open(20);
  EXPECT_EQ(viewer->EntryCountPerPage(), 20);
  EXPECT_EQ(viewer->Pages(), 3);
  EXPECT_EQ(viewer->PageText(), "1/3");
  EXPECT_EQ(Lines().size(), 20);

  // Already on the first page, so nothing moves. CurPage counts from 0, while the page text counts
  // from 1.
  viewer->GoToPrevPage();
  EXPECT_EQ(viewer->CurPage(), 0);
  viewer->GoToLastPage();
  EXPECT_EQ(viewer->PageText(), "3/3");
  ASSERT_EQ(Lines().size(), 5);
  // The last page begins at entry 2 * 20 = 40, so 41 generated entries are enough to hold it, at
  // byte 40 * 24.
  EXPECT_EQ(
      Lines().front(),
      KelmoLogEntry::Decode(reinterpret_cast<const uint8_t*>(Entries(41).constData()) + 40 * 24).ToColoredString());
  viewer->GoToNextPage();
  EXPECT_EQ(viewer->PageText(), "3/3");
  viewer->GoToFirstPage();
  EXPECT_EQ(viewer->PageText(), "1/3");
}

TEST_F(KelmoLogViewerTest, AnEmptyLogShowsEmptyAndAMissingOneKeepsThePage) {
  // An existing file of zero bytes is a valid empty log, unlike the missing file further down.
  WriteLog({});
  Open(10);
  EXPECT_EQ(viewer->LogText(), shell::LocalizedText("\\EMPTY"));
  EXPECT_EQ(viewer->PageText(), "--/--");

  WriteLog(Entries(1));
  viewer->Refresh();
  const QString shown = viewer->LogText();
  EXPECT_TRUE(shown.contains("KelmoMergeManual"));
  QFile::remove(KelmoLogManager::LogFilePath());
  kelmo::test::ExpectLog("the log cannot be counted");
  viewer->GoToFirstPage();
  // A failed count leaves both the text and the page number as they were, so the reader does not
  // lose the page on screen.
  EXPECT_EQ(viewer->LogText(), shown);
  EXPECT_EQ(viewer->PageText(), "1/1");
}

TEST_F(KelmoLogViewerTest, ATextThatRunsOnHasNoLineCount) {
  page->setClip(false);
  kelmo::test::ExpectLog("no line count");
  EXPECT_EQ(KelmoLogViewer::GetMaxLineCount(page.get()), 0);
}

TEST_F(KelmoLogViewerTest, GemSpendingAndIncomeShowInTheirColoursWithTheColumnsKept) {
  QByteArray log = Entries(1, 1004);  // GemSubtractSpawnKelmoLevelUpgrade
  log += Entries(1, 1002);            // GemAddFree
  log += Entries(1, 1014);            // GemToZero: no colour
  WriteLog(log);
  Open(10);
  const QString markup = viewer->LogMarkup();
  // The blanks that pad the type column sit inside the colour mark, so colouring a name does not
  // shift the columns after it.
  EXPECT_TRUE(markup.contains("<font color=\"" + viewer->gemSubtractColor.name() +
                              "\">GemSubtractSpawnKelmoLevelUpgrade&nbsp;"));
  EXPECT_TRUE(markup.contains("<font color=\"" + viewer->gemAddColor.name() + "\">GemAddFree&nbsp;"));
  // Three entries but two marks: the third type is neither spending nor income.
  EXPECT_EQ(markup.count("<font"), 2);
  // Breaks stand between entries only, so three lines need two.
  EXPECT_EQ(markup.count("<br>"), 2);
  // Blanks outside the marks are kept as blanks that do not collapse.
  EXPECT_FALSE(QString(markup).remove(QRegularExpression("<font color=\"#[0-9a-f]+\">")).contains(' '));
}

TEST_F(KelmoLogViewerTest, TheEditorRedrawsTheOpenPageAfterEveryNewEntry) {
  // Set before the manager starts and the viewer opens, as both behave differently in the editor.
  // It is global, so it is switched off again at the end.
  core::KelmoApplication::SetIsEditor(true);
  WriteLog(Entries(3));
  KelmoLogManager manager;
  manager.setProperty("logViewer", QVariant::fromValue<QObject*>(viewer));
  manager.Register();
  loop.Step(1.0 / 60);
  // Three entries at two a page leave one on the last page.
  Open(2);
  viewer->GoToLastPage();
  EXPECT_EQ(viewer->PageText(), "2/2");
  EXPECT_TRUE(viewer->LoadRemoteLogButtonVisible());

  KelmoLogManager::Add(KelmoLogEntry::Type::GemToZero, 0, 0);
  KelmoLogManager::Add(KelmoLogEntry::Type::GameReset, 0, 0);
  // Five entries now need three pages, yet the viewer stays on the second, which holds the third
  // old entry and GemToZero. No flush is called: in the editor a new entry shows at once.
  EXPECT_EQ(viewer->PageText(), "2/3");
  EXPECT_TRUE(viewer->LogText().contains("GemToZero"));
  core::KelmoApplication::SetIsEditor(false);
}

// --- the remote log ---

class RemoteLogTest : public StorageFixture {
 protected:
  void SetUp() override {
    StorageFixture::SetUp();
    ASSERT_TRUE(services.Start({})) << services.Problem().toStdString();
    // Sends the loader's requests to the local service, so it has to follow a successful start.
    shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
  }
  // The size is pasted in as raw JSON, so the caller decides its type: quoted it is a string, bare
  // it is a number.
  static QByteArray Document(const QByteArray& raw, const std::string& size) {
    return QByteArray::fromStdString(R"({"fields":{"playLogData":{"bytesValue":")" +
                                     online::CompressLogBlock(raw).toBase64().toStdString() +
                                     R"("},"playLogUncompressedSizeData":{"integerValue":)" + size + "}}}");
  }
  void Load(RemoteSource& source, const QString& code) {
    struct Runner : engine::Component {};
    Runner runner;
    runner.Register();
    bool done = false;
    // The lambda captures nothing on purpose: a coroutine keeps its parameters, but captures would
    // die with the temporary lambda at the end of this statement.
    runner.StartRoutine([](RemoteSource* s, QString c, bool* finished) -> engine::Routine {
      co_await s->LoadPlayLogAsync(c);
      *finished = true;
    }(&source, code, &done));
    QElapsedTimer clock;
    clock.start();
    // The service answers in real time, so each pass also sleeps a little, and the wall clock ends
    // the wait after ten seconds.
    while (!done && clock.elapsed() < 10'000) {
      loop.Step(1.0 / 60);
      QThread::msleep(2);
    }
    // A fatal assertion leaves only this helper, not the calling test, and it requires the void
    // return type.
    ASSERT_TRUE(done);
  }

  engine::Loop loop;
  LocalServices services;
};

TEST_F(RemoteLogTest, ATrimmedCodeLoadsTheUploadedEntries) {
  // Twelve entries of 24 bytes make the stated 288.
  services.SeedDocument("playLog", "E7QK-2MZ", Document(Entries(12), "\"288\""));
  RemoteSource source;
  Load(source, "  E7QK-2MZ \t");
  ASSERT_TRUE(source.HasData());
  EXPECT_EQ(source.Count(), 12);
  const std::vector<KelmoLogEntry> tail = source.Read(0, 10, 5);
  ASSERT_EQ(tail.size(), 2u);
  EXPECT_EQ(tail[1].arg1, 11);
}

TEST_F(RemoteLogTest, UnusableAnswersLeaveTheSourceEmpty) {
  kelmo::test::ExpectLog("Loading play log failed");
  // The temporary source lives until the end of the full expression, so it outlasts the whole
  // load.
  Load(*std::make_unique<RemoteSource>(), "E000-000");  // no such document: 404
  services.SeedDocument("playLog", "E111-111", Document(Entries(2), "\"48\""));
  // The document itself is good; only the answer is spoiled, so the parsing of the reply is what
  // fails.
  services.SetFault("db", "notjson");
  RemoteSource notJson;
  Load(notJson, "E111-111");
  EXPECT_FALSE(notJson.HasData());
  services.SetFault("db", "ok");

  struct Case {
    const char* name;
    QByteArray body;
  };
  for (const Case& c : {
           // Two entries are 48 bytes, so the number is right but its JSON type is not: the
           // database sends integers as decimal strings. The next case has the right type and is
           // one byte off.
           Case{"integer as a JSON number", Document(Entries(2), "48")},
           Case{"size that does not match", Document(Entries(2), "\"47\"")},
           Case{"negative size", Document(Entries(2), "\"-48\"")},
           Case{"no size", R"({"fields":{"playLogData":{"bytesValue":"AA=="}}})"},
           Case{"bytes not Base64", R"({"fields":{"playLogData":{"bytesValue":"ERROR"},)"
                                    R"("playLogUncompressedSizeData":{"integerValue":"0"}}})"},
           Case{"no fields", R"({"error":{"code":404}})"},
       }) {
    SCOPED_TRACE(c.name);
    RemoteSource source;
    EXPECT_FALSE(source.LoadDocument(c.body));
    EXPECT_EQ(source.Count(), 0);
  }
  // A document without entries is no error: there is just nothing to show.
  RemoteSource none;
  // The return value is still false, because it tells whether there are entries to show.
  EXPECT_FALSE(none.LoadDocument(R"({"fields":{"playLogUncompressedSizeData":{"integerValue":"0"}}})"));
  EXPECT_EQ(none.Count(), 0);
}

}  // namespace
