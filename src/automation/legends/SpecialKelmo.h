#pragma once

#include <QVector3D>

#include "board/item/Kelmo.h"

namespace board {
class IKelmoSpawner;
}

namespace automation {

// The base of the legendary items: a board item whose per-frame step is the legends' common one
// (turn, seek, follow or roam, talk, dim by the pot, act) instead of the ordinary item's. Legends never
// age, never show rice, never count an automatic-merge cooldown and never ride a carrier.
class SpecialKelmo : public board::Kelmo {
  Q_OBJECT

 public:
  using board::Kelmo::Kelmo;

  // How far from its goal (board units, in three dimensions) a legend counts as there.
  static constexpr float kArrivalDistance = 10;

  // The hub when there is one.
  static board::IKelmoSpawner* Hub();
  // Being held by the player's finger.
  bool BeingDragged() const;

 protected:
  void Update() final;
  void CustomOnEnable() override;
  void CustomOnDisable() override;

  // The steps that legends fill in, in the order the frame runs them.
  // An extra reason to skip the whole frame (a fever, a missing rectangle).
  virtual bool Paused() const { return false; }
  virtual void TargetStep(board::IKelmoSpawner&) {}
  // Walks towards the legend's goal; false when it has none this frame, so that it roams instead.
  virtual bool FollowStep() { return false; }
  virtual bool Roams() const { return true; }
  virtual void EffectStep(board::IKelmoSpawner&) {}
  // The hub's presence flag of the kind, for the legends that have one.
  virtual void SetPresenceFlag(board::IKelmoSpawner&, bool) {}

  // One smoothed step of the item's board position towards `target` (in its holder's board space),
  // at most `maxSpeed` units a second. Answers the distance left.
  float MoveTowards(QVector3D target, float smoothTimeSec, float maxSpeed);
  // A window point in the board space of the item's holder, z = 0.
  QVector3D BoardPointOfScene(QPointF scenePoint) const;
  static float FrameSeconds();
};

}  // namespace automation
