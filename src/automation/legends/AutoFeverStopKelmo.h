#pragma once

#include "automation/legends/SpecialKelmo.h"

namespace automation {

// The calm-cat legend (-5): calls off every fever as soon as one is pending, unless an automatic fever
// tapper is on the board too.
class AutoFeverStopKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -5;
  using SpecialKelmo::SpecialKelmo;

  // A fever of any phase but NoFever is to be called off now.
  static bool ShouldAbortFever();

 protected:
  void EffectStep(board::IKelmoSpawner& hub) override;
  void SetPresenceFlag(board::IKelmoSpawner& hub, bool value) override;
};

}  // namespace automation
