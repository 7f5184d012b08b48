#pragma once

#include "engine/Component.h"
#include "platform/notch/IUiRect.h"
#include "platform/services/ServiceRef.h"

namespace platform {

// Moves a rectangle up out of a bottom screen notch while the player's bottom-notch option is on.
class BottomNotchOffsetGroup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(float notNotchMargin MEMBER notNotchMargin)
  Q_PROPERTY(float notchMargin MEMBER notchMargin)
  Q_PROPERTY(bool isBottomPivot MEMBER isBottomPivot)

 public:
  using engine::Component::Component;

  // With a bottom pivot the rectangle moves by its anchored y, otherwise by its bottom offset; x stays.
  void SetNotchMarginActive(bool active);
  // With a bottom pivot: the anchored y lies below notNotchMargin; otherwise the bottom offset lies above it.
  bool NotchMarginActive() const;

  ServiceRef<IUiRect> rt;
  float notNotchMargin = 0;
  float notchMargin = 30;
  bool isBottomPivot = false;
};

}  // namespace platform
