/*
 * Registers the draw machine's C++ components and two QML templates under Kelmo 1.0. The
 * registration has to run before QML that names these types is loaded, or the names do not resolve
 * there.
 */
#include <QQmlEngine>
#include <QUrl>

#include "engine/physics/PhysicsBody2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "shop/drawmachine/DrawBall.h"
#include "shop/drawmachine/DrawBallDetector.h"
#include "shop/drawmachine/DrawBallSpawner.h"
#include "shop/drawmachine/DrawDial.h"
#include "shop/drawmachine/DrawMachineShapes.h"
#include "shop/drawmachine/DrawRoller.h"
#include "shop/drawmachine/DrawRollerBallDetector.h"

namespace shop {

// The machine's physical pieces, the 2D world they live in, and the two templates that draw them.
void RegisterDrawPieceTypes() {
  qmlRegisterType<engine::PhysicsWorld2D>("Kelmo", 1, 0, "PhysicsWorld2D");
  qmlRegisterType<engine::PhysicsBody2D>("Kelmo", 1, 0, "PhysicsBody2D");
  qmlRegisterType<DrawBall>("Kelmo", 1, 0, "DrawBall");
  qmlRegisterType<DrawRoller>("Kelmo", 1, 0, "DrawRoller");
  qmlRegisterType<DrawDial>("Kelmo", 1, 0, "DrawDial");
  qmlRegisterType<DrawBallDetector>("Kelmo", 1, 0, "DrawBallDetector");
  qmlRegisterType<DrawRollerBallDetector>("Kelmo", 1, 0, "DrawRollerBallDetector");
  qmlRegisterType<DrawBallSpawner>("Kelmo", 1, 0, "DrawBallSpawner");
  qmlRegisterType<DrawMachineShapes>("Kelmo", 1, 0, "DrawMachineShapes");
  // These two names stand for QML documents instead of C++ classes. Each is tied to a resource
  // path, so moving or renaming one of the documents means changing its path here too.
  qmlRegisterType(QUrl("qrc:/kelmo/shop/drawmachine/LuckyDrawMachineBody.qml"), "Kelmo", 1, 0, "LuckyDrawMachineBody");
  qmlRegisterType(QUrl("qrc:/kelmo/shop/drawmachine/DrawBallView.qml"), "Kelmo", 1, 0, "DrawBallView");
}

}  // namespace shop
