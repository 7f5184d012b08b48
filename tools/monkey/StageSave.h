#pragma once

#include <optional>

#include <QString>

#include "save/record/KelmoSaveData2.h"

namespace monkey {

// How far into the game the monkey starts: a first week, a middle stretch with a few lines, machines
// and a legend, or a late game with every line, legend and mini-game open.
enum class Stage { Early, Middle, Late };

std::optional<Stage> StageNamed(const QString& name);
QString NameOf(Stage stage);

// A new player's record brought to `stage`: items on the board, open lines, currency, legends and
// progress as a player of that stage holds them.
save::KelmoSaveData2 StageRecord(Stage stage);

// Writes the record as the newest save of `dataFolder`, made when missing. False, with the reason in
// `problem`, when it cannot.
bool WriteStageSave(Stage stage, const QString& dataFolder, QString* problem);

}  // namespace monkey
