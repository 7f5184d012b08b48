#pragma once

#include <QString>

#include "Screens.h"

namespace screens {

// Fills a fresh data folder for a walk's start: nothing for a new game, a played board's save, or a
// save file the game cannot read.
// A saved game is saved in `languageCode` (ko, ja, zh-Hans, zh-Hant or en).
void PrepareDataFolder(Start start, const QString& languageCode, const QString& dataFolder);

}  // namespace screens
