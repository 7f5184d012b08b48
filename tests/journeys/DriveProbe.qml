import QtQuick
import Kelmo

// A scene of plain controls on which the driver's own tests tap, hold, drag, press keys and type.
Item {
  id: probe
  objectName: "probeScene"
  focus: true
  property int taps: 0
  property int afterTaps: 0
  property int coveredTaps: 0
  property int coverTaps: 0
  property int escapes: 0
  property alias heldSeconds: holdMeter.value

  Keys.onEscapePressed: probe.escapes++

  Rectangle { anchors.fill: parent; color: Theme.cream }

  // The second button moves up when the first one hides: taps must find it where it is now.
  Column {
    x: 20; y: 20
    spacing: 10
    KButton { objectName: "countButton"; text: "Taps: " + probe.taps; onClicked: probe.taps++ }
    KButton { objectName: "goneButton"; text: "Gone after a tap"; visible: probe.taps === 0 }
    KButton { objectName: "afterButton"; text: "After"; onClicked: probe.afterTaps++ }
  }

  // A button under a touch blocker: a tap at its centre lands on the blocker.
  KButton {
    objectName: "coveredButton"
    x: 300; y: 20
    text: "Covered"
    onClicked: probe.coveredTaps++
  }
  MouseArea {
    objectName: "cover"
    x: 290; y: 10; width: 160; height: 80
    onClicked: probe.coverTaps++
  }

  // Fills while pressed, on the game clock.
  Rectangle {
    objectName: "holdPad"
    x: 20; y: 240; width: 120; height: 80
    color: Theme.leaf
    MouseArea { id: holdArea; anchors.fill: parent }
    QtObject {
      id: holdMeter
      property real value: 0
      NumberAnimation on value { running: holdArea.pressed; to: 100; duration: 100000 }
    }
  }

  Rectangle {
    objectName: "dropZone"
    x: 360; y: 400; width: 120; height: 120
    color: Theme.creamDeep
  }
  Rectangle {
    objectName: "piece"
    x: 40; y: 400; width: 60; height: 60
    color: Theme.berry
    MouseArea { anchors.fill: parent; drag.target: parent; drag.smoothed: false }
  }

  TextInput {
    objectName: "nameField"
    x: 20; y: 560; width: 300; height: 44
    font.pixelSize: Theme.text
  }

  // Texts a person can and cannot see.
  Text { x: 20; y: 620; text: "<b>Bold</b> word" }
  Text { x: 20; y: 650; width: 80; elide: Text.ElideRight; text: "A line far too long for its box" }
  Text { x: 20; y: 680; text: "Hidden text"; visible: false }
  Text { x: 20; y: 700; text: "Transparent text"; opacity: 0 }
  Text { x: 600; y: 700; text: "Beyond the window" }
  Item {
    x: 20; y: 730; width: 100; height: 30
    clip: true
    Text { y: 40; text: "Clipped away" }
  }

  // A patch of known colour for the screenshot.
  Rectangle { objectName: "swatch"; x: 400; y: 800; width: 100; height: 100; color: "#2080C0" }
}
