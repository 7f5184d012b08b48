#pragma once

namespace platform {

// The phone's vibration motor, on this computer. On the phones' runtime platforms a buzz shows as a
// banner on the scene's LocalServicesScreen; a computer has no motor, so there nothing happens.
class LocalVibrator {
 public:
  static void Vibrate();
  // Buzzes since the process started, banner or not.
  static int BuzzCount();
};

}  // namespace platform
