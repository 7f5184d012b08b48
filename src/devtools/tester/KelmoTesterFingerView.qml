import QtQuick
import Kelmo

// The tester's finger: a soft cartoon hand whose fingertip is this item's origin, over a ring that
// flashes where it touches. Touches pass through it to the game.
Item {
  id: view
  objectName: "KelmoTesterFinger"
  property alias finger: finger
  width: 0; height: 0

  KelmoTesterFinger { id: finger; touchEffect: touchMark; fingerImage: hand }

  Image {
    id: touchMark
    objectName: "KelmoTesterTouch"
    x: -width / 2; y: -height / 2
    width: 84; height: 84
    source: Atlas.artUrl("devtools/tester_touch.svg")
    sourceSize: Qt.size(168, 168)
    opacity: Math.min(1, scale * 1.4)
  }
  Image {
    id: hand
    objectName: "KelmoTesterFingerImage"
    // The picture's fingertip sits at 18 %, 6 % of its box; the press shrinks it towards the tip.
    x: -width * 0.18; y: -height * 0.06
    width: 96; height: 120
    transformOrigin: Item.TopLeft
    source: Atlas.artUrl("devtools/tester_finger.svg")
    sourceSize: Qt.size(192, 240)
  }
}
