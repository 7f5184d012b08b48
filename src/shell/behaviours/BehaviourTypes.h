#pragma once

namespace shell {

// Registers the interface behaviours and their QML pieces with QML under "Kelmo".
void RegisterBehaviourTypes();

}  // namespace shell
