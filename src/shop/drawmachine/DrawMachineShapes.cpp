/*
 * Adds one machine part's shapes to its physics body, at once when the body already exists and
 * otherwise on its created signal. The built flag makes a repeated call of Build do nothing, so
 * shapes are not added twice.
 */
#include "shop/drawmachine/DrawMachineShapes.h"

#include "shop/drawmachine/DrawMachineGeometry.h"

namespace shop {

void DrawMachineShapes::Awake() {
  if (!body) return;
  if (body->Body()) {
    Build();
  } else {
    connect(body, &engine::PhysicsBody2D::created, this, &DrawMachineShapes::Build);
  }
}

void DrawMachineShapes::Build() {
  if (built || !body || !body->Body()) return;
  built = true;
  switch (part) {
    case Part::Case:
      DrawMachineGeometry::AddCaseShapes(body->Body());
      break;
    case Part::ExitSensor:
      DrawMachineGeometry::AddExitSensorShapes(body->Body());
      break;
    case Part::Roller:
      DrawMachineGeometry::AddRollerShapes(body->Body());
      break;
    case Part::Ball:
      DrawMachineGeometry::AddBallShapes(body->Body());
      break;
  }
}

}  // namespace shop
