#pragma once

namespace devtools {

// Puts the developer tools' types into the Kelmo module.
void RegisterQmlTypes();

}  // namespace devtools
