#pragma once

namespace platform {

// Makes the platform components creatable in scenes (module "Kelmo").
void RegisterQmlTypes();

}  // namespace platform
