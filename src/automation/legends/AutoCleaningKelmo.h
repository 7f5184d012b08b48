#pragma once

#include <QPointer>

#include "automation/legends/SpecialKelmo.h"
#include "board/stain/Stain.h"

namespace automation {

// The sponge legend (-1): walks to the nearest stain and wipes it, one layer on arrival and one more
// every second while it stays, paying the stain's gems as a tap would. It rests during a fever.
class AutoCleaningKelmo : public SpecialKelmo {
  Q_OBJECT

 public:
  static constexpr int Id = -1;
  using SpecialKelmo::SpecialKelmo;

  static bool CanBeFollowTarget(const board::Stain* stain);
  static bool CanClean(const board::Stain* stain);
  void Clean(board::Stain* stain);
  board::Stain* TargetStain() const { return targetStain; }
  // A sponge does not come apart.
  void ExecuteSplit(board::KelmoPointerEvent&, QVector3D, board::Kelmo*) override {}

  // Seconds before the first search, and between wipes at one spot.
  float nextTargetTime = 5;
  float nextTargetRemainTime = 5;
  float smoothDampSmoothTime = 0.3f;
  float cleaningRemainTime = 0;
  float cleaningTime = 1;

 signals:
  // A layer came off under the sponge, for the template's flourish.
  void wiped();

 protected:
  void Start() override { nextTargetRemainTime = nextTargetTime; }
  bool Paused() const override;
  void TargetStep(board::IKelmoSpawner& hub) override;
  bool FollowStep() override;

 private:
  QPointer<board::Stain> targetStain;
};

}  // namespace automation
