#pragma once

#include "automation/legends/SpecialKelmo.h"

namespace automation {

// The rocket-candy legend (-11): while it is on the board, a fever counts down from 1 instead of 3 and
// its end banner stays 1 s instead of 3 (the fever reads its presence flag). Its split does nothing.
class FeverFastStartKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -11;
  using SpecialKelmo::SpecialKelmo;

  void ExecuteSplit(board::KelmoPointerEvent&, QVector3D, board::Kelmo*) override {}

 protected:
  void SetPresenceFlag(board::IKelmoSpawner& hub, bool value) override;
};

}  // namespace automation
