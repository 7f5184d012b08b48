#pragma once

#include "engine/Component.h"

namespace platform {

// Marks the scene object that holds the console's file system set-up; it has no behaviour here.
class SwitchFileSystem : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;
};

}  // namespace platform
