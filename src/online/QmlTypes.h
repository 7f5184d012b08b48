#pragma once

namespace online {

// Makes the online components creatable in scenes (module "Kelmo").
void RegisterQmlTypes();

}  // namespace online
