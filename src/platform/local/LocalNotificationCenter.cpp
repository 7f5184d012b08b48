/*
 * Holds notifications in memory by id until TakeDue is asked for those whose time has come.
 * Nothing here watches the clock, so the caller decides when they fire by passing `now`. Sending
 * with an id already in use replaces the earlier notification.
 */
#include "platform/local/LocalNotificationCenter.h"

#include <algorithm>

#include "platform/sdk/IJavaBridge.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

LocalNotificationCenter& LocalNotificationCenter::Instance() {
  static LocalNotificationCenter center;
  return center;
}

void LocalNotificationCenter::FailWhenTold(const char* call) {
  if (PlatformSettings::Current().localNotifications == LocalOutcome::Fail) {
    throw JavaBridgeError(std::string("The local notification service was told to fail: ") + call);
  }
}

void LocalNotificationCenter::RegisterChannel(const NotificationChannel& channel) {
  FailWhenTold("RegisterChannel");
  channels_[channel.id] = channel;
}

void LocalNotificationCenter::SendNotification(const LocalNotification& notification, const QString& channelId,
                                               int id) {
  FailWhenTold("SendNotification");
  // Accepted without an error but not scheduled; an earlier notification with the same id stays.
  if (PlatformSettings::Current().localNotifications == LocalOutcome::Stall) return;
  scheduled_[id] = {notification, channelId};
}

void LocalNotificationCenter::CancelAllScheduledNotifications() {
  FailWhenTold("CancelAllScheduledNotifications");
  scheduled_.clear();
}

std::vector<LocalNotification> LocalNotificationCenter::TakeDue(const QDateTime& now) {
  std::vector<LocalNotification> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    LocalNotification& notification = it->second.notification;
    // One without a valid time never becomes due and stays until it is replaced or cancelled.
    if (!notification.fireTime.isValid() || notification.fireTime > now) {
      ++it;
      continue;
    }
    // Copied before the time moves on, so the caller sees when it was due.
    due.push_back(notification);
    if (notification.repeatInterval && notification.repeatInterval->count() > 0) {
      // Missed repeats collapse into one: due at 10:00 with an interval of 3600, taken at 12:30,
      // it is returned once and next due at 13:00. The check for a positive interval keeps this
      // loop finite.
      while (notification.fireTime <= now)
        notification.fireTime = notification.fireTime.addSecs(notification.repeatInterval->count());
      ++it;
    } else {
      it = scheduled_.erase(it);
    }
  }
  std::stable_sort(due.begin(), due.end(),
                   [](const LocalNotification& a, const LocalNotification& b) { return a.fireTime < b.fireTime; });
  return due;
}

}  // namespace platform
