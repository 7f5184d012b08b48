import QtQuick
import Kelmo

// A board with the special-features bar under it, wired as the main scene wires them; the loot boxes
// are the test's stand-ins.
Item {
  id: scene
  objectName: "barTestScene"
  width: 540
  height: 960

  readonly property alias hub: hub
  readonly property alias boardItems: boardItems
  readonly property alias bar: bar

  KelmoLogManager { executionOrder: -200000 }
  KelmoCamera { id: camera; mainCamera: canvas }
  KelmoSpawner {
    id: hub
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    mainCamera: canvas
    specialFeatureGroup: bar.group
  }

  Item {
    id: canvas
    anchors.fill: parent
    Rectangle {
      id: board
      x: 20
      y: 170
      width: 500
      height: 560
      color: Theme.wood
      BoardItems { id: boardItems }
      SpecialFeaturesBar {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 10 }
        lootBoxTemplate: Component { Item { width: 56; height: 56; objectName: "first box"; TestLootBox {} } }
        lootBox2Template: Component { Item { width: 56; height: 56; objectName: "second box"; TestLootBox {} } }
      }
    }
  }
}
