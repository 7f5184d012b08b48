#pragma once

#include "engine/Component.h"

namespace devtools {

// Marks a scene for the editor's unsaved-changes check; the game itself does nothing with it.
class SceneDirtyFlagChecker : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;
};

}  // namespace devtools
