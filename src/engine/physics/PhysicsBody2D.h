#pragma once

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

class b2Body;

namespace engine {

class PhysicsWorld2D;

// A rigid body of a physics world, on a scene item: the item follows the body after each step. The
// shapes are the owner's: it makes them on `Body()` once the body exists (the `created` signal).
// Destroying the item or the component removes the body from its world.
class PhysicsBody2D : public Component {
  Q_OBJECT
  Q_PROPERTY(engine::PhysicsWorld2D* world MEMBER world)
  // 0 static, 1 kinematic, 2 dynamic.
  Q_PROPERTY(int bodyType MEMBER bodyType)
  // Whether the body takes part in the simulation.
  Q_PROPERTY(bool simulated READ Simulated WRITE SetSimulated)

 public:
  explicit PhysicsBody2D(QObject* parent = nullptr);
  ~PhysicsBody2D() override;

  b2Body* Body() const { return body; }

  bool Simulated() const;
  void SetSimulated(bool on);

  // World units, degrees counter-clockwise, units and degrees per second.
  QPointF Position() const;
  void SetPosition(QPointF world);
  float Rotation() const;
  void SetRotation(float degrees);
  QPointF LinearVelocity() const;
  void SetLinearVelocity(QPointF velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // An impulse in world units times mass per second, at the centre.
  void AddImpulse(QPointF impulse);

  QPointer<PhysicsWorld2D> world;
  int bodyType = 2;

 signals:
  void created();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  b2Body* body = nullptr;
  bool simulatedBeforeCreation = true;
};

}  // namespace engine
