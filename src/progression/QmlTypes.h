#pragma once

namespace progression {

// Registers the collections' and progression's components and views under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace progression
