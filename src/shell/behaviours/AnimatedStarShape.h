#pragma once

#include <QList>

#include "engine/Component.h"

namespace shell {

// A twinkling star: every frame its polygon gets new vertex distances (points far out, notches close
// in) and a slight new tilt. A star polygon binds its shape to `distances` and `rotation`.
class AnimatedStarShape : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(int vertexCount READ VertexCount WRITE SetVertexCount NOTIFY shapeChanged)
  // One factor of the outer radius per vertex, vertex 0 first.
  Q_PROPERTY(QList<qreal> distances READ Distances NOTIFY shapeChanged)
  // Degrees.
  Q_PROPERTY(double rotation READ Rotation NOTIFY shapeChanged)

 public:
  // Points (even vertices from 0) reach out this far, notches (odd vertices) this far.
  static constexpr float kPointMin = 0.9f, kPointMax = 1.0f;
  static constexpr float kNotchMin = 0.4f, kNotchMax = 0.5f;
  static constexpr float kTiltMaxDeg = 15;

  int VertexCount() const { return static_cast<int>(distances_.size()); }
  void SetVertexCount(int count);
  const QList<qreal>& Distances() const { return distances_; }
  double Rotation() const { return rotationDeg_; }

 signals:
  void shapeChanged();

 protected:
  void Update() override;

 private:
  QList<qreal> distances_ = QList<qreal>(10, 1.0);
  double rotationDeg_ = 0;
};

}  // namespace shell
