import QtQuick
import Kelmo
import KelmoTest

// The production-line buttons below a strip of board, wired into a hub, with the scene's toast.
Item {
  id: scene
  width: 540
  height: 960

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 0.55; color: Theme.skyBottom }
    }
  }
  Stage {
    anchors.fill: parent
    Rectangle {
      x: 20; y: 170
      width: 500
      height: 560
      radius: Theme.radiusLarge
      color: Theme.wood
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    GatherButtons {
      id: gather
      objectName: "gatherButtons"
      anchors.horizontalCenter: parent.horizontalCenter
      y: 735
    }
  }
  RecordingKelmoSpawner {
    objectName: "hub"
    gatherButtonSingleCoreGroup: gather.singleCoreGroup
    gatherButtonTripleCoreGroup: gather.tripleCoreGroup
    gatherButtonDecaCoreGroup: gather.decaCoreGroup
  }
  Stage {
    anchors.fill: parent
    PopupLayer { objectName: "popupLayer" }
  }
}
