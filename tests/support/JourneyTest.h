#pragma once

#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace kelmo::test {

// The real game, started from the splash on a fresh temporary data folder with a fixed seed, and a
// driver that plays it as a person would. Fixtures that need other options pass them on:
//   class DevJourney : public JourneyTest { DevJourney() : JourneyTest(WithDevelopmentBuild()) {} };
class JourneyTest : public ::testing::Test {
 protected:
  static constexpr uint64_t kSeed = 20240611;

  static driver::Driver::Options JourneyOptions() {
    driver::Driver::Options options;
    options.configuration.randomSeed = kSeed;
    return options;
  }

  explicit JourneyTest(driver::Driver::Options options = JourneyOptions()) : driver(std::move(options)) {
    driver.Start();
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

  driver::Driver driver;
};

}  // namespace kelmo::test
