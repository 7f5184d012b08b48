#pragma once

#include <functional>

namespace platform {

// A callback without arguments, as dialogs and platform flows take them. An empty one means "none".
using Action = std::function<void()>;

}  // namespace platform
