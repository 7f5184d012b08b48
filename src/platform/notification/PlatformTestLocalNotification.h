#pragma once

#include "engine/Component.h"

namespace platform {

// Developer buttons that schedule single test notifications.
class PlatformTestLocalNotification : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  static constexpr const char* kTestIcon = "icon1024_2_gray";

  Q_INVOKABLE void ScheduleNotification5000ms() { ScheduleNotification(1, 5000, kTestIcon); }
  Q_INVOKABLE void ScheduleNotification30000ms() { ScheduleNotification(2, 30000, kTestIcon); }
  Q_INVOKABLE void ScheduleNotification120000ms() { ScheduleNotification(3, 120000, kTestIcon); }
  Q_INVOKABLE void ClearNotification();
  // "Test", "ID: {id}, {afterMs} ms after".
  void ScheduleNotification(int id, int afterMs, const QString& largeIcon);
};

}  // namespace platform
