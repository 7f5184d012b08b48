#pragma once

#include <QtCore/QString>

namespace platform {

// The daily local notification to schedule.
struct PlatformNotificationRequest {
  QString title;
  QString body;
  QString largeIcon;   // resource name of the large icon
  int localHours = 0;  // local hour 0..23 at which it fires
};

}  // namespace platform
