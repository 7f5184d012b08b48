#pragma once

#include <vector>

#include <QString>

namespace screens {

// Where a screen's walk begins.
enum class Start {
  NewGame,  // a fresh data folder: the welcome dialogs greet a new player
  Played,   // a board a few days on: items of many levels, gems, coins and tickets
  Veteran,  // a board past level 55, where the lucky draw opens its shop in Korean
  Damaged,  // a save file that cannot be read
};

// A screen a player can reach and the walk there, as a drive script (docs/drive.md). The walk ends
// with the screen shown and settled, and is walked once for every language.
struct Screen {
  QString name;
  Start start;
  QString walk;
  // Some screens exist only in Korean; the other languages' tiles say so.
  bool koreanOnly = false;
};

const std::vector<Screen>& AllScreens();

}  // namespace screens
