/*
 * Counts a buzz and announces it with a banner, on Android and iPhone only; elsewhere Vibrate
 * returns before counting. The counter is one static shared by all callers.
 */
#include "platform/local/LocalVibrator.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "core/text/LocalizedTextUtil.h"
#include "platform/local/LocalServicesScreen.h"

namespace platform {

namespace {
int& Buzzes() {
  static int buzzes = 0;
  return buzzes;
}
}  // namespace

void LocalVibrator::Vibrate() {
  const int runtimePlatform = core::KelmoApplication::RuntimePlatform();
  if (runtimePlatform != core::runtime_platform::kAndroid && runtimePlatform != core::runtime_platform::kIPhone) return;
  // Counted before the screen is looked up, so BuzzCount() doesn't depend on a scene having one.
  ++Buzzes();
  if (LocalServicesScreen* screen = LocalServicesScreen::Current())
    screen->ShowBanner(QString::fromStdString(core::LocalizedTextUtil::Localized("\\휴대폰이 진동했어요")), {});
}

int LocalVibrator::BuzzCount() {
  return Buzzes();
}

}  // namespace platform
