#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace devtools {

// Shares a picture of the whole screen, taken once the current frame is drawn, through the platform's
// share sheet.
class ShareTest : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  Q_INVOKABLE void ShareImage();

 private:
  engine::Routine ShareAfterFrame();
};

}  // namespace devtools
