#include "minigames/ballboard/BallChainRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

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
  if (std::abs(step.x()) + std::abs(step.y()) != 2) return false;
  const auto position = [&](QPoint slot) -> long {
    const auto it = std::ranges::find(chain, slot);
    return it == chain.end() ? -1 : static_cast<long>(std::distance(chain.begin(), it));
  };
  const long a = position(last + QPoint(step.x(), 0));
  const long b = position(last + QPoint(0, step.y()));
  return a >= 0 && b >= 0 && std::abs(a - b) == 1;
}

QVector2D SmoothDamp(QVector2D current, QVector2D target, QVector2D& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const QVector2D change = current - target;
  const QVector2D temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  QVector2D output = target + (change + temp) * decay;
  // Arrived past the target: stop on it.
  if (QVector2D::dotProduct(target - current, output - target) > 0) {
    output = target;
    velocity = QVector2D();
  }
  return output;
}

float EasedScale(float ratio, QVector2D range) {
  const float a = std::clamp(ratio, 0.0f, 1.0f);
  const float e = 3 * a * a - 2 * a * a * a;
  return range.y() * e + range.x() * (1 - e);
}

float TotalLength(float scale, float padding, int count) {
  return scale * count + padding * count - padding;
}

}  // namespace minigames::ball_chain
