#pragma once

namespace platform {

// Puts the trusted clock and the network harnesses into the Kelmo QML module.
void RegisterNetQmlTypes();

}  // namespace platform
