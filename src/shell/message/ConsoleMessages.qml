import QtQuick
import Kelmo

// The console fallbacks of a scene without the real dialog, toast and progress message: their lines
// gather in a small paper note at the bottom of the screen.
Item {
  id: fallbacks
  objectName: "consoleMessages"
  property alias confirmPopup: confirmPopup
  property alias shortMessage: shortMessage
  property alias progressMessage: progressMessage

  anchors.fill: parent

  SimpleConfirmPopup {
    id: confirmPopup
    consoleText: lines
  }
  SimpleShortMessage {
    id: shortMessage
    consoleText: lines
  }
  SimpleProgressMessage {
    id: progressMessage
    consoleText: lines
  }

  Rectangle {
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 16
    height: Math.min(lines.implicitHeight + 20, 200)
    visible: lines.text !== ""
    radius: Theme.radiusSmall
    color: "#E6FFFBF0"
    border.color: Theme.outline
    border.width: 2
    clip: true
    KText {
      id: lines
      objectName: "consoleText"
      anchors.left: parent.left
      anchors.right: parent.right
      anchors.bottom: parent.bottom
      anchors.margins: 10
      font.pixelSize: Theme.textSmall
    }
  }
}
