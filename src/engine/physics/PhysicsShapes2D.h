#pragma once

#include <vector>

#include <QtCore/QPointF>

class b2Body;
class b2Fixture;

namespace engine {

// The surface of a shape: density in mass per square metre of the physics engine, friction and
// bounce as the engine takes them, and whether the shape only reports overlaps.
struct ShapeMaterial2D {
  float density = 1;
  float friction = 0.3f;
  float restitution = 0;
  bool sensor = false;
};

// Shapes on a body, in world units about the body's origin (y up). Null without a body.
namespace PhysicsShapes2D {

b2Fixture* AddCircle(b2Body* body, QPointF centre, float radius, const ShapeMaterial2D& material);
b2Fixture* AddBox(b2Body* body, QPointF centre, QPointF halfSize, const ShapeMaterial2D& material);
// A closed outline that collides on one side only: the right of its direction. Counter-clockwise
// around a solid, it keeps things out; clockwise around a room, it keeps things in.
b2Fixture* AddLoop(b2Body* body, const std::vector<QPointF>& points, const ShapeMaterial2D& material);

}  // namespace PhysicsShapes2D

}  // namespace engine
