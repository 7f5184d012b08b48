#pragma once

#include <memory>

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

class b2World;

namespace engine {

class PhysicsBody2D;

// A 2D physics world that the scene steps by hand: every fixed step of the loop simulates exactly one
// fixed time step, so the world stands still at time scale 0. Its frame is an item of the scene: world
// units are that item's units with y up from its centre, rotations degrees counter-clockwise.
//
// With `autoSyncTransforms` on, bodies take their items' moved positions before each step and give
// their simulated positions back after it; off, items and bodies are left alone until it is on again.
class PhysicsWorld2D : public Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* frame MEMBER frame)
  // World units per second squared, y up.
  Q_PROPERTY(QPointF gravity READ Gravity WRITE SetGravity)
  Q_PROPERTY(bool autoSyncTransforms READ AutoSyncTransforms WRITE SetAutoSyncTransforms)

 public:
  explicit PhysicsWorld2D(QObject* parent = nullptr);
  ~PhysicsWorld2D() override;

  QPointF Gravity() const;
  void SetGravity(QPointF gravity);
  bool AutoSyncTransforms() const { return autoSyncTransforms; }
  void SetAutoSyncTransforms(bool on) { autoSyncTransforms = on; }

  // One fixed step by hand (tests and tools); the loop's fixed steps call it too.
  void Simulate(double dtSeconds);

  // Between an item's own coordinates (y down, from its top left) and the world.
  QPointF MapToWorld(const QQuickItem* item, QPointF itemPoint) const;
  QPointF MapFromWorld(const QQuickItem* item, QPointF worldPoint) const;

  b2World* World() const { return world.get(); }
  // The scale between world units and the physics engine's metres.
  static constexpr float kUnitsPerMetre = 100;

  QPointer<QQuickItem> frame;

 protected:
  void FixedUpdate() override;

 private:
  std::unique_ptr<b2World> world;
  bool autoSyncTransforms = true;
};

}  // namespace engine
