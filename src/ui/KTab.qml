import QtQuick
import Kelmo

// One tab of a tab bar: the chosen tab stands up in honey, the others sit lower in cream.
Item {
  id: tab
  property alias text: label.text
  property bool selected: false
  property alias badge: badge.text
  signal clicked()

  implicitWidth: Math.max(Theme.touchMin * 2.4, label.implicitWidth + 36)
  implicitHeight: 58

  Rectangle {
    id: face
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.bottomMargin: -Theme.radius
    height: parent.height - (tab.selected ? 0 : 8) + Theme.radius
    radius: Theme.radius
    color: tab.selected ? Theme.honey : Theme.creamDeep
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    scale: area.pressed ? 0.96 : 1
    transformOrigin: Item.Bottom
    Behavior on height { NumberAnimation { duration: Theme.pressMs * 2; easing.type: Easing.OutBack } }
  }
  KText {
    id: label
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.bottom: parent.bottom
    anchors.margins: 10
    height: face.height - Theme.radius - 14
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.bold: true
    font.pixelSize: Theme.text
    fontSizeMode: Text.Fit
    maximumLineCount: 2
    elide: Text.ElideRight
    color: tab.selected ? Theme.cocoa : Theme.cocoaSoft
  }
  Badge {
    id: badge
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -6
    visible: text !== ""
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: tab.clicked()
  }
}
