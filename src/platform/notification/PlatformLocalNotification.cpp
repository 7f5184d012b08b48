/*
 * Connects the notification components to the platform backend. The daily pair runs only on
 * phones: registering asks the service table's builder for a request and passes its fields on,
 * while removing clears through the same backend. The test pair skips the phone check and talks to
 * the backend directly.
 */
#include "platform/notification/PlatformLocalNotification.h"

#include "core/storage/KelmoApplication.h"
#include "core/storage/RuntimePlatform.h"
#include "engine/Log.h"
#include "platform/backend/Platform.h"
#include "platform/sdk/IJavaBridge.h"

namespace platform {

namespace {

bool OnPhone() {
  const int code = core::KelmoApplication::RuntimePlatform();
  return code == core::runtime_platform::kAndroid || code == core::runtime_platform::kIPhone;
}

// Runs a step that talks to the system; a bridge failure is logged and swallowed.
template <class Step>
void AcrossTheBridge(const Step& step) {
  // Only JavaBridgeError stops here; an exception of another type passes on to the caller.
  try {
    step();
  } catch (const JavaBridgeError& e) {
    engine::Log::Error(QStringLiteral("JavaBridgeError: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace

void PlatformLocalNotification::RegisterAllRepeatingNotifications() {
  if (!OnPhone()) return;
  AcrossTheBridge([] {
    PlatformInterface* table = PlatformInterface::Instance;
    IPlatformBase* backend = Platform::Instance();
    // The builder is asked only when a backend exists to take its answer. An empty answer skips
    // the backend call, leaving earlier schedules alone.
    if (table && table->notification && backend) {
      if (const auto request = table->notification->GetNotificationRequest()) {
        backend->RegisterAllNotifications(request->title, request->body, request->largeIcon, request->localHours);
      }
    }
    // Written even when nothing was scheduled, but skipped when a step above throws.
    PlatformInterface::LogLine(QStringLiteral("RegisterAllRepeatingNotifications"));
  });
}

void PlatformLocalNotification::RemoveAllRepeatingNotifications() {
  if (!OnPhone()) return;
  AcrossTheBridge([] {
    if (IPlatformBase* backend = Platform::Instance()) backend->ClearAllNotifications();
    PlatformInterface::LogLine(QStringLiteral("RemoveAllRepeatingNotifications"));
  });
}

// The id appears only in the body text and isn't passed to the backend: id 1 with 5000 gives "ID:
// 1, 5000 ms after".
void PlatformTestLocalNotification::ScheduleNotification(int id, int afterMs, const QString& largeIcon) {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  try {
    backend->RegisterSingleNotification(QStringLiteral("Test"),
                                        QStringLiteral("ID: %1, %2 ms after").arg(id).arg(afterMs), afterMs, largeIcon);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformTestLocalNotification: ") + QString::fromUtf8(e.what()));
  }
}

// Makes the same backend call as RemoveAllRepeatingNotifications, so it can't single out test
// notifications.
void PlatformTestLocalNotification::ClearNotification() {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  try {
    backend->ClearAllNotifications();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformTestLocalNotification: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace platform
