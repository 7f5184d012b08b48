#pragma once

#include <QPointer>

#include "board/notification/PlatformLocalNotification.h"
#include "engine/Component.h"

namespace devtools {

// Local notifications by hand: the repeating ones follow the game into the background and back, and
// a button schedules one reminder ten seconds ahead with the picture of its row.
class NotificationTest : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(board::PlatformLocalNotification* platformLocalNotification MEMBER platformLocalNotification)

 public:
  using engine::Component::Component;

  static constexpr int kSingleNotificationDelayMs = 10000;

  QPointer<board::PlatformLocalNotification> platformLocalNotification;

  // `buttonIndex`: the pressed button's place among its siblings, which picks the large icon.
  Q_INVOKABLE void RegisterNotificationAfterSec(int buttonIndex);

 protected:
  void OnApplicationPause(bool paused) override;
};

}  // namespace devtools
