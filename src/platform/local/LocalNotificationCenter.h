#pragma once

#include <map>
#include <vector>

#include "platform/sdk/INotificationCenter.h"

namespace platform {

// The phone's notification scheduler, on this computer: it keeps what the game schedules, and while
// the game runs a notification that falls due shows as a banner on the scene's LocalServicesScreen.
// With localNotifications "fail" every call raises the bridge's failure; with "stall" nothing is kept.
class LocalNotificationCenter final : public INotificationCenter {
 public:
  struct Scheduled {
    LocalNotification notification;
    QString channelId;
  };

  static LocalNotificationCenter& Instance();

  void RegisterChannel(const NotificationChannel& channel) override;
  void SendNotification(const LocalNotification& notification, const QString& channelId, int id) override;
  void CancelAllScheduledNotifications() override;

  const std::map<int, Scheduled>& ScheduledById() const { return scheduled_; }
  const std::map<QString, NotificationChannel>& Channels() const { return channels_; }
  // The notifications whose time has come by `now`, in order of time. A repeating one moves on to its
  // next time; the others are done.
  std::vector<LocalNotification> TakeDue(const QDateTime& now);

 private:
  static void FailWhenTold(const char* call);

  std::map<QString, NotificationChannel> channels_;
  std::map<int, Scheduled> scheduled_;
};

}  // namespace platform
