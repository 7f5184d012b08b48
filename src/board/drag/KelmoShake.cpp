/*
 * Recognises a shake by comparing each drag movement with the one before and recording where the
 * item stood at fast reversals. The number of recorded positions decides the outcome, and
 * KelmoDrag uses their centre and spread to place a split's second half.
 */
#include "board/drag/KelmoShake.h"

#include <algorithm>
#include <cmath>

namespace board {

float KelmoShake::AngleDeg(QVector3D from, QVector3D to) {
  const double lengths = std::sqrt(static_cast<double>(from.lengthSquared()) * to.lengthSquared());
  if (lengths < 1e-15) return 0;
  // Rounding can push the quotient just past 1, where acos would return NaN.
  const double cosine = std::clamp(QVector3D::dotProduct(from, to) / lengths, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 57.29578);
}

KelmoShake::Outcome KelmoShake::OnDragDelta(QVector3D dragDelta, QVector3D localPosition, double now) {
  if (lastDeltaInvertTime <= 0) {
    prevDragDelta = dragDelta;
    lastDeltaInvertTime = now;
  }
  Outcome outcome = Outcome::None;
  if (std::abs(AngleDeg(dragDelta, prevDragDelta)) > kReversalAngleDeg) {
    // With the first movement at 1.0 s, reversals at 1.2, 1.5 and 1.8 s are all recorded, and the
    // third returns Split.
    if (now - lastDeltaInvertTime < kReversalWindowSec) {
      deltaInvertPositionList.push_back(localPosition);
      const size_t n = deltaInvertPositionList.size();
      if (n > kEmergencyAfter) {
        outcome = Outcome::Emergency;
      } else if (n > kSplitAfter) {
        outcome = Outcome::Split;
      }
    } else {
      // The slow reversal is not recorded itself, but the next window is timed from it.
      deltaInvertPositionList.clear();
    }
    lastDeltaInvertTime = now;
  }
  prevDragDelta = dragDelta;
  return outcome;
}

QVector3D KelmoShake::Centre() const {
  if (deltaInvertPositionList.empty()) return {};
  QVector3D sum;
  for (const QVector3D& p : deltaInvertPositionList)
    sum += p;
  return sum / static_cast<float>(deltaInvertPositionList.size());
}

float KelmoShake::GreatestSquaredDistanceFrom(QVector3D centre) const {
  float greatest = 0;
  for (const QVector3D& p : deltaInvertPositionList)
    greatest = std::max(greatest, (p - centre).lengthSquared());
  return greatest;
}

}  // namespace board
