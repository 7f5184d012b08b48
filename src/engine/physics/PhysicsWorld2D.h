#pragma once

#include <memory>
#include <vector>

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"

class b2World;

namespace engine {

class PhysicsBody2D;

// The tuning of every 2D world, kept together. A fixed step of the loop is cut into `kSubSteps`
// solver steps, so that a pile of forty balls settles without jitter and nothing tunnels through the
// thin walls even when the game runs ten times faster (the loop then runs more fixed steps a frame;
// each is simulated in full).
struct Physics2DTuning {
  // World units (scene units) per metre of the physics engine: a ball of 22 units is 0.22 m.
  static constexpr float kUnitsPerMetre = 100;
  static constexpr int kSubSteps = 4;
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
};

// A 2D physics world that the scene steps by hand: every fixed step of the loop simulates exactly one
// fixed time step, so the world stands still at time scale 0. Its frame is an item of the scene: world
// units are that item's units with y up from its centre, rotations degrees counter-clockwise.
//
// With `autoSyncTransforms` on, bodies take their items' moved positions before each step and give
// their simulated positions back after it; off, items and bodies are left alone until it is on again.
//
// Sensor contacts found during a step are dispatched after it, in the order they happened, through
// the sensor body's `triggerEntered` and `triggerExited`; handlers may create, destroy and re-parent
// bodies. Contacts that end outside a step (a body switched off or destroyed) are dispatched at once.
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
  // An item's rotation in the world, degrees counter-clockwise, from the rotations of its ancestors
  // below the frame and its own.
  float WorldRotationOf(const QQuickItem* item) const;

  b2World* World() const { return world.get(); }
  // The scale between world units and the physics engine's metres.
  static constexpr float kUnitsPerMetre = Physics2DTuning::kUnitsPerMetre;
  static float ToMetres(float units) { return units / kUnitsPerMetre; }
  static float ToUnits(float metres) { return metres * kUnitsPerMetre; }

  // Sensor contacts waiting for dispatch; run after every step and after a body leaves.
  struct TriggerEvent {
    QPointer<PhysicsBody2D> sensor;
    QPointer<PhysicsBody2D> other;
    bool enter = true;
  };
  void QueueTrigger(PhysicsBody2D* sensor, PhysicsBody2D* other, bool enter);
  void DispatchTriggers();
  bool Stepping() const { return stepping; }

  // Used by PhysicsBody2D.
  void AddBody(PhysicsBody2D* body);
  void RemoveBody(PhysicsBody2D* body);

  QPointer<QQuickItem> frame;

 protected:
  void FixedUpdate() override;

 private:
  class ContactListener;
  std::unique_ptr<b2World> world;
  std::unique_ptr<ContactListener> listener;
  std::vector<PhysicsBody2D*> bodies;
  std::vector<TriggerEvent> triggers;
  bool autoSyncTransforms = true;
  bool stepping = false;
  bool dispatching = false;
};

}  // namespace engine
