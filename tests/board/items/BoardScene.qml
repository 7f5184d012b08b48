import QtQuick
import Kelmo

// A board as the main scene lays it out: a 480 x 360 board on the canvas, its item layer, the hub wired
// to both, and the hidden object a long shake reveals.
Item {
  id: scene
  objectName: "boardTestScene"
  width: 540
  height: 960

  readonly property alias hub: hub
  readonly property alias boardItems: boardItems
  readonly property alias board: board

  KelmoLogManager { executionOrder: -200000 }
  KelmoCamera { id: camera; mainCamera: canvas }
  KelmoSpawner {
    id: hub
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    mainCamera: canvas
    userEmergency: emergency
  }

  Item {
    id: canvas
    anchors.fill: parent
    Rectangle {
      id: board
      objectName: "board"
      x: 30
      y: 260
      width: 480
      height: 360
      radius: Theme.radiusLarge
      color: Theme.wood
      BoardItems { id: boardItems }
    }
    Item { id: emergency; objectName: "userEmergency"; visible: false }
  }
}
