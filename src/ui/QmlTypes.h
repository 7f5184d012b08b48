#pragma once

namespace ui {

// Registers the theme and the shared widgets under the QML module "Kelmo".
void RegisterQmlTypes();

}  // namespace ui
