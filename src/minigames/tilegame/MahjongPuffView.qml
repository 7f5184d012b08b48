import QtQuick
import Kelmo

// The puff where a pair vanishes: a soft burst of cream clouds and sparkles, gone in half a second.
Item {
  id: puff

  width: 90
  height: 90
  z: 5

  Image {
    anchors.centerIn: parent
    width: parent.width * puff.grow
    height: parent.height * puff.grow
    source: Atlas.artUrl("minigames/tile/tile_puff.svg")
    sourceSize.width: 180
    sourceSize.height: 180
    opacity: 1.2 - puff.grow
  }
  property real grow: 0.3
  NumberAnimation on grow { from: 0.3; to: 1.2; duration: 520; easing.type: Easing.OutCubic }
  Timer {
    interval: 600
    running: true
    onTriggered: puff.visible = false
  }
}
