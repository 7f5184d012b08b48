/*
 * Pours test balls through a routine that makes one, places it at the centre of the owner item and
 * waits a frame.
 */
#include "shop/drawmachine/DrawBallSpawner.h"

#include "core/text/InstantiateLocalized.h"
#include "engine/physics/PhysicsBody2D.h"
#include "shop/drawmachine/DrawBall.h"

namespace shop {

void DrawBallSpawner::Start() {
  StartRoutine(PourCoro());
}

engine::Routine DrawBallSpawner::PourCoro() {
  for (int i = 0; i < kBallCount; ++i) {
    auto* place = qobject_cast<QQuickItem*>(Owner());
    // Checked on every turn, because these objects can be destroyed between frames.
    if (!drawBallTemplate || !drawBallGroup || !place || !world) co_return;
    const QPointF at = world->MapToWorld(place, QPointF(place->width() / 2, place->height() / 2));
    QQuickItem* item = core::InstantiateLocalized::InstantiateLocalize(drawBallTemplate, drawBallGroup);
    if (DrawBall* ball = DrawBall::Of(item); ball && ball->rb) ball->rb->SetPosition(at);
    co_await engine::NextFrame();
  }
}

}  // namespace shop
