// A player's play log, seen as the player and support see it: a new game and one merge show up in the
// settings' log viewer, the log goes up to the support database, and in the editor the same entries come
// back by the device's code and land in "remotelog.txt".
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <nlohmann/json.hpp>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoFile.h"
#include "journeys/BoardJourney.h"
#include "online/playlog/KelmoLogManager.h"
#include "online/support/ErrorReporter.h"
#include "shell/config/ConfigPopup.h"
#include "support/LogCapture.h"

namespace {

using online::KelmoLogEntry;
using online::KelmoLogManager;

class PlayLogJourney : public kelmo::test::BoardJourney {
 protected:
  void TearDown() override {
    core::KelmoApplication::SetIsEditor(false);
    if (!workingFolder.isEmpty()) QDir::setCurrent(workingFolder);
  }

  void OpenSettings() {
    driver.Tap(QStringLiteral("configButton"));
    driver.Advance(0.4);
    ASSERT_TRUE(driver.IsShown("configPopup"));
  }
  // Drags the settings list by touch until the named row stands inside it, then taps it.
  void TapRow(const QString& name) {
    QQuickItem* list = driver.Find(QStringLiteral("configList"));
    ASSERT_TRUE(list);
    const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
    for (int attempt = 0; attempt < 30; ++attempt) {
      QQuickItem* row = driver.Find(name);
      ASSERT_TRUE(row) << name.toStdString();
      const QRectF rowRect = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
      if (shown.contains(rowRect)) {
        driver.Tap(name);
        driver.Advance(0.4);
        return;
      }
      const QPointF from = shown.center();
      driver.DragAt(from, from + QPointF(0, rowRect.center().y() > from.y() ? -250 : 250), 0.3);
      driver.Advance(0.6);
    }
    FAIL() << "could not scroll to " << name.toStdString();
  }
  QString Page() const { return driver.Find(QStringLiteral("logViewerText"))->property("text").toString(); }
  QString PageNumber() const { return driver.Find(QStringLiteral("logViewerPageText"))->property("text").toString(); }

  QString workingFolder;
};

TEST_F(PlayLogJourney, ANewGameAndAMergeShowInTheViewerGoUpAndComeBackByTheDeviceCode) {
  StartNewGame();
  TapNewLevel();
  driver.Tap(kSingleLine);
  driver.Advance(0.5);
  auto items = ItemsOnBoard(1);
  ASSERT_GE(items.size(), 2u);
  DragOnto(items[0], items[1]);
  driver.WaitFor(QStringLiteral("newKelmoPopup"), 60);
  CloseItemPopup();

  OpenSettings();
  TapRow(QStringLiteral("logViewerButton"));
  ASSERT_TRUE(driver.IsShown("logViewerPopup"));
  EXPECT_FALSE(driver.IsShown("loadRemoteLogButton")) << "the remote log is the editor's";
  // The oldest page: the new game's reset.
  EXPECT_TRUE(Page().contains("GemToZero"));
  EXPECT_TRUE(Page().contains("GameReset"));
  EXPECT_TRUE(PageNumber().startsWith("1/"));

  driver.Tap(QStringLiteral("logViewerLastButton"));
  driver.Frame();
  EXPECT_TRUE(Page().contains("KelmoMergeManual"));
  const QString last = PageNumber();
  EXPECT_EQ(last.section('/', 0, 0), last.section('/', 1, 1));

  // What the viewer showed is on disk, whole entries only.
  const QFileInfo file(KelmoLogManager::LogFilePath());
  EXPECT_EQ(file.size() % KelmoLogEntry::kByteLength, 0);
  const std::vector<KelmoLogEntry> entries = KelmoLogManager::Read(0, 0, KelmoLogManager::Count());
  const auto typeAt = [&](KelmoLogEntry::Type type) {
    return std::find_if(entries.begin(), entries.end(),
                        [type](const KelmoLogEntry& e) { return e.type == static_cast<int>(type); });
  };
  const auto reset = typeAt(KelmoLogEntry::Type::GameReset);
  const auto merge = typeAt(KelmoLogEntry::Type::KelmoMergeManual);
  ASSERT_NE(reset, entries.end());
  ASSERT_NE(merge, entries.end());
  EXPECT_LT(typeAt(KelmoLogEntry::Type::GemToZero), reset);
  EXPECT_LT(reset, merge);
  EXPECT_EQ(merge->arg2, 1) << "two level-1 items merged";

  // The log goes up to the support database under this device's code.
  shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
  const QString code = online::ErrorReporter::GetOrCreateErrorDeviceId();
  kelmo::test::ExpectLog("saveData left out");  // the new game has not been saved yet
  auto result = std::make_shared<QString>(QStringLiteral("unset"));
  bool uploaded = false;
  KelmoLogManager::Instance->StartRoutine([](std::shared_ptr<QString> out, bool* done) -> engine::Routine {
    co_await KelmoLogManager::DumpAndUploadPlayLog(QStringLiteral("Uploading"), {}, {}, {}, out);
    *done = true;
  }(result, &uploaded));
  driver.WaitUntil([&] { return uploaded; }, QStringLiteral("the upload"), 600);
  EXPECT_EQ(*result, QString());
  ASSERT_FALSE(services.ReadDocument("playLog", code).isEmpty());

  // In the editor the viewer fetches that log by the code typed into its dialog.
  QTemporaryDir editorFolder;
  workingFolder = QDir::currentPath();
  QDir::setCurrent(editorFolder.path());
  core::KelmoApplication::SetIsEditor(true);
  driver.Tap(QStringLiteral("logViewerClose"));
  driver.Advance(0.4);
  TapRow(QStringLiteral("logViewerButton"));
  driver.Tap(QStringLiteral("loadRemoteLogButton"));
  driver.WaitFor(QStringLiteral("dialogInputField"), 60);
  driver.Tap(QStringLiteral("dialogInputField"));
  driver.Type(" " + code + " ");
  driver.Tap(QStringLiteral("dialogButton1"));
  driver.WaitUntil([&] { return QFile::exists(editorFolder.filePath("remotelog.txt")); },
                   QStringLiteral("the remote log's file"), 600);
  driver.Advance(0.3);
  EXPECT_FALSE(driver.IsShown("progressMessage"));
  EXPECT_TRUE(Page().contains("GemToZero"));
  EXPECT_TRUE(PageNumber().startsWith("1/"));

  QFile text(editorFolder.filePath("remotelog.txt"));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(text.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_TRUE(lines.join('\n').contains("\tKelmoMergeManual\t0\t1"));
  EXPECT_EQ(lines.filter("\tGameReset\t").size(), 1);
}

TEST_F(PlayLogJourney, TheCloudSaveGoesOnAfterTheAnomalyUploadWhateverBecomesOfIt) {
  StartNewGame();
  TapNewLevel();
  shell::ConfigPopup::SetBaseUrl(services.DocumentBase());
  const QString code = online::ErrorReporter::GetOrCreateErrorDeviceId();
  Hub().AddFreeGem(core::UInt128{5'000'000'000'000ULL});  // rich enough to be looked at by support
  kelmo::test::ExpectLog("saveData left out");
  OpenSettings();
  // Answers the cloud's questions with their second button and closes its messages, until none is left.
  const auto dismiss = [&] {
    for (int i = 0; i < 4 && driver.IsShown("dialog"); ++i) {
      driver.Tap(QString::fromLatin1(driver.IsShown("dialogButton2") ? "dialogButton2" : "dialogButton1"));
      driver.Advance(0.6);
    }
    ASSERT_FALSE(driver.IsShown("dialog"));
  };
  const auto cloudSaveAnswered = [&] {
    QQuickItem* message = driver.Find(QStringLiteral("dialogMessage"));
    return driver.IsShown("dialog") && message && !message->property("text").toString().isEmpty();
  };
  TapRow(QStringLiteral("cloudSaveButton"));
  driver.WaitUntil(cloudSaveAnswered, QStringLiteral("the cloud save's dialog"), 600);
  const QByteArray stored = services.ReadDocument("gemRich", code);
  ASSERT_FALSE(stored.isEmpty()) << "the odd state's report went first";
  const auto fields = nlohmann::ordered_json::parse(stored.toStdString())["fields"];
  EXPECT_EQ(fields["tallyDomain"]["stringValue"], "gemRich");
  EXPECT_EQ(fields["tallyId"]["stringValue"], code.toStdString());
  EXPECT_EQ(fields["gemStr"]["stringValue"].get<std::string>().rfind("5,000,000,000,", 0), 0u);
  EXPECT_FALSE(fields["tally"]["stringValue"].get<std::string>().empty());
  dismiss();

  // A database that takes the report and never answers holds the player for half a minute at most.
  kelmo::test::ExpectLog("Play log upload failed");
  services.SetFault("db:gemRich", "stall");
  TapRow(QStringLiteral("cloudSaveButton"));
  driver.Advance(1.0);
  EXPECT_TRUE(driver.IsShown("progressMessage"));
  driver.WaitUntil(cloudSaveAnswered, QStringLiteral("the cloud save after a stalled report"), 60 * 40);
  EXPECT_FALSE(driver.IsShown("progressMessage"));
  services.SetFault("db:gemRich", "ok");
  dismiss();

  // With no log to send, the save still asks its question.
  QFile::remove(KelmoLogManager::LogFilePath());
  kelmo::test::ExpectLog("Play log dump failed");
  TapRow(QStringLiteral("cloudSaveButton"));
  driver.WaitUntil(cloudSaveAnswered, QStringLiteral("the cloud save without a log"), 600);
  dismiss();
}

}  // namespace
