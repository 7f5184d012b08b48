#pragma once

#include "automation/legends/AutoFeverTouchKelmo.h"

namespace automation {

// The thunder-star legend (-10): a second fever tapper with a presence flag of its own; with both on
// the board the taps double.
class AutoFeverTouchKelmo2 : public AutoFeverTouchKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -10;
  using AutoFeverTouchKelmo::AutoFeverTouchKelmo;

 protected:
  void SetPresenceFlag(board::IKelmoSpawner& hub, bool value) override;
};

}  // namespace automation
