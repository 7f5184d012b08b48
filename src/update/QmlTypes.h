#pragma once

namespace update {

// Puts the table download updater into the Kelmo QML module.
void RegisterQmlTypes();

}  // namespace update
