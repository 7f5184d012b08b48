#pragma once

namespace board {

// Registers the board's components under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace board
