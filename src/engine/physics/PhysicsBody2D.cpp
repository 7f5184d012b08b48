/*
 * Ties a Box2D body to a scene item and keeps their transforms in step, converting between world
 * units and metres and between degrees and radians. Awake finds the world, creates the body at the
 * item's centre and emits created, after which shapes can be added. PullFromItem moves the body to
 * an item that was moved by hand, and PushToItem writes the body's place back through MoveItem.
 * MoveItem records what it wrote, which is how ItemMovedByHand tells the two cases apart.
 * OnDestroy and the destructor both end in DestroyBody.
 */
#include "engine/physics/PhysicsBody2D.h"

#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld2D.h"

namespace engine {

namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// How far an item may be from where its body put it before it counts as moved by hand.
constexpr qreal kMovedEpsilon = 1e-3;

b2Vec2 ToB2(QPointF units) {
  return {PhysicsWorld2D::ToMetres(float(units.x())), PhysicsWorld2D::ToMetres(float(units.y()))};
}

QPointF FromB2(b2Vec2 metres) {
  return {PhysicsWorld2D::ToUnits(metres.x), PhysicsWorld2D::ToUnits(metres.y)};
}

// Every value other than 0 and 1 gives a dynamic body.
b2BodyType TypeOf(int bodyType) {
  switch (bodyType) {
    case 0:
      return b2_staticBody;
    case 1:
      return b2_kinematicBody;
    default:
      return b2_dynamicBody;
  }
}

}  // namespace

PhysicsBody2D::PhysicsBody2D(QObject* parent) : Component(parent) {}

PhysicsBody2D::~PhysicsBody2D() {
  // Deleted without its destroy step: the body leaves without telling anyone, since its owner may be
  // half gone already.
  DestroyBody(false);
}

QQuickItem* PhysicsBody2D::Item() const {
  return qobject_cast<QQuickItem*>(Owner());
}

void PhysicsBody2D::Awake() {
  // A body made from a template finds the world that sits on one of its item's ancestors.
  for (QQuickItem* ancestor = Item(); !world && ancestor; ancestor = ancestor->parentItem())
    world = ancestor->findChild<PhysicsWorld2D*>(QString(), Qt::FindDirectChildrenOnly);
  // A repeated call stops here once the body exists, so created is not emitted twice for one body.
  if (body || !world || !world->World()) return;
  b2BodyDef def;
  def.type = TypeOf(bodyType);
  def.enabled = simulatedBeforeCreation;
  // Leads from the Box2D body back to this component; DestroyBody clears it when nobody is to be
  // told.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  if (QQuickItem* item = Item(); item && world->frame) {
    def.position = ToB2(world->MapToWorld(item, QPointF(item->width() / 2, item->height() / 2)));
    def.angle = world->WorldRotationOf(item) / kDegreesPerRadian;
  }
  body = world->World()->CreateBody(&def);
  world->AddBody(this);
  emit created();
}

void PhysicsBody2D::OnDestroy() {
  DestroyBody(true);
}

void PhysicsBody2D::DestroyBody(bool dispatch) {
  if (!body) return;
  // A Box2D world frees its bodies when it goes, so without the world the pointer is only dropped.
  if (!world || !world->World()) {
    body = nullptr;
    return;
  }
  // Box2D reports ending contacts from inside DestroyBody, so the link must be cut before that
  // call.
  if (!dispatch) body->GetUserData().pointer = 0;
  world->World()->DestroyBody(body);
  body = nullptr;
  world->RemoveBody(this);
  // Comes last, so whatever reacts to the triggers finds this body already null and out of the
  // world's list.
  if (dispatch) world->DispatchTriggers();
}

bool PhysicsBody2D::Simulated() const {
  return body ? body->IsEnabled() : simulatedBeforeCreation;
}

void PhysicsBody2D::SetSimulated(bool on) {
  // Kept current even while a body exists, because Simulated falls back on it when there is none.
  simulatedBeforeCreation = on;
  if (!body || body->IsEnabled() == on) return;
  // While off, the item was free; the body starts again from where the item is now.
  if (on) PullFromItem();
  body->SetEnabled(on);
  // Forgets the last written place, so the next PullFromItem takes the item's transform without
  // comparing.
  if (on) written = false;
  // Disabling a body ends its contacts, and the resulting triggers are handed out now instead of
  // waiting for a step.
  if (world) world->DispatchTriggers();
}

QPointF PhysicsBody2D::Position() const {
  return body ? FromB2(body->GetPosition()) : QPointF();
}

void PhysicsBody2D::SetPosition(QPointF position) {
  if (!body) return;
  body->SetTransform(ToB2(position), body->GetAngle());
  MoveItem(position, Rotation());
}

float PhysicsBody2D::Rotation() const {
  return body ? body->GetAngle() * kDegreesPerRadian : 0;
}

void PhysicsBody2D::SetRotation(float degrees) {
  if (!body) return;
  body->SetTransform(body->GetPosition(), degrees / kDegreesPerRadian);
  MoveItem(Position(), degrees);
}

QPointF PhysicsBody2D::LinearVelocity() const {
  return body ? FromB2(body->GetLinearVelocity()) : QPointF();
}

void PhysicsBody2D::SetLinearVelocity(QPointF velocity) {
  if (body) body->SetLinearVelocity(ToB2(velocity));
}

float PhysicsBody2D::AngularVelocity() const {
  return body ? body->GetAngularVelocity() * kDegreesPerRadian : 0;
}

void PhysicsBody2D::SetAngularVelocity(float degreesPerSecond) {
  if (body) body->SetAngularVelocity(degreesPerSecond / kDegreesPerRadian);
}

// The impulse acts at the centre of mass, so it adds no spin, and it wakes a sleeping body.
void PhysicsBody2D::AddImpulse(QPointF impulse) {
  // Units times mass per second into metres times mass per second.
  if (body) body->ApplyLinearImpulseToCenter(ToB2(impulse), true);
}

float PhysicsBody2D::Mass() const {
  return body ? body->GetMass() : 0;
}

QPointF PhysicsBody2D::LocalPosition(const QQuickItem* item) {
  const QQuickItem* parent = item ? item->parentItem() : nullptr;
  if (!item || !parent) return {};
  // A 20 by 10 item at (30, 40) in a 100 by 100 parent has its centre at (40, 45), which gives
  // (-10, 5).
  return {item->x() + item->width() / 2 - parent->width() / 2, parent->height() / 2 - item->y() - item->height() / 2};
}

// The inverse of LocalPosition: (-10, 5) with the same sizes puts the item back at (30, 40). An
// item without a parent is left alone.
void PhysicsBody2D::SetLocalPosition(QQuickItem* item, QPointF local) {
  const QQuickItem* parent = item ? item->parentItem() : nullptr;
  if (!item || !parent) return;
  item->setPosition(QPointF(local.x() + parent->width() / 2 - item->width() / 2,
                            parent->height() / 2 - local.y() - item->height() / 2));
}

void PhysicsBody2D::MoveItem(QPointF position, float degrees) {
  QQuickItem* item = Item();
  if (!item || !world || !world->frame || !item->parentItem()) return;
  QQuickItem* parent = item->parentItem();
  // The mapped point is the item's centre, while setPosition takes the top left corner, hence the
  // half sizes below.
  const QPointF centre = world->MapFromWorld(parent, position);
  item->setPosition(QPointF(centre.x() - item->width() / 2, centre.y() - item->height() / 2));
  const float parentRotation = world->WorldRotationOf(parent);
  // Qt Quick turns clockwise for positive angles and the world counter-clockwise: a body at 30
  // degrees under a parent at 10 gives the item -20.
  item->setRotation(-(degrees - parentRotation));
  // Read back from the item, so that later comparisons are against the values it really holds.
  writtenItemPosition = item->position();
  writtenItemRotation = item->rotation();
  written = true;
}

bool PhysicsBody2D::ItemMovedByHand() const {
  const QQuickItem* item = Item();
  if (!item) return false;
  // With nothing written yet there is no place to compare with, so the item's own transform wins.
  if (!written) return true;
  const QPointF d = item->position() - writtenItemPosition;
  return std::abs(d.x()) > kMovedEpsilon || std::abs(d.y()) > kMovedEpsilon ||
         std::abs(item->rotation() - writtenItemRotation) > kMovedEpsilon;
}

// An item that was not moved leaves the body untouched; otherwise the simulated transform would be
// replaced by one rounded on its way through the item.
void PhysicsBody2D::PullFromItem() {
  QQuickItem* item = Item();
  if (!body || !item || !world || !world->frame || !ItemMovedByHand()) return;
  const QPointF centre = world->MapToWorld(item, QPointF(item->width() / 2, item->height() / 2));
  body->SetTransform(ToB2(centre), world->WorldRotationOf(item) / kDegreesPerRadian);
  writtenItemPosition = item->position();
  writtenItemRotation = item->rotation();
  written = true;
}

void PhysicsBody2D::PushToItem() {
  // A static body is not moved by the simulation, and the item of a disabled one is free to be
  // placed by others.
  if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) return;
  MoveItem(Position(), Rotation());
}

}  // namespace engine
