import QtQuick
import Kelmo

// The ball board: 36 balls on a 6 x 6 grid and the chain's marks over them, fitted into this item's
// rect, with the player's hand on them. Pops and their sounds answer the hand's signals here; the
// rules are the components' own.
Item {
  id: root
  objectName: "ballBoard"
  property alias controller: controller
  property alias ballGroup: ballGroup
  property alias indicatorGroup: indicatorGroup
  property alias boardGroup: groupComponent
  property alias ballGrid: ballGrid
  readonly property vector2d padding: Qt.vector2d(0.14, 0.14)

  UserInputController {
    id: controller
    objectName: "userInputController"
    cam: camera
    ballGroup: ballGroup
    dragIndicatorGroup: indicatorGroup
    onDraggedBallPush: sounds.PlayLink()
    onDraggedBallPop: sounds.PlayLink()
    onDraggedBallStackConsume: (balls) => {
      for (let i = 0; i < balls.length; ++i)
        root.pop(balls[i], i * 40)
      sounds.PlayPop()
    }
    onDestroyBall: (ball) => {
      root.pop(ball, 0)
      sounds.PlayHammer()
    }
  }
  BallBoardSounds {
    id: sounds
    linkSound: "ballBoardLink.wav"
    popSound: "ballBoardPop.wav"
    hammerSound: "ballBoardHammer.wav"
  }

  function pop(ball, delay) {
    const item = ball.item
    if (!item) return
    const centre = effects.mapFromItem(item, item.width / 2, item.height / 2)
    popComponent.createObject(effects, {
      x: centre.x, y: centre.y, size: item.width * item.scale, delay: delay,
      sphere: Atlas.artUrl(ball.ballMaterials[ball.ballType]),
      icon: Atlas.artUrl(ball.ballIconSprites[ball.ballType])
    })
  }

  // The screen rect the board fills.
  Item {
    id: area
    objectName: "BallGroupArea"
    anchors.fill: parent
    BallGroupArea { boardCamera: camera }
  }

  // The view of the board; it takes the area's rect at the first frame and hides balls still above it.
  Item {
    id: view
    objectName: "ballBoardView"
    clip: true
    BoardCamera { id: camera; cam: view }

    Item {
      id: boardGroup
      objectName: "BallAndIndicatorGroup"
      BallAndIndicatorGroup { id: groupComponent; ballGroupSphereGrid: ballSphereGrid }

      Item {
        id: ballGrid
        objectName: "BallGroup"
        readonly property real ballSize: groupComponent.ballSize
        SphereGrid { id: ballSphereGrid; executionOrder: -100; padding: root.padding; childName: "Ball" }
        BallGroup { id: ballGroup; executionOrder: -100; ballTemplate: ballTemplate }
        Repeater {
          model: 36
          delegate: BallBoardBall {}
        }
      }

      Item {
        id: indicatorGrid
        objectName: "DragIndicatorGroup"
        readonly property real ballSize: groupComponent.ballSize
        readonly property real slotStepX: groupComponent.slotStepX
        readonly property real slotStepY: groupComponent.slotStepY
        SphereGrid { executionOrder: -100; padding: root.padding; childName: "Indicator" }
        DragIndicatorGroup { id: indicatorGroup; executionOrder: -50 }
        Repeater {
          model: 36
          delegate: BallBoardIndicator {}
        }
      }
    }
  }

  Item { id: effects; anchors.fill: parent }

  Component { id: ballTemplate; BallBoardBall {} }
  Component { id: popComponent; BallBoardPop {} }
}
