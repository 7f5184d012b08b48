/*
 * Gates both kinds of vibration behind the player's option and falls back from an installed hook
 * to the platform's services.
 */
#include "platform/device/Vibration.h"

#include "platform/sdk/Sdk.h"

namespace platform {

namespace {
void Standard(const std::function<void()>& hook) {
  if (hook) {
    hook();
  } else {
    Sdk::Vibrate();
  }
}
}  // namespace

void Vibration::Vibrate() {
  if (vibrateOnFeverPrologue) Standard(standardVibration);
}

bool Vibration::AndroidVibrator(int64_t lengthMs) {
  if (!vibrateOnFeverPrologue) return false;
  if (!androidVibrator) {
    Standard(standardVibration);
    return false;
  }
  androidVibrator(lengthMs);
  return true;
}

}  // namespace platform
