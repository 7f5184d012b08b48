/*
 * Turns the way a device is held into the orientation a screen lock fixes, keeping no state.
 */
#include "platform/device/DeviceScreen.h"

namespace platform {

ScreenOrientation LockedOrientationFor(DeviceOrientation held) {
  switch (held) {
    case DeviceOrientation::PortraitUpsideDown:
      return ScreenOrientation::PortraitUpsideDown;
    case DeviceOrientation::LandscapeLeft:
      return ScreenOrientation::LandscapeLeft;
    case DeviceOrientation::LandscapeRight:
      return ScreenOrientation::LandscapeRight;
    // Every value is listed and there is no default, so compilers can warn when DeviceOrientation
    // grows.
    case DeviceOrientation::Portrait:
    case DeviceOrientation::FaceUp:
    case DeviceOrientation::FaceDown:
    case DeviceOrientation::Unknown:
      break;
  }
  return ScreenOrientation::Portrait;
}

}  // namespace platform
