#pragma once

namespace shell {

// Registers the shell's components and QML types under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace shell
