/*
 * Steps a Box2D world and keeps it in line with the scene's items. FixedUpdate leads into
 * Simulate, which pulls item positions into the bodies, runs the solver's sub-steps, pushes the
 * results back and then sends the trigger signals. Contacts noted by the listener wait in triggers
 * until the stepping flag is down, because Box2D forbids changing its world inside a callback. The
 * mapping methods convert between item coordinates and world units through frame.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "engine/Time.h"
#include "engine/physics/PhysicsBody2D.h"

namespace engine {

namespace {

PhysicsBody2D* BodyOf(b2Fixture* fixture) {
  return reinterpret_cast<PhysicsBody2D*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

// Collects sensor contacts; the world hands them out once the physics engine has let go of them.
class PhysicsWorld2D::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld2D& owner) : owner_(owner) {}
  void BeginContact(b2Contact* contact) override { Queue(contact, true); }
  void EndContact(b2Contact* contact) override { Queue(contact, false); }

 private:
  void Queue(b2Contact* contact, bool enter) {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    PhysicsBody2D* bodyA = BodyOf(a);
    PhysicsBody2D* bodyB = BodyOf(b);
    if (!bodyA || !bodyB) return;
    // Two touching sensors queue two events, one from each side.
    if (a->IsSensor()) owner_.QueueTrigger(bodyA, bodyB, enter);
    if (b->IsSensor()) owner_.QueueTrigger(bodyB, bodyA, enter);
  }
  PhysicsWorld2D& owner_;
};

PhysicsWorld2D::PhysicsWorld2D(QObject* parent)
    : Component(parent),
      world(std::make_unique<b2World>(b2Vec2(0, -9.8f))),
      listener(std::make_unique<ContactListener>(*this)) {
  world->SetContactListener(listener.get());
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Bodies outliving their world lose it; the engine's bodies go with the world.
  for (PhysicsBody2D* body : bodies) {
    body->world = nullptr;
    body->body = nullptr;
  }
  bodies.clear();
  // The listener is declared after the world and so destroyed first; detaching it keeps the world
  // from holding a dead pointer during its own teardown.
  world->SetContactListener(nullptr);
}

QPointF PhysicsWorld2D::Gravity() const {
  const b2Vec2 g = world->GetGravity();
  return {ToUnits(g.x), ToUnits(g.y)};
}

void PhysicsWorld2D::SetGravity(QPointF gravity) {
  world->SetGravity(b2Vec2(ToMetres(float(gravity.x())), ToMetres(float(gravity.y()))));
}

void PhysicsWorld2D::FixedUpdate() {
  Simulate(Time::fixedDeltaTime);
}

void PhysicsWorld2D::Simulate(double dtSeconds) {
  // A call made during a step is turned away, since b2World::Step must not be nested.
  if (dtSeconds <= 0 || stepping) return;
  if (autoSyncTransforms) {
    // The copy keeps the iteration valid if a call changes bodies through AddBody or RemoveBody.
    for (PhysicsBody2D* body : std::vector<PhysicsBody2D*>(bodies)) {
      if (body->Simulated()) body->PullFromItem();
    }
  }
  stepping = true;
  // A step of 0.02 s becomes four solver steps of 0.005 s.
  const float subStep = float(dtSeconds) / Physics2DTuning::kSubSteps;
  for (int i = 0; i < Physics2DTuning::kSubSteps; ++i)
    world->Step(subStep, Physics2DTuning::kVelocityIterations, Physics2DTuning::kPositionIterations);
  stepping = false;
  if (autoSyncTransforms) {
    for (PhysicsBody2D* body : std::vector<PhysicsBody2D*>(bodies))
      body->PushToItem();
  }
  DispatchTriggers();
}

void PhysicsWorld2D::QueueTrigger(PhysicsBody2D* sensor, PhysicsBody2D* other, bool enter) {
  triggers.push_back({sensor, other, enter});
}

void PhysicsWorld2D::DispatchTriggers() {
  // Handlers may switch bodies off, which ends contacts and queues more; those follow in order.
  if (dispatching || stepping) return;
  dispatching = true;
  // Handlers can grow triggers, so the loop rereads its size and works on a copy of the event; a
  // reference could dangle once the vector reallocates. A nested call returns at the dispatching
  // flag and leaves its events to this loop.
  for (size_t i = 0; i < triggers.size(); ++i) {
    const TriggerEvent event = triggers[i];
    // A QPointer turns null when an earlier handler destroyed its body, and the event is then
    // dropped.
    if (!event.sensor || !event.other) continue;
    if (event.enter) {
      emit event.sensor->triggerEntered(event.other);
    } else {
      emit event.sensor->triggerExited(event.other);
    }
  }
  triggers.clear();
  dispatching = false;
}

void PhysicsWorld2D::AddBody(PhysicsBody2D* body) {
  if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
}

void PhysicsWorld2D::RemoveBody(PhysicsBody2D* body) {
  std::erase(bodies, body);
}

QPointF PhysicsWorld2D::MapToWorld(const QQuickItem* item, QPointF itemPoint) const {
  if (!frame) return {};
  const QPointF p = item ? item->mapToItem(frame, itemPoint) : itemPoint;
  // In a frame of 800 by 600 the top left corner (0, 0) becomes (-400, 300).
  return {p.x() - frame->width() / 2, frame->height() / 2 - p.y()};
}

QPointF PhysicsWorld2D::MapFromWorld(const QQuickItem* item, QPointF worldPoint) const {
  if (!frame) return {};
  const QPointF p(worldPoint.x() + frame->width() / 2, frame->height() / 2 - worldPoint.y());
  return item ? frame->mapToItem(item, p) : p;
}

float PhysicsWorld2D::WorldRotationOf(const QQuickItem* item) const {
  if (!item || !frame) return 0;
  // The direction of the item's x axis as the frame sees it.
  const QPointF origin = item->mapToItem(frame, QPointF(0, 0));
  const QPointF axis = item->mapToItem(frame, QPointF(100, 0)) - origin;
  // Item y points down, so the sign is flipped: an axis seen as (0, -100) measures -90 degrees and
  // gives a rotation of 90.
  return float(-std::atan2(axis.y(), axis.x()) * 180 / std::numbers::pi);
}

}  // namespace engine
