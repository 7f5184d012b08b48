#pragma once

namespace save {

// Registers the save system's components under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace save
