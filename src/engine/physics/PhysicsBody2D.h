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
// Destroying the item or the component removes the body from its world. Without a world of its own
// the body takes the one on the nearest ancestor of its item.
//
// The body's position is its item's centre and its rotation the item's, turned the world's way
// (counter-clockwise); placing the body by hand moves the item at once.
class PhysicsBody2D : public Component {
  Q_OBJECT
  Q_MOC_INCLUDE("engine/physics/PhysicsWorld2D.h")
  Q_PROPERTY(engine::PhysicsWorld2D* world MEMBER world)
  // 0 static, 1 kinematic, 2 dynamic.
  Q_PROPERTY(int bodyType MEMBER bodyType)
  // Whether the body takes part in the simulation.
  Q_PROPERTY(bool simulated READ Simulated WRITE SetSimulated)

 public:
  explicit PhysicsBody2D(QObject* parent = nullptr);
  ~PhysicsBody2D() override;

  b2Body* Body() const { return body; }
  // The item the body moves: the component's owner.
  QQuickItem* Item() const;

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
  // The body's mass in the world's mass unit (the physics engine's kilogram).
  float Mass() const;

  // An item's position relative to its parent in the world's orientation: units from the parent's
  // centre, y up. For items under a parent that fills the frame it equals the world position.
  static QPointF LocalPosition(const QQuickItem* item);
  static void SetLocalPosition(QQuickItem* item, QPointF local);

  // Used by the world around a step.
  void PullFromItem();
  void PushToItem();

  QPointer<PhysicsWorld2D> world;
  int bodyType = 2;

 signals:
  void created();
  // A sensor shape of this body began or ended touching another body's shape.
  void triggerEntered(engine::PhysicsBody2D* other);
  void triggerExited(engine::PhysicsBody2D* other);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld2D;
  void DestroyBody(bool dispatch);
  void MoveItem(QPointF position, float degrees);
  bool ItemMovedByHand() const;

  b2Body* body = nullptr;
  bool simulatedBeforeCreation = true;
  // Where this body last put its item, to tell a hand-moved item from one it placed.
  QPointF writtenItemPosition;
  qreal writtenItemRotation = 0;
  bool written = false;
};

}  // namespace engine
