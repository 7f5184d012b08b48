#pragma once

#include "automation/legends/SpecialKelmo.h"
#include "board/hub/HubCollections.h"

namespace automation {

// The grid-jelly legend (-8): while it is on the board, items line up by level in the slots of the
// automatic placement rectangle. It deals the slots every frame and never moves itself.
class AutoPlacementKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -8;
  using SpecialKelmo::SpecialKelmo;

  // The slot of each level, shared by every placement item and read by the rectangle.
  static board::LevelSlotDict& KelmoLevelSlotDict();

 protected:
  bool Paused() const override;
  void TargetStep(board::IKelmoSpawner& hub) override;
  bool Roams() const override { return false; }
};

}  // namespace automation
