#pragma once

#include <QPointer>

#include "automation/legends/SpecialKelmo.h"

namespace automation {

// The sauna-egg legend (-7): follows the automatic serving item about and calls off, the moment it
// runs, every order that the serving item could not fill: all of them without a serving item, else
// those with a plate outside the serving range.
class AutoCancelOrderKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -7;
  using SpecialKelmo::SpecialKelmo;

  // The running order has a plate (loaded or not) that wants a level outside the serving range.
  static bool IsOrderOutOfAutoServingKelmo(const board::IKelmoSpawner& hub);
  board::Kelmo* TargetKelmo() const { return targetKelmo; }

  float smoothDampSmoothTime = 0.2f;
  float followingDistance = 50;
  float smoothDampFollowSpeed = 200;

 signals:
  void cancelled();

 protected:
  void TargetStep(board::IKelmoSpawner& hub) override;
  bool FollowStep() override;

 private:
  QPointer<board::Kelmo> targetKelmo;
};

}  // namespace automation
