import QtQuick
import Kelmo

// One row of a list: a cream card with an optional picture on the left, a title and a line below it,
// and a slot on the right for a button, a toggle or a badge. Texts wrap and shrink to the row.
Item {
  id: row
  property alias title: titleText.text
  property alias subtitle: subtitleText.text
  property alias iconSource: icon.source
  property alias badge: badge.text
  default property alias trailing: trailingSlot.data
  property real trailingWidth: trailingSlot.childrenRect.width
  signal clicked()

  implicitWidth: 460
  implicitHeight: Math.max(84, texts.implicitHeight + 28)

  Rectangle {
    anchors.fill: parent
    anchors.topMargin: 4
    radius: Theme.radius
    color: Theme.creamDeep
    border.color: Theme.outline
    border.width: Theme.outlineWidth
  }
  Rectangle {
    anchors.fill: parent
    anchors.bottomMargin: 4
    radius: Theme.radius
    color: area.pressed ? Theme.creamDeep : Theme.paper
    border.color: Theme.outline
    border.width: Theme.outlineWidth
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: row.clicked()
  }
  Rectangle {
    id: iconFrame
    anchors.left: parent.left
    anchors.leftMargin: 12
    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: -2
    width: icon.source.toString() !== "" ? 58 : 0
    height: 58
    radius: Theme.radiusSmall
    color: Theme.cream
    border.color: Theme.outline
    border.width: 2
    visible: width > 0
    Image {
      id: icon
      anchors.fill: parent
      anchors.margins: 6
      sourceSize.width: 96
      sourceSize.height: 96
      fillMode: Image.PreserveAspectFit
    }
  }
  Column {
    id: texts
    anchors.left: iconFrame.right
    anchors.leftMargin: 12
    anchors.right: trailingSlot.left
    anchors.rightMargin: 10
    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: -2
    spacing: 2
    KText {
      id: titleText
      width: parent.width
      font.bold: true
      maximumLineCount: 2
      elide: Text.ElideRight
    }
    KText {
      id: subtitleText
      width: parent.width
      visible: text !== ""
      font.pixelSize: Theme.textSmall
      color: Theme.cocoaSoft
      maximumLineCount: 3
      elide: Text.ElideRight
    }
  }
  Item {
    id: trailingSlot
    anchors.right: parent.right
    anchors.rightMargin: 12
    anchors.verticalCenter: parent.verticalCenter
    anchors.verticalCenterOffset: -2
    width: row.trailingWidth
    height: childrenRect.height
  }
  Badge {
    id: badge
    anchors.left: parent.left
    anchors.top: parent.top
    anchors.leftMargin: 4
    anchors.topMargin: 4
    visible: text !== ""
  }
}
