#pragma once

#include <QtCore/QPointer>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "engine/physics/PhysicsBody2D.h"

namespace shop {

// The start dial on the machine's front: after every frame it shows the roller's rotation times
// `rotationMultiplier`, so it turns twice as fast as the roller.
class DrawDial : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQuickItem* rectTransform MEMBER rectTransform)
  Q_PROPERTY(engine::PhysicsBody2D* roller MEMBER roller)
  Q_PROPERTY(float rotationMultiplier MEMBER rotationMultiplier)

 public:
  using engine::Component::Component;

  QPointer<QQuickItem> rectTransform;
  QPointer<engine::PhysicsBody2D> roller;
  float rotationMultiplier = 2;

 protected:
  void LateUpdate() override;
};

}  // namespace shop
