import QtQuick
import Kelmo

// The merge guide: a hand that presses on one Kelmo and drags it onto another of its kind, over and
// over. Each round it looks for a pair on the board (`pairOf()` answers two items or none) and shows
// the gesture on them; without a pair it shows it across the middle. Lay it over the board and show
// it while the hub says so (kelmoMergeGuideEnabled).
Item {
  id: guide
  objectName: "Kelmo Merge Guide"

  // Two items to point at, or an empty list.
  property var pairOf: function () { return [] }
  property point from: Qt.point(width / 2 - 110, height / 2)
  property point to: Qt.point(width / 2 + 110, height / 2)
  property real progress: 0

  // Where the gesture goes this round.
  function aim() {
    const pair = guide.pairOf()
    if (pair && pair.length === 2 && pair[0] && pair[1]) {
      // A creature stands in the lower part of its picture.
      guide.from = pair[0].mapToItem(guide, pair[0].width / 2, pair[0].height * 0.62)
      guide.to = pair[1].mapToItem(guide, pair[1].width / 2, pair[1].height * 0.62)
    } else {
      guide.from = Qt.point(guide.width / 2 - 110, guide.height / 2)
      guide.to = Qt.point(guide.width / 2 + 110, guide.height / 2)
    }
  }

  Repeater {
    model: 2
    delegate: Image {
      required property int index
      readonly property point at: index === 0 ? guide.from : guide.to
      x: at.x - width / 2
      y: at.y - height / 2
      width: 84
      height: 84
      opacity: 0.75
      source: "qrc:/kelmo/art/ui/guide_ring.svg"
      sourceSize: Qt.size(168, 168)
    }
  }
  // The fingertip is at the hand's top-left part, over the point it presses.
  Image {
    id: hand
    x: guide.from.x + (guide.to.x - guide.from.x) * guide.progress - 12
    y: guide.from.y + (guide.to.y - guide.from.y) * guide.progress - 4
    width: 64
    height: 64
    source: "qrc:/kelmo/art/ui/guide_hand.svg"
    sourceSize: Qt.size(128, 128)
    transformOrigin: Item.TopLeft
  }
  SequentialAnimation {
    running: guide.visible
    loops: Animation.Infinite
    ScriptAction { script: guide.aim() }
    PropertyAction { target: guide; property: "progress"; value: 0 }
    NumberAnimation { target: hand; property: "opacity"; from: 0; to: 1; duration: 200 }
    NumberAnimation { target: hand; property: "scale"; from: 1; to: 0.85; duration: 160 }
    NumberAnimation { target: guide; property: "progress"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
    NumberAnimation { target: hand; property: "scale"; from: 0.85; to: 1; duration: 160 }
    NumberAnimation { target: hand; property: "opacity"; from: 1; to: 0; duration: 240 }
    PauseAnimation { duration: 400 }
  }
}
