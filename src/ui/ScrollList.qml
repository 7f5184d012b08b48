import QtQuick
import Kelmo

// A vertical list that scrolls by touch, with a honey thumb on a cream rail once the content is
// taller than the list. Rows come from `model` and `delegate` as in any list view.
Item {
  id: list
  property alias model: view.model
  property alias delegate: view.delegate
  property alias spacing: view.spacing
  property alias view: view
  implicitWidth: 460
  implicitHeight: 400

  ListView {
    id: view
    anchors.fill: parent
    anchors.rightMargin: rail.visible ? rail.width + 8 : 0
    clip: true
    spacing: 10
    boundsBehavior: Flickable.StopAtBounds
  }
  Rectangle {
    id: rail
    anchors.right: parent.right
    anchors.top: parent.top
    anchors.bottom: parent.bottom
    width: 12
    radius: 6
    color: Theme.creamDeep
    border.color: Theme.outline
    border.width: 2
    visible: view.contentHeight > view.height + 1
    Rectangle {
      x: 2
      width: parent.width - 4
      radius: width / 2
      color: Theme.honey
      height: Math.max(30, (parent.height - 4) * view.visibleArea.heightRatio)
      y: 2 + Math.min(parent.height - 4 - height, (parent.height - 4) * view.visibleArea.yPosition)
    }
  }
}
