#pragma once

#include <array>
#include <string>
#include <vector>

#include "EconomyTables.h"

namespace economy {

// How the simulated player spends their hands: what one action takes and how often stains come.
// The player always does the most useful thing first: buy, make a new level, wipe a stain, collect a
// full share (with one merge between two taps), claim a gift or a loot box, merge the highest pair,
// and otherwise waits.
struct PlayerHabits {
  double tapSec = 0.3;               // one tap on the production-line buttons
  double mergeSec = 0.7;             // dragging one item onto its twin
  double buySec = 0.5;               // one purchase in the shop
  double stainSec = 0.75;            // three wipes of one stain
  double stainEverySec = 4;          // the stain spawner's mean interval
  double freeGiftSec = 1.5;          // claiming the free gift
  double lootBoxSec = 0.5;           // opening a ready loot box
  double lootBoxStockFactor = 2.75;  // the mean of the box's 0.5..5 times each line's stock
  double limitHours = 1000;          // the simulation gives up here
  bool logPurchases = false;
};

// What the simulation found, in seconds of active play; a negative time was never reached.
struct PacingReport {
  double firstPurchaseSec = -1;
  std::array<double, 122> levelSec{};       // first time each level 1..121 was on the board
  std::array<double, 122> gemsAtLevel{};    // gems earned so far when each level was first reached
  std::array<double, 122> incomeAtLevel{};  // rice per second when each level was first reached
  std::array<double, 10> lineSec{};         // when each production line was first unlocked
  // The longest stretch without a purchase or a new level, after the first ten minutes, and
  // where it ended.
  double longestWaitSec = 0;
  double longestWaitEndSec = 0;
  int purchases = 0;
  int ricePurchases = 0;
  int gemPurchases = 0;
  double endSec = 0;
  double gemsEarned = 0;
  std::vector<std::string> log;  // each purchase, when habits.logPurchases is set
  std::string finalState;        // the board, lines and machines when the simulation ended

  double LevelSec(int level) const { return levelSec[static_cast<size_t>(level)]; }
  double LineSec(int line) const { return lineSec[static_cast<size_t>(line - 1)]; }
};

// Plays the tables as an active player would, from a new game until level 121 and ten production
// lines are reached or the time limit runs out.
PacingReport SimulateActivePlayer(const EconomyTables& tables, const PlayerHabits& habits = {});

// The milestones of a report as lines of text, for the developer tool and for failing tests.
std::string DescribePacing(const PacingReport& report);

}  // namespace economy
