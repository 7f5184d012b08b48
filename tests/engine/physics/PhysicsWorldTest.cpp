#include <gtest/gtest.h>

#include <vector>

#include <box2d/box2d.h>
#include <QtQuick/QQuickItem>

#include "engine/Loop.h"
#include "engine/Time.h"
#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsShapes2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

// A 400 x 300 frame with a world on it, stepped by a loop of its own.
class PhysicsWorldTest : public ::testing::Test {
 protected:
  PhysicsWorldTest() {
    Time::Reset();
    frame.setSize(QSizeF(400, 300));
    world.frame = &frame;
    world.SetGravity(QPointF(0, -1000));
    world.Register();
  }
  ~PhysicsWorldTest() override { Time::Reset(); }

  // A body on a new item of `size` whose centre is at world `at`.
  PhysicsBody2D* Body(QPointF at, int type, QSizeF size = QSizeF(20, 20), QQuickItem* parent = nullptr) {
    auto* item = new QQuickItem(parent ? parent : &frame);
    item->setSize(size);
    const QPointF centre = world.MapFromWorld(item->parentItem(), at);
    item->setPosition(centre - QPointF(size.width() / 2, size.height() / 2));
    auto* body = new PhysicsBody2D(item);
    body->world = &world;
    body->bodyType = type;
    body->Register();
    loop.FlushPending();
    return body;
  }

  Loop loop;
  QQuickItem frame;
  PhysicsWorld2D world;
};

TEST_F(PhysicsWorldTest, TheLoopsFixedStepsDriveTheWorldNothingAtScaleZeroNoneDroppedAtScaleTen) {
  PhysicsBody2D* ball = Body({0, 100}, 2);
  PhysicsShapes2D::AddCircle(ball->Body(), {}, 10, {});

  Time::timeScale = 0;
  loop.Step(1.0 / 60);
  loop.Step(1.0 / 60);
  EXPECT_DOUBLE_EQ(ball->Position().y(), 100) << "nothing moves at time scale 0";

  // At ten times speed a 60 Hz frame holds 8.3 fixed steps; every one of them is simulated, so after
  // one second of game time the ball falls at g times one second, give or take the step in hand.
  Time::timeScale = 10;
  for (int frame = 0; frame < 6; ++frame)
    loop.Step(1.0 / 60);
  EXPECT_NEAR(Time::time, 1.0, 1e-9);
  EXPECT_NEAR(ball->LinearVelocity().y(), -1000.0, 1000 * Time::fixedDeltaTime + 1e-3);
}

TEST_F(PhysicsWorldTest, ItemsFollowTheirBodiesYUpAndCounterClockwise) {
  PhysicsBody2D* box = Body({50, 40}, 1, QSizeF(20, 10));
  QQuickItem* item = box->Item();
  EXPECT_EQ(item->position(), QPointF(200 + 50 - 10, 150 - 40 - 5)) << "the item's centre is the body";
  EXPECT_NEAR(box->Position().x(), 50, 1e-4);
  EXPECT_NEAR(box->Position().y(), 40, 1e-4);

  box->SetLinearVelocity(QPointF(0, 50));
  box->SetAngularVelocity(90);
  world.Simulate(0.5);
  EXPECT_NEAR(item->y() + 5, 150 - 40 - 25, 1e-3) << "up in the world is up on the screen";
  EXPECT_NEAR(box->Rotation(), 45, 1e-3);
  EXPECT_NEAR(item->rotation(), -45, 1e-3) << "counter-clockwise in the world, the item's negative";

  // A hand-moved item takes its body along on the next step; left alone while synchronisation is off.
  box->SetLinearVelocity(QPointF());
  box->SetAngularVelocity(0);
  world.SetAutoSyncTransforms(false);
  item->setX(item->x() + 30);
  world.Simulate(0.02);
  EXPECT_NEAR(box->Position().x(), 50, 1e-3);
  EXPECT_NEAR(item->x(), 200 + 50 - 10 + 30, 1e-3);
  world.SetAutoSyncTransforms(true);
  world.Simulate(0.02);
  EXPECT_NEAR(box->Position().x(), 80, 1e-3);

  // Under a rotated parent the world position and rotation still agree.
  auto* turned = new QQuickItem(&frame);
  turned->setSize(QSizeF(100, 100));
  turned->setPosition(QPointF(150, 100));
  turned->setRotation(-90);
  PhysicsBody2D* inner = Body({10, 0}, 1, QSizeF(10, 10), turned);
  inner->SetRotation(30);
  EXPECT_NEAR(inner->Position().x(), 10, 1e-3);
  EXPECT_NEAR(world.WorldRotationOf(inner->Item()), 30, 1e-3);
  const QPointF centre = world.MapToWorld(inner->Item(), QPointF(5, 5));
  EXPECT_NEAR(centre.x(), 10, 1e-3);
  EXPECT_NEAR(centre.y(), 0, 1e-3);
}

TEST_F(PhysicsWorldTest, SensorContactsAreDispatchedAfterTheStepAndHandlersMayDestroyBodies) {
  PhysicsBody2D* sensor = Body({0, 0}, 0, QSizeF(100, 20));
  PhysicsShapes2D::AddBox(sensor->Body(), {}, {50, 10}, {.sensor = true});
  PhysicsBody2D* first = Body({-20, 25}, 2);
  PhysicsShapes2D::AddCircle(first->Body(), {}, 10, {});
  PhysicsBody2D* second = Body({20, 60}, 2);
  PhysicsShapes2D::AddCircle(second->Body(), {}, 10, {});

  std::vector<std::pair<bool, PhysicsBody2D*>> seen;
  bool steppingDuringHandler = true;
  QObject::connect(sensor, &PhysicsBody2D::triggerEntered, &frame, [&](PhysicsBody2D* other) {
    steppingDuringHandler = world.Stepping();
    seen.push_back({true, other});
    // A handler may take the body out at once, item and all.
    if (other == first) delete other->Item();
  });
  QObject::connect(sensor, &PhysicsBody2D::triggerExited, &frame, [&](PhysicsBody2D* other) {
    seen.push_back({false, other});
  });

  for (int i = 0; i < 30 && seen.size() < 2; ++i)
    world.Simulate(0.02);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_FALSE(steppingDuringHandler) << "handlers run after the step";
  EXPECT_TRUE(seen[0].first);
  EXPECT_TRUE(seen[1].first);
  EXPECT_EQ(seen[1].second, second) << "the nearer ball came first, the farther second";

  // Switching a body off inside the sensor ends its contact at once.
  second->SetSimulated(false);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[2].first);
  EXPECT_EQ(seen[2].second, second);
  EXPECT_FALSE(second->Simulated());
  world.Simulate(0.1);
  EXPECT_EQ(seen.size(), 3u) << "a body that is off is not simulated and touches nothing";
}

TEST_F(PhysicsWorldTest, AnImpulseChangesVelocityByItOverTheMass) {
  PhysicsBody2D* ball = Body({0, 0}, 2);
  PhysicsShapes2D::AddCircle(ball->Body(), {}, 10, {.density = 2});
  const float mass = ball->Mass();
  ASSERT_GT(mass, 0);
  ball->AddImpulse(QPointF(3, 4));
  EXPECT_NEAR(ball->LinearVelocity().x(), 3 / mass, 1e-3);
  EXPECT_NEAR(ball->LinearVelocity().y(), 4 / mass, 1e-3);
}

}  // namespace
}  // namespace engine
