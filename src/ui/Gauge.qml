import QtQuick
import Kelmo

// A rounded, outlined gauge filled from the left: progress bars and sliders that show a value.
Item {
  id: gauge
  property real value: 0
  property color fill: Theme.leaf
  property color fillDeep: Theme.leafDeep
  implicitWidth: 300
  implicitHeight: 30

  Rectangle {
    id: track
    anchors.fill: parent
    radius: height / 2
    color: Theme.creamDeep
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    Item {
      anchors.fill: parent
      anchors.margins: Theme.outlineWidth + 2
      clip: true
      Rectangle {
        width: Math.max(height, parent.width * Math.max(0, Math.min(1, gauge.value)))
        height: parent.height
        radius: height / 2
        color: gauge.fill
        visible: gauge.value > 0
        Rectangle {
          anchors { left: parent.left; right: parent.right; top: parent.top; margins: 3 }
          height: parent.height * 0.35
          radius: height / 2
          color: "#66FFFFFF"
        }
      }
    }
  }
}
