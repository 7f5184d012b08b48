#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "driver/Driver.h"
#include "engine/Game.h"
#include "engine/Loop.h"
#include "journeys/BoardJourney.h"
#include "save/load/SaveLoadManager.h"
#include "support/JourneyTest.h"
#include "support/PreparedSave.h"

namespace kelmo::test {

// The real game quit and started again on one data folder, as often as a journey needs; the first
// start finds the prepared save written with Prepare.
class RestartJourney : public PinnedBoardTables, public ::testing::Test {
 protected:
  ~RestartJourney() override { driver.reset(); }

  void Prepare(const PreparedSave& save) const { save.WriteInto(folder.filePath("data")); }
  // Starts a new process of the game and plays on until its board has loaded.
  void Start() {
    save::SaveLoadManager::ForgetProcessMemory();
    driver::Driver::Options options;
    options.configuration.randomSeed = 20240611;
    options.configuration.dataFolder = folder.filePath("data");
    options.configuration.preferencesFile = folder.filePath("preferences.json");
    services = std::make_unique<LocalServices>();
    driver = std::make_unique<driver::Driver>(JourneyTest::WithLocalTime(*services, std::move(options)));
    driver->Start();
    driver->WaitFor(QStringLiteral("mainScene"));
    driver->Advance(0.5);
  }
  // The game saves on its way out.
  void Quit() {
    driver->Game().GetLoop().Quit();
    driver.reset();
  }
  static board::KelmoSpawner& Hub() {
    auto* hub = dynamic_cast<board::KelmoSpawner*>(board::KelmoSpawner::Instance.Get());
    if (!hub) throw std::runtime_error("no board hub");
    return *hub;
  }
  static QPointF ScreenCentre(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }
  std::vector<board::Kelmo*> Items(int level) const {
    std::vector<board::Kelmo*> items;
    for (board::Kelmo* kelmo : Hub().GetKelmoList()) {
      if (kelmo->Level() == level) items.push_back(kelmo);
    }
    return items;
  }

  QTemporaryDir folder;
  std::unique_ptr<LocalServices> services;
  std::unique_ptr<driver::Driver> driver;
};

}  // namespace kelmo::test
