/*
 * Redraws the star's random shape each Update and signals once after distances and tilt are both
 * set.
 */
#include "shell/behaviours/AnimatedStarShape.h"

#include <algorithm>

#include "core/util/KelmoRandom.h"

namespace shell {

void AnimatedStarShape::SetVertexCount(int count) {
  count = std::max(count, 0);
  if (count == VertexCount()) return;
  distances_ = QList<qreal>(count, 1.0);
  emit shapeChanged();
}

void AnimatedStarShape::Update() {
  // Vertex 0 is a point and 1 a notch; an odd count puts two points side by side where the outline
  // closes.
  for (qsizetype i = 0; i < distances_.size(); ++i) {
    distances_[i] =
        i % 2 == 1 ? core::KelmoRandom::Range(kNotchMin, kNotchMax) : core::KelmoRandom::Range(kPointMin, kPointMax);
  }
  rotationDeg_ = core::KelmoRandom::Range(0.0f, kTiltMaxDeg);
  emit shapeChanged();
}

}  // namespace shell
