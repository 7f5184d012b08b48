import QtQuick
import Kelmo

// A cream card with a thick outline and a soft drop shadow; popups and rows sit on it.
Item {
  id: panel
  default property alias content: inner.data
  property color face: Theme.cream
  property real radius: Theme.radiusLarge
  property real padding: 18

  Rectangle {
    anchors.fill: parent
    anchors.topMargin: 8
    anchors.leftMargin: 2
    anchors.rightMargin: -2
    anchors.bottomMargin: -8
    radius: panel.radius
    color: Theme.shade
  }
  Rectangle {
    anchors.fill: parent
    radius: panel.radius
    color: panel.face
    border.color: Theme.outline
    border.width: Theme.outlineWidth
  }
  Item {
    id: inner
    anchors.fill: parent
    anchors.margins: panel.padding
  }
}
