#pragma once

#include <QPointer>

#include "automation/legends/SpecialKelmo.h"

namespace board {
class IOrderPlate;
}

namespace automation {

// The tray-bread legend (-3): while an order runs, walks to an item that a plate in its range can use,
// halves it level by level while it is too high, lifts one of the plate's level onto its tray, carries
// it to the plate and sets it down there, as a player's drag would.
class AutoServingKelmo : public SpecialKelmo {
  Q_OBJECT
  Q_PROPERTY(bool carrying READ Carrying NOTIFY carryingChanged)

 public:
  static constexpr int Id = -3;
  using SpecialKelmo::SpecialKelmo;

  // Seconds between two jobs, the most speed of its walks, and its walks' smoothing time (a little
  // quicker than items walking to a merge machine).
  static float NextTargetTime();
  static float SmoothDampFollowSpeed();
  static float SmoothDampSmoothTime();

  // An item it may walk to: shown, not walking to a merge, not pooled, not carried, not a mutant.
  static bool CanBeFollowTarget(const board::Kelmo* kelmo);
  bool CanMount(const board::Kelmo* kelmo) const;
  void Mount(board::Kelmo* kelmo);
  // Puts down what it carries, where it stands, and pauses before the next job.
  void UnmountAndClearReferences() override;
  // The player's split gesture makes it drop its load.
  void ExecuteSplit(board::KelmoPointerEvent&, QVector3D, board::Kelmo*) override { UnmountAndClearReferences(); }

  board::Kelmo* TargetKelmo() const { return targetKelmo; }
  board::Kelmo* MountedKelmo() const { return mountedKelmo; }
  bool Carrying() const { return !mountedKelmo.isNull(); }
  int FinalTargetKelmoLevel() const { return finalTargetKelmoLevel; }
  float NextTargetRemainTime() const { return nextTargetRemainTime; }

 signals:
  void carryingChanged();
  // It halved an item, lifted one or set one on a plate: for the template's flourishes.
  void split();
  void delivered();

 protected:
  void Start() override { nextTargetRemainTime = NextTargetTime(); }
  void TargetStep(board::IKelmoSpawner& hub) override;
  bool FollowStep() override;
  void EffectStep(board::IKelmoSpawner& hub) override;

 private:
  void SearchTarget(board::IKelmoSpawner& hub);
  void SplitTarget(board::IKelmoSpawner& hub);
  void ForgetTarget();
  // The first unloaded plate of the running order that wants this level; none without one.
  static board::IOrderPlate* PlateFor(const board::IKelmoSpawner& hub, int level);

  QPointer<board::Kelmo> targetKelmo;
  QPointer<board::Kelmo> mountedKelmo;
  float nextTargetRemainTime = 5;
  int finalTargetKelmoLevel = 0;
};

}  // namespace automation
