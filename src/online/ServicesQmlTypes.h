#pragma once

namespace online {

// Registers the online services that stand above the board (the notices) under the QML module "Kelmo".
void RegisterServicesQmlTypes();

}  // namespace online
