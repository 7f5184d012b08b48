/*
 * Builds Box2D fixtures on an existing body from outlines given in world units. Each public
 * function converts its lengths to metres, sets up a local shape and passes it to Add, which fills
 * in the material and creates the fixture.
 */
#include "engine/physics/PhysicsShapes2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld2D.h"

namespace engine::PhysicsShapes2D {

namespace {

b2Vec2 ToB2(QPointF units) {
  return {PhysicsWorld2D::ToMetres(float(units.x())), PhysicsWorld2D::ToMetres(float(units.y()))};
}

b2Fixture* Add(b2Body* body, const b2Shape& shape, const ShapeMaterial2D& material) {
  b2FixtureDef def;
  // CreateFixture clones the shape, so pointing at the caller's local variable is enough.
  def.shape = &shape;
  def.density = material.density;
  def.friction = material.friction;
  def.restitution = material.restitution;
  def.isSensor = material.sensor;
  return body->CreateFixture(&def);
}

}  // namespace

b2Fixture* AddCircle(b2Body* body, QPointF centre, float radius, const ShapeMaterial2D& material) {
  if (!body) return nullptr;
  b2CircleShape shape;
  shape.m_p = ToB2(centre);
  shape.m_radius = PhysicsWorld2D::ToMetres(radius);
  return Add(body, shape, material);
}

b2Fixture* AddBox(b2Body* body, QPointF centre, QPointF halfSize, const ShapeMaterial2D& material) {
  if (!body) return nullptr;
  b2PolygonShape shape;
  // SetAsBox takes half extents: a halfSize of (10, 5) makes a box of 20 by 10 units.
  shape.SetAsBox(PhysicsWorld2D::ToMetres(float(halfSize.x())), PhysicsWorld2D::ToMetres(float(halfSize.y())),
                 ToB2(centre), 0);
  return Add(body, shape, material);
}

b2Fixture* AddLoop(b2Body* body, const std::vector<QPointF>& points, const ShapeMaterial2D& material) {
  if (!body || points.size() < 3) return nullptr;
  std::vector<b2Vec2> vertices;
  for (QPointF p : points)
    vertices.push_back(ToB2(p));
  b2ChainShape shape;
  // CreateLoop copies the vertices and joins the last to the first itself, so the first point must
  // not be repeated at the end.
  shape.CreateLoop(vertices.data(), int32(vertices.size()));
  return Add(body, shape, material);
}

}  // namespace engine::PhysicsShapes2D
