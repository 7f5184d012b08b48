#pragma once

#include "engine/Component.h"

namespace platform {

// The daily local notification of the board: scheduled when the game goes to the background,
// cancelled when it comes back (the board calls both). Only the phones schedule; a failure of the
// bridge to the system is logged and the game goes on.
class PlatformLocalNotification : public engine::Component {
  Q_OBJECT

 public:
  using engine::Component::Component;

  // Replaces whatever is scheduled by the daily notification of the service table's builder; with
  // nothing to announce, nothing is scheduled (and nothing cancelled).
  Q_INVOKABLE void RegisterAllRepeatingNotifications();
  Q_INVOKABLE void RemoveAllRepeatingNotifications();
};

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
