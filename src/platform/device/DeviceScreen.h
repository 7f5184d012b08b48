#pragma once

namespace platform {

// How the device is held, as its motion sensor reports it.
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown,
};

// The orientations the screen can be set to; the values are the ones a save stores.
enum class ScreenOrientation {
  Undetermined = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5,
};

// The screen a lock takes: held upside down or on its side it stays so; flat, upright or unknown it
// is portrait.
ScreenOrientation LockedOrientationFor(DeviceOrientation held);

// The phone screen's sleep and rotation settings. A desktop window neither sleeps nor turns with the
// hand, so this stand-in only records what the game asked; tests read it, and `heldOrientation` plays
// the sensor.
struct DeviceScreen {
  // Seconds before the screen sleeps.
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  static inline int sleepTimeout = kSystemSetting;
  static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  static inline DeviceOrientation heldOrientation = DeviceOrientation::Portrait;

  static void Reset() {
    sleepTimeout = kSystemSetting;
    orientation = ScreenOrientation::AutoRotation;
    heldOrientation = DeviceOrientation::Portrait;
  }
};

}  // namespace platform
