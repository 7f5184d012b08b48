#pragma once

#include <vector>

#include <QVector3D>

namespace board {

// The shake of one drag: fast reversals of the drag direction, and where the item stood at each. Three
// reversals of more than 120 degrees, each within 0.4 s of the one before, split the item; a slower
// reversal starts the count again. Plain data, fed with every drag movement.
struct KelmoShake {
  static constexpr float kReversalAngleDeg = 120;
  static constexpr double kReversalWindowSec = 0.4;
  // More recorded reversals than this split the item.
  static constexpr size_t kSplitAfter = 2;
  // More than this, on a level-1 item, reveals the hidden emergency object.
  static constexpr size_t kEmergencyAfter = 84;

  enum class Outcome { None, Split, Emergency };

  // Time of the last reversal, or of the first movement; 0 before the first movement.
  double lastDeltaInvertTime = 0;
  QVector3D prevDragDelta;
  // Item positions at the recorded reversals.
  std::vector<QVector3D> deltaInvertPositionList;

  void Begin() {
    lastDeltaInvertTime = 0;
    deltaInvertPositionList.clear();
  }
  // One drag movement `dragDelta` at game time `now` with the item at `localPosition`.
  Outcome OnDragDelta(QVector3D dragDelta, QVector3D localPosition, double now);

  // The angle between two directions in degrees; 0 when either is (nearly) no movement.
  static float AngleDeg(QVector3D from, QVector3D to);
  // The centre of the recorded positions, and the greatest squared distance of one from it.
  QVector3D Centre() const;
  float GreatestSquaredDistanceFrom(QVector3D centre) const;
};

}  // namespace board
