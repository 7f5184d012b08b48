// kelmo-economy: plays the compiled tables as an active player and prints when each milestone comes.
//
//     kelmo-economy [--data FOLDER] [--hours N] [--log]

#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

#include "ActivePlayer.h"
#include "core/tables/Data.h"

int main(int argc, char** argv) {
  economy::PlayerHabits habits;
  for (int i = 1; i < argc; ++i) {
    // The i + 1 < argc test lets a trailing --data or --hours, which has no value after it, fall
    // through to the usage text and exit code 2. ++i consumes the value, so it isn't read as an
    // option itself.
    if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc) {
      core::Data::SetDataFolder(argv[++i]);
    } else if (std::strcmp(argv[i], "--hours") == 0 && i + 1 < argc) {
      habits.limitHours = std::atof(argv[++i]);
    } else if (std::strcmp(argv[i], "--log") == 0) {
      habits.logPurchases = true;
    } else {
      std::cerr << "usage: kelmo-economy [--data FOLDER] [--hours N] [--log]\n";
      return 2;
    }
  }
  try {
    const auto set = core::Data::LoadSharedDataSet();
    // An empty result carries no message of its own, so it becomes an exception here and leaves
    // through the same handler as a failed load, with exit code 1.
    if (!set) throw std::runtime_error("the table file holds no tables");
    const economy::PacingReport report = economy::SimulateActivePlayer(economy::EconomyTables::From(*set), habits);
    for (const auto& line : report.log)
      std::cout << line << "\n";
    std::cout << economy::DescribePacing(report);
    if (habits.logPurchases) std::cout << report.finalState;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
