#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "LocalServices.h"
#include "LogCapture.h"
#include "PreparedSave.h"
#include "driver/Driver.h"

namespace kelmo::test {

// The real game, started from the splash on a fresh temporary data folder with a fixed seed, and a
// driver that plays it as a person would. Fixtures that need other options pass them on:
//   class DevJourney : public JourneyTest { DevJourney() : JourneyTest(WithDevelopmentBuild()) {} };
// A journey that begins further on starts from a prepared save:
//   class MachineJourney : public JourneyTest { MachineJourney() : JourneyTest(PreparedSave().Items(4, 3)) {} };
class JourneyTest : public ::testing::Test {
 public:
  // Points the game's time sources at a kelmo-services of this test's own, started here, and its notice
  // sources and game server, unless the journey chose its own, at a port of this machine where nothing
  // listens: a stand-in that some other program runs on the default port never reaches a journey.
  // `serviceArguments` go to kelmo-services (a fixed --clock, a --source that fails).
  static driver::Driver::Options WithLocalTime(LocalServices& services, driver::Driver::Options options,
                                               const QStringList& serviceArguments = {}) {
    if (!services.Start(serviceArguments))
      throw std::runtime_error("no local services: " + services.Problem().toStdString());
    const QString base = QStringLiteral("http://127.0.0.1:%1/time/").arg(services.Port());
    options.configuration.ntpHosts = {QStringLiteral("127.0.0.1")};
    options.configuration.ntpPort = services.Port();
    options.configuration.timeWebAddresses = {base + "4", base + "5", base + "6"};
    const app::Configuration defaults;
    if (options.configuration.noticeFileAddress == defaults.noticeFileAddress)
      options.configuration.noticeFileAddress = QStringLiteral("http://127.0.0.1:1/notice.json");
    if (options.configuration.documentDatabaseBase == defaults.documentDatabaseBase)
      options.configuration.documentDatabaseBase = QStringLiteral("http://127.0.0.1:1/");
    if (options.configuration.gameServerBase == defaults.gameServerBase)
      options.configuration.gameServerBase = QStringLiteral("http://127.0.0.1:1");
    return options;
  }

  // The clock asks the test's own time services in real time while the game runs on stepped time; on a
  // machine busy with other work a source may answer after its deadline and the clock says so, then
  // asks the next. That is the clock doing its job, not a fault of the journey: what a journey needs of
  // the clock it checks by what the game shows. The clock's own tests hold its warnings to account.
  static void ToleratesLateTimeSources() {
    for (const char* late : {"No NTP reply from", "unavailable or time query failed", "Invalid response from http",
                             "All time servers could not provide"})
      ExpectLog(QString::fromLatin1(late));
  }

 protected:
  static constexpr uint64_t kSeed = 20240611;

  static driver::Driver::Options JourneyOptions() {
    driver::Driver::Options options;
    options.configuration.randomSeed = kSeed;
    return options;
  }

  explicit JourneyTest(driver::Driver::Options options = JourneyOptions())
      : driver(WithLocalTime(services, std::move(options))) {
    ToleratesLateTimeSources();
    driver.Start();
  }
  // Starts on `save`, written as the newest save of the data folder; no welcome greets a saved game.
  explicit JourneyTest(const PreparedSave& save, driver::Driver::Options options = JourneyOptions(),
                       const QStringList& serviceArguments = {})
      : driver(WithLocalTime(services, WithSaveIn(preparedFolder, save, std::move(options)), serviceArguments)) {
    ToleratesLateTimeSources();
    driver.Start();
  }

  // Plays on until the board of a prepared save is shown: the board appears and its first frame loads.
  void ReachSavedBoard() {
    ReachBoard();
    driver.Advance(0.5);
  }

  // Plays on until the board scene is shown.
  void ReachBoard() { driver.WaitFor(QStringLiteral("mainScene")); }

  // A first start greets the player with three welcome dialogs; answers them.
  void DismissWelcome() {
    for (int i = 0; i < 3; ++i) {
      driver.WaitFor(QStringLiteral("dialogButton1"), 120);
      driver.Advance(0.4);
      driver.Tap(QStringLiteral("dialogButton1"));
    }
    driver.Advance(0.5);
  }

  LocalServices services;
  QTemporaryDir preparedFolder;
  driver::Driver driver;

 private:
  static driver::Driver::Options WithSaveIn(const QTemporaryDir& folder, const PreparedSave& save,
                                            driver::Driver::Options options) {
    if (!folder.isValid()) throw std::runtime_error("no temporary folder for the prepared save");
    options.configuration.dataFolder = folder.filePath(QStringLiteral("data"));
    options.configuration.preferencesFile = folder.filePath(QStringLiteral("preferences.json"));
    save.WriteInto(options.configuration.dataFolder);
    return options;
  }
};

}  // namespace kelmo::test
