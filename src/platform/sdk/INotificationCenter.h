#pragma once

#include <chrono>
#include <optional>

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace platform {

// A channel of the phone's local notifications, as the player sees it in the system settings.
struct NotificationChannel {
  enum class Importance { Low, Default, High };
  enum class LockScreenVisibility { Private, Public, Secret };
  QString id;
  QString name;
  QString description;
  Importance importance = Importance::Default;
  bool canBypassDoNotDisturb = false;
  bool canShowBadge = true;
  bool enableLights = false;
  bool enableVibration = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

// One scheduled local notification.
struct LocalNotification {
  QString title;
  QString text;
  QString smallIcon;
  // The name of a picture resource of the application; empty for none.
  QString largeIcon;
  QColor color;
  // Local time.
  QDateTime fireTime;
  std::optional<std::chrono::seconds> repeatInterval;
};

// The phone's scheduler of local notifications, which fire while the game is in the background.
// A failure of the bridge to the system raises JavaBridgeError.
class INotificationCenter {
 public:
  virtual ~INotificationCenter() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules or replaces the notification of that id.
  virtual void SendNotification(const LocalNotification& notification, const QString& channelId, int id) = 0;
  virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace platform
