#pragma once

#include "engine/Component.h"
#include "platform/notch/IUiRect.h"
#include "platform/services/ServiceRef.h"

namespace platform {

// Moves a rectangle's top edge down out of a screen notch while the player's notch option is on.
class TopNotchOffsetGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(float notNotchMargin MEMBER notNotchMargin)
  Q_PROPERTY(float notchMargin MEMBER notchMargin)

 public:
  using engine::Component::Component;

  // Sets the top offset to notchMargin or notNotchMargin; the horizontal offset stays.
  void SetNotchMarginActive(bool active);

  ServiceRef<IUiRect> rt;
  float notNotchMargin = 0;
  float notchMargin = -40;
};

}  // namespace platform
