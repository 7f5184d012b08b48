#pragma once

#include <QtCore/QPointer>

#include "engine/Component.h"
#include "engine/physics/PhysicsBody2D.h"

namespace shop {

// Gives a body of the lucky-draw machine its shapes from the machine's geometry, as soon as the body
// exists.
class DrawMachineShapes : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(engine::PhysicsBody2D* body MEMBER body)
  Q_PROPERTY(Part part MEMBER part)

 public:
  enum class Part { Case, ExitSensor, Roller, Ball };
  Q_ENUM(Part)

  using engine::Component::Component;

  QPointer<engine::PhysicsBody2D> body;
  Part part = Part::Ball;

 protected:
  void Awake() override;

 private:
  void Build();
  bool built = false;
};

}  // namespace shop
