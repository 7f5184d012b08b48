#include "platform/device/Vibration.h"

namespace platform {

void Vibration::Vibrate() {
  if (vibrateOnFeverPrologue && standardVibration) standardVibration();
}

bool Vibration::AndroidVibrator(int64_t lengthMs) {
  if (!vibrateOnFeverPrologue) return false;
  if (!androidVibrator) {
    if (standardVibration) standardVibration();
    return false;
  }
  androidVibrator(lengthMs);
  return true;
}

}  // namespace platform
