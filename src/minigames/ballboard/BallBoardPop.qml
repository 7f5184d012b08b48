import QtQuick
import Kelmo

// A ball popping where it stood: it swells and fades while sparkles fly out, then the effect removes
// itself. Centred on (x, y).
Item {
  id: pop
  property real size: 60
  property url sphere
  property url icon
  property real spread: 0
  property real delay: 0
  width: 0; height: 0

  Image {
    id: body
    x: -width / 2; y: -height / 2
    width: pop.size * (1 + pop.spread * 0.5)
    height: width
    opacity: 1 - pop.spread
    source: pop.sphere
    sourceSize: Qt.size(128, 128)
    Image {
      anchors.centerIn: parent
      width: parent.width * 0.56; height: width
      source: pop.icon
      sourceSize: Qt.size(96, 96)
    }
  }
  Repeater {
    model: 6
    delegate: Image {
      required property int index
      readonly property real angle: index * Math.PI / 3 + 0.4
      readonly property real reach: pop.size * (0.25 + pop.spread * 0.9)
      width: pop.size * 0.36; height: width
      x: Math.cos(angle) * reach - width / 2
      y: Math.sin(angle) * reach - height / 2
      rotation: pop.spread * 160
      opacity: pop.spread < 0.15 ? pop.spread / 0.15 : 1 - (pop.spread - 0.15) / 0.85
      source: Atlas.artUrl("ui/sparkle.svg")
      sourceSize: Qt.size(64, 64)
    }
  }

  SequentialAnimation {
    running: true
    PauseAnimation { duration: pop.delay }
    NumberAnimation { target: pop; property: "spread"; from: 0; to: 1; duration: 380; easing.type: Easing.OutCubic }
    ScriptAction { script: pop.destroy() }
  }
}
