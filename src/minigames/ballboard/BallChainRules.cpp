/*
 * Holds the board's arithmetic as functions without state of their own: slot lookup, step checks,
 * easing and lengths. SmoothDamp's motion state belongs to the caller, who passes the same
 * velocity each frame.
 */
#include "minigames/ballboard/BallChainRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include <QVector3D>

#include "board/effects/SmoothDamp.h"

namespace minigames::ball_chain {

QPoint CoordsFromIndex(int index, int countInRow) {
  return {index % countInRow, index / countInRow};
}

bool InsideBoard(QPoint coords) {
  return coords.x() >= 0 && coords.x() < kSide && coords.y() >= 0 && coords.y() < kSide;
}

bool IsNeighbour(QPoint from, QPoint to) {
  const QPoint d = to - from;
  return d != QPoint() && std::abs(d.x()) <= 1 && std::abs(d.y()) <= 1;
}

bool CheckSelfCross(std::span<const QPoint> chain, QPoint last, QPoint step) {
  // Expects a step to one of the eight neighbours, where only diagonals add up to 2.
  if (std::abs(step.x()) + std::abs(step.y()) != 2) return false;
  const auto position = [&](QPoint slot) -> long {
    const auto it = std::ranges::find(chain, slot);
    return it == chain.end() ? -1 : static_cast<long>(std::distance(chain.begin(), it));
  };
  const long a = position(last + QPoint(step.x(), 0));
  const long b = position(last + QPoint(0, step.y()));
  // From (1, 1) by (1, 1) the corners are (2, 1) and (1, 2); at chain positions 0 and 1 they are
  // linked, so the step crosses.
  return a >= 0 && b >= 0 && std::abs(a - b) == 1;
}

QVector2D SmoothDamp(QVector2D current, QVector2D target, QVector2D& velocity, float smoothTime, float deltaTime) {
  QVector3D v(velocity, 0);
  const QVector3D next = board::SmoothDamp(QVector3D(current, 0), QVector3D(target, 0), v, smoothTime, deltaTime);
  velocity = v.toVector2D();
  return next.toVector2D();
}

float EasedScale(float ratio, QVector2D range) {
  const float a = std::clamp(ratio, 0.0f, 1.0f);
  // Smoothstep: a ratio of 0.25 gives 0.15625, which in the range 0.9 to 1 is a scale of about
  // 0.916.
  const float e = 3 * a * a - 2 * a * a * a;
  return range.y() * e + range.x() * (1 - e);
}

float TotalLength(float scale, float padding, int count) {
  return scale * count + padding * count - padding;
}

}  // namespace minigames::ball_chain
