#pragma once

#include <optional>

namespace platform {

// The five back-ends a scene holds.
enum class BackendKind { Editor, Android, Ios, Switch, Desktop };

// The editor always gets the editor back-end; otherwise the runtime platform code decides.
// Nothing for a code the game does not know.
std::optional<BackendKind> ChooseBackend(bool inEditor, int runtimePlatform);

}  // namespace platform
