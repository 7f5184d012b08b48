/*
 * Turns the sensor body's trigger signals into the pocket's ball flag. Awake listens to a physics
 * body that is a direct child of the owner, and both handlers pass over bodies without a ball.
 */
#include "shop/drawmachine/DrawRollerBallDetector.h"

#include "engine/physics/PhysicsBody2D.h"
#include "shell/sound/Sound.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/LuckyDrawMachine.h"

namespace shop {

void DrawRollerBallDetector::Awake() {
  QObject* owner = Owner();
  auto* body = owner ? owner->findChild<engine::PhysicsBody2D*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!body) return;
  connect(body, &engine::PhysicsBody2D::triggerEntered, this, [this](engine::PhysicsBody2D* other) {
    if (other) OnBallEnter(DrawBall::Of(other->Owner()));
  });
  connect(body, &engine::PhysicsBody2D::triggerExited, this, [this](engine::PhysicsBody2D* other) {
    if (other) OnBallExit(DrawBall::Of(other->Owner()));
  });
}

bool DrawRollerBallDetector::Detected() const {
  // The QPointer turns null when the ball is destroyed, so a flag that got no exit signal stops
  // counting.
  return detected && lastEntered;
}

void DrawRollerBallDetector::OnBallEnter(DrawBall* ball) {
  if (!ball) return;
  detected = true;
  lastEntered = ball;
  if (luckyDrawMachine) luckyDrawMachine->SetNormalRollerRotation();
  if (!snapSound.isEmpty()) shell::Sound::PlayEffectFile(snapSound);
}

void DrawRollerBallDetector::OnBallExit(DrawBall* ball) {
  if (!ball) return;
  detected = false;
}

}  // namespace shop
