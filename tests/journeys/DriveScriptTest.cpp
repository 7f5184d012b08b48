// Drive scripts: the command table on the driver, failures that name their line, and the
// kelmo-drive program on the real game.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include "core/text/DisplaySettings.h"

#include "driver/DriveCommand.h"
#include "driver/ScriptRunner.h"
#include "engine/Scenes.h"
#include "support/JourneyTest.h"

namespace {

class DriveScriptTest : public kelmo::test::JourneyTest {
 protected:
  // The base class is built first, with the probe scene as the first scene, so the driver is ready
  // when this body waits for the item.
  DriveScriptTest() : JourneyTest(ProbeOptions()) { probe = driver.WaitFor("probeScene"); }

  // Static because it supplies the base class's argument, before this object's own members exist.
  // The scene is registered here so that its name is known by the time the driver receives it as
  // firstScene.
  static driver::Driver::Options ProbeOptions() {
    engine::Scenes::Register("Drive Probe", QUrl("qrc:/journeys/DriveProbe.qml"));
    driver::Driver::Options options = JourneyOptions();
    options.firstScene = "Drive Probe";
    return options;
  }
  // Empties the output and makes a new runner for each script, while the driver and the probe's
  // counters carry on from one run to the next within a test. An empty result means that the
  // script ran to its end.
  std::optional<driver::ScriptFailure> Run(const QString& script) {
    output.clear();
    driver::ScriptRunner runner(driver, [this](const QString& line) { output << line; });
    return runner.Run(script);
  }
  int Count(const char* property) const { return probe->property(property).toInt(); }

  QQuickItem* probe = nullptr;
  QStringList output;
};

TEST_F(DriveScriptTest, EveryCommandRunsFromAScript) {
  QTemporaryDir dir;
  // The script's %1 becomes the screenshot's path. The last line leaves the language at Korean,
  // which is read back below.
  const auto failure = Run(QStringLiteral(R"(# every command once
tap countButton
tap 300 50          # a position: the blocker over "coveredButton"
hold holdPad 1.5
drag piece dropZone 0.5
key Escape
tap nameField
type "two words"
advance 0.5
wait-for afterButton 10

controls
texts
expect-text "Taps: 1"
screenshot %1
language en
language ko
)")
                               .arg(dir.filePath("shot.png")));
  ASSERT_FALSE(failure) << failure->Describe("probe.drive").toStdString();
  EXPECT_EQ(Count("taps"), 1);
  EXPECT_EQ(Count("coverTaps"), 1);
  // At 60 frames a second the 0.05 s of tolerance is three frames.
  EXPECT_NEAR(probe->property("heldSeconds").toDouble(), 1.5, 0.05);
  EXPECT_EQ(Count("escapes"), 1);
  EXPECT_EQ(driver.Find("nameField")->property("text").toString(), "two words");
  EXPECT_LT(QLineF(driver.CentreOf("piece"), driver.CentreOf("dropZone")).length(), 2);
  EXPECT_TRUE(output.contains("countButton KButton at 20,20 size 114x52")) << output.join("\n").toStdString();
  EXPECT_TRUE(output.contains("\"two words\" at 20,560 size 300x44")) << output.join("\n").toStdString();
  EXPECT_FALSE(QImage(dir.filePath("shot.png")).isNull());
  EXPECT_EQ(core::DisplaySettings::Current().CurrentLanguageCode, core::KelmoLanguageCode::Ko);
  // The script uses twelve different commands, with tap written three times. A new command breaks
  // this count, as a reminder to add it to the script too.
  EXPECT_EQ(static_cast<size_t>(driver::DriveCommands().size()), 12u) << "new commands are documented in docs/drive.md";
}

TEST_F(DriveScriptTest, AFailingLineStopsTheScriptAndIsNamed) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"tap countButton\ntpa countButton\n", 2, "unknown command 'tpa'"},
      {"\n# comment\ntap nobody\ntap countButton\n", 3, "No object named 'nobody'"},
      {"hold holdPad soon\n", 1, "expected SECONDS, a number, got 'soon'"},
      {"tap 10\n", 1, "expected the Y of TARGET after X"},
      {"advance 1 2\n", 1, "unexpected '2'"},
      {"key Hyper\n", 1, "unknown key 'Hyper'"},
      {"wait-for nobody 3\n", 1, "Waited 3 frames"},
      {"expect-text \"Nowhere\"\n", 1, "No shown text contains \"Nowhere\"; shown: "},
      {"type \"open\n", 1, "the quote is never closed"},
  };
  for (const Case& c : cases) {
    const auto failure = Run(QString::fromUtf8(c.script));
    ASSERT_TRUE(failure) << c.script;
    EXPECT_EQ(failure->line, c.line) << c.script;
    EXPECT_TRUE(failure->message.contains(QString::fromUtf8(c.message))) << failure->message.toStdString();
    EXPECT_TRUE(failure->Describe("s.drive").startsWith(QStringLiteral("s.drive:%1: ").arg(c.line)));
  }
  // Two cases hold a valid tap on countButton: the first above the misspelt command, the second
  // below the failing line. The probe is shared by the whole loop, so if either tap had run the
  // count would no longer be 0.
  EXPECT_EQ(Count("taps"), 0) << "an unknown command is found before any line runs; a failure stops the rest";
}

// The program itself, on the real game from the splash.
class DriveProgramTest : public ::testing::Test {
 protected:
  // Writes the script into the temporary folder and runs the program there, so relative paths such
  // as "save" or "shots/main.png" stay inside it. Returns the exit code, or -1 when the program
  // crashed, and leaves both output streams in out and err.
  int Drive(const QString& script, const QStringList& options = {}) {
    QFile file(dir.filePath("walk.drive"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(script.toUtf8());
    // Closed before the program starts, so that the buffered text is on disk when it is read.
    file.close();
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window exist on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(dir.path());
    program.start(KELMO_DRIVE_PROGRAM, options + QStringList{"walk.drive"});
    // The limit is in milliseconds, so a program that hangs fails the test after one minute.
    EXPECT_TRUE(program.waitForFinished(60000));
    out = QString::fromUtf8(program.readAllStandardOutput());
    err = QString::fromUtf8(program.readAllStandardError());
    return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
  }
  QTemporaryDir dir;
  QString out, err;
};

TEST_F(DriveProgramTest, PlaysTheGameAndReportsByExitCode) {
  // Nothing here creates the "shots" folder, so the check on the image below also shows that the
  // program makes it.
  EXPECT_EQ(Drive("wait-for mainScene\ncontrols\nscreenshot shots/main.png\n", {"--data", "save", "--seed", "7"}), 0)
      << err.toStdString();
  EXPECT_TRUE(out.contains("mainScene Main at 0,0 size 540x960")) << out.toStdString();
  EXPECT_EQ(QImage(dir.filePath("shots/main.png")).size(), QSize(540, 960));

  EXPECT_EQ(Drive("wait-for mainScene\n\nexpect-text \"Goodbye forever\"\n"), 1);
  EXPECT_TRUE(err.contains("walk.drive:3: expect-text \"Goodbye forever\": No shown text contains \"Goodbye forever\""))
      << err.toStdString();

  // An option value that cannot be read gives 2, which keeps a wrong call apart from a failed
  // script.
  EXPECT_EQ(Drive("advance 1\n", {"--size", "big"}), 2);
  EXPECT_TRUE(err.contains("--size WxH")) << err.toStdString();
}

}  // namespace
