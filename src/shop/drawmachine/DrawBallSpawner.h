#pragma once

#include <QtCore/QPointer>
#include <QtQml/QQmlComponent>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace shop {

// A test piece for the machine's look and feel: when it starts it pours `kBallCount` plain balls (each a
// level-1 item) from its own place into `drawBallGroup`, one a frame.
class DrawBallSpawner : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QQmlComponent* drawBallTemplate MEMBER drawBallTemplate)
  Q_PROPERTY(QQuickItem* drawBallGroup MEMBER drawBallGroup)
  Q_PROPERTY(engine::PhysicsWorld2D* world MEMBER world)

 public:
  static constexpr int kBallCount = 70;

  using engine::Component::Component;

  QPointer<QQmlComponent> drawBallTemplate;
  QPointer<QQuickItem> drawBallGroup;
  QPointer<engine::PhysicsWorld2D> world;

 protected:
  void Start() override;

 private:
  engine::Routine PourCoro();
};

}  // namespace shop
