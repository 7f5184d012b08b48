#pragma once

#include "automation/legends/SpecialKelmo.h"

namespace board {
class ILootBox;
}

namespace automation {

// The key legend (-4): walks to the first ready box of the second kind on the special-features bar
// and opens it, even while the player holds it; with no box ready it stops where it is and roams.
class AutoLootBox2OpeningKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -4;
  using SpecialKelmo::SpecialKelmo;

  board::ILootBox* TargetLootBox2() const { return targetLootBox2; }
  float smoothDampSmoothTime = 0.3f;

 signals:
  void opened();

 protected:
  bool FollowStep() override;
  void EffectStep(board::IKelmoSpawner& hub) override;

 private:
  // A box of the bar, which the bar outlives only with the scene; re-checked against the bar's list
  // every frame before use.
  board::ILootBox* targetLootBox2 = nullptr;
};

}  // namespace automation
