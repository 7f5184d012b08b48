/*
 * Makes the ball board's components and views available to QML as version 1.0 of one module.
 * RegisterQmlTypes calls it along with the other games' functions, and it has to run before any
 * QML that uses these names is loaded. The last string of each call is the name that QML documents
 * write, so changing it breaks them even though the C++ still compiles.
 */
#include <QQmlEngine>
#include <QUrl>

#include "minigames/ballboard/Ball.h"
#include "minigames/ballboard/BallAndIndicatorGroup.h"
#include "minigames/ballboard/BallBoardSounds.h"
#include "minigames/ballboard/BallGroup.h"
#include "minigames/ballboard/BallGroupArea.h"
#include "minigames/ballboard/BoardCamera.h"
#include "minigames/ballboard/DragBallIndicator.h"
#include "minigames/ballboard/DragIndicatorGroup.h"
#include "minigames/ballboard/SphereGrid.h"
#include "minigames/ballboard/UserInputController.h"

namespace minigames {

// Registers the ball-chain board.
void RegisterBallBoardTypes() {
  qmlRegisterType<Ball>("Kelmo", 1, 0, "Ball");
  qmlRegisterType<BallGroup>("Kelmo", 1, 0, "BallGroup");
  qmlRegisterType<BallBoardSounds>("Kelmo", 1, 0, "BallBoardSounds");
  qmlRegisterType<SphereGrid>("Kelmo", 1, 0, "SphereGrid");
  qmlRegisterType<BallAndIndicatorGroup>("Kelmo", 1, 0, "BallAndIndicatorGroup");
  qmlRegisterType<BallGroupArea>("Kelmo", 1, 0, "BallGroupArea");
  qmlRegisterType<BoardCamera>("Kelmo", 1, 0, "BoardCamera");
  qmlRegisterType<DragBallIndicator>("Kelmo", 1, 0, "DragBallIndicator");
  qmlRegisterType<DragIndicatorGroup>("Kelmo", 1, 0, "DragIndicatorGroup");
  qmlRegisterType<UserInputController>("Kelmo", 1, 0, "UserInputController");
  // QML may name this base type, for instance in a property, but trying to create one fails with
  // the given message.
  qmlRegisterUncreatableType<GridPiece>("Kelmo", 1, 0, "GridPiece", QStringLiteral("a ball or an indicator"));
  // These two are QML documents, registered by their resource path in place of a C++ class.
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/ballboard/BallBoardView.qml"), "Kelmo", 1, 0, "BallBoardView");
  qmlRegisterType(QUrl("qrc:/kelmo/minigames/ballboard/BallBoardButton.qml"), "Kelmo", 1, 0, "BallBoardButton");
}

}  // namespace minigames
