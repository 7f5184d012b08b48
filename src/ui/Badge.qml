import QtQuick
import Kelmo

// A small round marker with a count or a "!" on it, for rows, tabs and buttons that want attention.
Rectangle {
  id: badge
  property alias text: label.text
  property color tone: Theme.berry
  implicitWidth: Math.max(30, label.implicitWidth + 16)
  implicitHeight: 30
  radius: height / 2
  color: tone
  border.color: Theme.white
  border.width: 3
  Rectangle {
    anchors.fill: parent
    anchors.margins: -Theme.outlineWidth + 0.5
    radius: height / 2
    color: "transparent"
    border.color: Theme.outline
    border.width: 1.5
  }
  Text {
    id: label
    anchors.centerIn: parent
    font.family: Theme.fontFamily
    font.pixelSize: Theme.textSmall
    font.bold: true
    color: Theme.white
  }
}
