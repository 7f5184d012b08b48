#pragma once

namespace automation {

// Registers the board automation's components and views under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace automation
