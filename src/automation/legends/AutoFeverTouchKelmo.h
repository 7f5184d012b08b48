#pragma once

#include "automation/legends/SpecialKelmo.h"

namespace automation {

// The popcorn legend (-6): taps for the player during a fever, one tap every interval of the hub's
// tuning, the first in the fever's first frame. Its split gesture does nothing.
class AutoFeverTouchKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -6;
  using SpecialKelmo::SpecialKelmo;

  static float AutoTouchIntervalTime();
  float AutoTouchIntervalRemainTime() const { return autoTouchIntervalRemainTime; }
  void ExecuteSplit(board::KelmoPointerEvent&, QVector3D, board::Kelmo*) override {}

 signals:
  void tapped();

 protected:
  void EffectStep(board::IKelmoSpawner& hub) override;
  void SetPresenceFlag(board::IKelmoSpawner& hub, bool value) override;

 private:
  float autoTouchIntervalRemainTime = 0;
};

}  // namespace automation
