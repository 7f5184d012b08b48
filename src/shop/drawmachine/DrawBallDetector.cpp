/*
 * Turns the sensor body's trigger events into at most one draw result for a ball whose detected
 * flag stays set.
 */
#include "shop/drawmachine/DrawBallDetector.h"

#include "engine/physics/PhysicsBody2D.h"
#include "shell/sound/Sound.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/LuckyDrawMachine.h"

namespace shop {

void DrawBallDetector::Awake() {
  QObject* owner = Owner();
  auto* body = owner ? owner->findChild<engine::PhysicsBody2D*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  if (!body) return;
  connect(body, &engine::PhysicsBody2D::triggerEntered, this, [this](engine::PhysicsBody2D* other) {
    if (other) OnBallEnter(DrawBall::Of(other->Owner()));
  });
}

void DrawBallDetector::OnBallEnter(DrawBall* ball) {
  if (!ball || ball->Detected()) return;
  // Marked before the machine is told, so a repeated entry, even during that call, stops at the
  // check above.
  ball->SetDetected(true);
  if (luckyDrawMachine) luckyDrawMachine->DrawSuccessfully(ball);
  shell::Sound::PlayEffectFile(thudSound);
}

}  // namespace shop
