import QtQuick
import Kelmo
import KelmoSaveTest

// A main board as far as the save reaches it: the hub wired to the item layer and the three groups of
// line buttons, the sound with its music selector, the skins and the settings toggles.
Item {
  id: scene
  width: 540
  height: 960

  readonly property alias hub: hub
  readonly property alias sound: sound
  readonly property alias skins: skins
  readonly property alias config: config
  readonly property alias musicSelector: musicSelector

  KelmoCamera { mainCamera: canvas }
  PlatedRewardsHub {
    id: hub
    spawnRect: boardItems
    kelmoPooler: boardItems.pooler
    mainCamera: canvas
    gatherButtonSingleCoreGroup: gather.singleCoreGroup
    gatherButtonTripleCoreGroup: gather.tripleCoreGroup
    gatherButtonDecaCoreGroup: gather.decaCoreGroup
  }
  Sound { id: sound }
  MusicSelector { id: musicSelector }
  SkinManager { id: skins; musicSelector: musicSelector }
  ConfigPopup { id: config }

  Item {
    id: canvas
    anchors.fill: parent
    Rectangle {
      x: 30
      y: 200
      width: 480
      height: 360
      color: Theme.wood
      BoardItems { id: boardItems }
    }
    GatherButtons {
      id: gather
      anchors.horizontalCenter: parent.horizontalCenter
      y: 700
    }
  }
}
