#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "JourneyTest.h"
#include "LocalServices.h"
#include "driver/Driver.h"
#include "save/load/SaveLoadManager.h"

namespace kelmo::test {

// The real game quit and started again on one data folder, as a player does: each start is a new
// process of the game as far as the save knows, with time services of its own.
class RestartJourney : public ::testing::Test {
 protected:
  RestartJourney() { JourneyTest::ToleratesLateTimeSources(); }
  ~RestartJourney() override { driver.reset(); }

  // Starts the game and plays on until the board scene is shown.
  void Start(uint64_t seed = 20240611) {
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    options.configuration.randomSeed = seed;
    options.configuration.dataFolder = DataFolder();
    options.configuration.preferencesFile = folder.filePath(QStringLiteral("preferences.json"));
    services = std::make_unique<LocalServices>();
    driver = std::make_unique<driver::Driver>(JourneyTest::WithLocalTime(*services, std::move(options)));
    driver->Start();
    driver->WaitFor(QStringLiteral("mainScene"));
  }
  // Closes the game as a player closes its window; it saves on the way out.
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }
  QString DataFolder() const { return folder.filePath(QStringLiteral("data")); }

  QTemporaryDir folder;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<driver::Driver> driver;
};

}  // namespace kelmo::test
