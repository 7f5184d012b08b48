import QtQuick
import Kelmo

// A flying coin with its sparkle: a few twinkles spin out behind it while it travels and fade once
// it has landed. Made by the coin group in the effects layer and destroyed by it.
Item {
  id: root
  width: 40; height: 40
  x: effect.position.x - width / 2
  y: effect.position.y - height / 2
  z: 1000

  MahjongCoinEffect { id: effect }

  Repeater {
    model: 4
    Image {
      id: twinkle
      required property int index
      width: 18; height: 18
      x: root.width / 2 - width / 2
      y: root.height / 2 - height / 2
      source: Atlas.artUrl("minigames/tileentry/mahjong_sparkle.svg")
      sourceSize: Qt.size(36, 36)
      opacity: 0
      SequentialAnimation {
        running: effect.emitting
        loops: Animation.Infinite
        PauseAnimation { duration: twinkle.index * 90 }
        ParallelAnimation {
          NumberAnimation { target: twinkle; property: "opacity"; from: 1; to: 0; duration: 420 }
          NumberAnimation { target: twinkle; property: "scale"; from: 1.2; to: 0.3; duration: 420 }
          NumberAnimation { target: twinkle; property: "rotation"; from: 0; to: 180; duration: 420 }
          NumberAnimation {
            target: twinkle; property: "x"
            from: root.width / 2 - 9; to: root.width / 2 - 9 + (twinkle.index % 2 ? 22 : -22); duration: 420
          }
          NumberAnimation {
            target: twinkle; property: "y"
            from: root.height / 2 - 9; to: root.height / 2 - 9 + (twinkle.index < 2 ? 18 : -18); duration: 420
          }
        }
      }
    }
  }
  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/tileentry/mahjong_coin.svg")
    sourceSize: Qt.size(80, 80)
    visible: effect.emitting
    scale: 1 + 0.25 * Math.sin(effect.positionNormalized * Math.PI)
  }
}
