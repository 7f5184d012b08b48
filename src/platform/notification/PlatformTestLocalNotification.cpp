/*
 * Sends test notifications to the current backend and clears them, doing nothing when there is no
 * backend. Standard exceptions are logged and go no further.
 */
#include "platform/notification/PlatformTestLocalNotification.h"

#include "engine/Log.h"
#include "platform/backend/Platform.h"

namespace platform {

void PlatformTestLocalNotification::ScheduleNotification(int id, int afterMs, const QString& largeIcon) {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  try {
    // The first arg() fills %1 with the id and the second fills %2 with the delay.
    backend->RegisterSingleNotification(QStringLiteral("Test"),
                                        QStringLiteral("ID: %1, %2 ms after").arg(id).arg(afterMs), afterMs, largeIcon);
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformTestLocalNotification: ") + QString::fromUtf8(e.what()));
  }
}

void PlatformTestLocalNotification::ClearNotification() {
  IPlatformBase* backend = Platform::Instance();
  if (!backend) return;
  try {
    // Takes no id, so one test notification can't be cleared on its own.
    backend->ClearAllNotifications();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("PlatformTestLocalNotification: ") + QString::fromUtf8(e.what()));
  }
}

}  // namespace platform
