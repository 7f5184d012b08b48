/*
 * Swaps the repeating notifications in and out as the game pauses and resumes, and schedules a
 * single test notification on demand.
 */
#include "devtools/checks/NotificationTest.h"

#include "board/notification/PlatformLocalNotification.h"
#include "platform/backend/IPlatformBase.h"
#include "platform/backend/Platform.h"
#include "shell/popup/ShellText.h"

namespace devtools {

void NotificationTest::OnApplicationPause(bool paused) {
  if (!platformLocalNotification) return;
  if (paused) {
    platformLocalNotification->RegisterAllRepeatingNotifications();
  } else {
    platformLocalNotification->RemoveAllRepeatingNotifications();
  }
}

void NotificationTest::RegisterNotificationAfterSec(int buttonIndex) {
  // Removed before the backend check, so the repeating ones go even when nothing gets scheduled.
  if (platformLocalNotification) platformLocalNotification->RemoveAllRepeatingNotifications();
  platform::IPlatformBase* backend = platform::Platform::Instance();
  if (!backend) return;
  // The icon name pads the index to three digits: 7 gives kelm_00_007, while 1234 keeps its four.
  backend->RegisterSingleNotification(shell::LocalizedText("\\최고 레벨 켈모 이벤트"),
                                      shell::LocalizedText("\\보유한 켈모 중 최고 레벨 켈모을 하나더!!!"),
                                      kSingleNotificationDelayMs,
                                      QStringLiteral("kelm_00_%1").arg(buttonIndex, 3, 10, QLatin1Char('0')));
}

}  // namespace devtools
