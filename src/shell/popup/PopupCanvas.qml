import QtQuick
import Kelmo

// A popup's canvas over the whole scene: a warm scrim that swallows the touches below, and the
// popup's own parts on top. It starts hidden; its Subcanvas shows and hides it, and `appear()` springs
// the `appearTarget` in. Put the Subcanvas and the popup's components side by side inside it, so
// that they hear each other's popup messages.
Item {
  id: canvas
  default property alias content: layer.data
  // Touches outside the popup stop at the scrim.
  property bool blocksTouches: true
  // The scrim darkens the scene.
  property bool dims: true
  // The part that springs in when the popup appears.
  property Item appearTarget: null

  anchors.fill: parent
  visible: false

  function appear() {
    if (canvas.appearTarget) {
      springIn.restart();
    } else {
      scrimIn.restart();
    }
  }

  // The scrim reaches past the canvas to the window's edges, however wide or tall the window.
  Rectangle {
    id: scrim
    anchors.fill: parent
    anchors.margins: -2000
    color: Theme.scrim
    visible: canvas.dims
  }
  MouseArea {
    anchors.fill: parent
    enabled: canvas.blocksTouches
    onWheel: (wheel) => wheel.accepted = true
  }
  Item {
    id: layer
    anchors.fill: parent
  }

  NumberAnimation {
    id: scrimIn
    target: scrim
    property: "opacity"
    from: 0.4
    to: 1
    duration: Theme.popMs
  }
  ParallelAnimation {
    id: springIn
    NumberAnimation {
      target: canvas.appearTarget
      property: "scale"
      from: Theme.popFromScale
      to: 1
      duration: Theme.popMs + 80
      easing.type: Easing.OutBack
      easing.overshoot: Theme.popOvershoot
    }
    NumberAnimation {
      target: scrim
      property: "opacity"
      from: 0.4
      to: 1
      duration: Theme.popMs
    }
  }
}
