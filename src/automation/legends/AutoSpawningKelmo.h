#pragma once

#include "automation/legends/SpecialKelmo.h"

namespace automation {

// The drummer legend (-2): taps the production lines by itself every few seconds, silently, outside a
// fever and while no popup is open.
class AutoSpawningKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -2;
  // It stops tapping on a board of this many items.
  static constexpr int kBoardLimit = 1000;
  using SpecialKelmo::SpecialKelmo;

  // The interval, from the hub's saved tuning.
  static float NextSpawnTime();
  float NextSpawnRemainTime() const { return nextSpawnRemainTime; }

 signals:
  // A tap brought something, for the template's drum roll.
  void drummed();

 protected:
  void Start() override { nextSpawnRemainTime = NextSpawnTime(); }
  void EffectStep(board::IKelmoSpawner& hub) override;

 private:
  float nextSpawnRemainTime = 5;
};

}  // namespace automation
