#pragma once

namespace minigames {

// Registers the mini-games' components and views under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace minigames
