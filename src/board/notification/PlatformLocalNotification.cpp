/*
 * Passes the daily reminder from the notification service to the platform back-end, and has the
 * back-end clear it again. Both entry points return early off a phone and run their work inside
 * Guarded, so a standard exception ends in the log instead of reaching the caller. The service and
 * the back-end are looked up anew on each call, and a missing one skips the step quietly.
 */
#include "board/notification/PlatformLocalNotification.h"

#include <exception>

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/backend/Platform.h"
#include "platform/backend/PlatformInterface.h"

namespace board {

namespace {
bool OnPhone() {
  const int platform = core::KelmoApplication::RuntimePlatform();
  return platform == core::runtime_platform::kAndroid || platform == core::runtime_platform::kIPhone;
}

// A back-end that cannot reach the phone's notification service says so in the log; the game goes on
// into the background all the same.
template <class Step>
void Guarded(const Step& step) {
  try {
    step();
  } catch (const std::exception& e) {
    engine::Log::Error(QString::fromUtf8(e.what()));
  }
}
}  // namespace

void PlatformLocalNotification::RegisterAllRepeatingNotifications() {
  if (!OnPhone()) return;
  Guarded([] {
    platform::PlatformInterface* table = platform::PlatformInterface::Instance;
    platform::IPlatformNotification* service = table ? table->notification.get() : nullptr;
    platform::IPlatformBase* backend = platform::Platform::Instance();
    if (service && backend) {
      if (const std::optional<platform::PlatformNotificationRequest> request = service->GetNotificationRequest()) {
        backend->RegisterAllNotifications(request->title, request->body, request->largeIcon, request->localHours);
      }
    }
    // Written even when no request was handed over, so this line in the log shows that the call
    // ran through without an exception, not that a reminder was scheduled.
    platform::PlatformInterface::LogLine(QStringLiteral("RegisterAllRepeatingNotifications"));
  });
}

void PlatformLocalNotification::RemoveAllRepeatingNotifications() {
  if (!OnPhone()) return;
  // Clearing needs the back-end alone, so it does not depend on the notification service being
  // set.
  Guarded([] {
    if (platform::IPlatformBase* backend = platform::Platform::Instance()) backend->ClearAllNotifications();
    platform::PlatformInterface::LogLine(QStringLiteral("RemoveAllRepeatingNotifications"));
  });
}

}  // namespace board
