#pragma once

#include <QtCore/QObject>

#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace shop {

// The main screen's button of the daily rewards, with its "new" badge: lit while a reward is there to
// take, and lit by itself once the wait for the next one has run out.
class DailyRewardPopupButton : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(bool newImage READ NewImage NOTIFY newImageChanged)

 public:
  using engine::Component::Component;

  bool NewImage() const { return newImage; }
  // Stops the wait and shows or hides the badge.
  void SetActiveNewImage(bool active);
  // Stops any wait and starts a new one of `remainTimeSpan` from now.
  void ActivateNewImageAfter(core::TimeSpan remainTimeSpan);

 signals:
  void newImageChanged();

 private:
  engine::Routine WaitThenShow(core::TimeSpan remain, double startRealtime);
  void ShowNewImage(bool shown);
  void StopWaiting();

  bool newImage = false;
  engine::RoutineId waiting{};
};

}  // namespace shop
