#pragma once

#include "engine/Component.h"

namespace board {

// Schedules the daily reminder when the game goes into the background and takes every scheduled one
// back when it returns. Only phones schedule reminders; elsewhere both do nothing. The reminder's
// content comes through the platform table's notification service, the scheduling from the back-end.
class PlatformLocalNotification : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Replaces whatever is scheduled by one fresh daily reminder; nothing when there is none to give.
  Q_INVOKABLE void RegisterAllRepeatingNotifications();
  Q_INVOKABLE void RemoveAllRepeatingNotifications();
};

}  // namespace board
