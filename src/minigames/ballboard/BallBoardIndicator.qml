import QtQuick
import Kelmo

// The chain's marks on one slot: a honey dot and the four links that leave it (right, up-right, up,
// up-left), each as long as the step to that neighbour. The chain shows them; all start hidden.
Item {
  id: root
  readonly property real stepX: parent ? parent.slotStepX : 0
  readonly property real stepY: parent ? parent.slotStepY : 0
  width: parent ? parent.ballSize : 0
  height: width

  DragBallIndicator {
    vertex: dot
    dirEdgeX: linkX
    dirEdgeXy: linkXy
    dirEdgeY: linkY
    dirEdgeMxy: linkMxy
  }

  Link { id: linkX; length: root.stepX; angle: 0 }
  Link { id: linkXy; length: Math.hypot(root.stepX, root.stepY); angle: -Math.atan2(root.stepY, root.stepX) * 180 / Math.PI }
  Link { id: linkY; length: root.stepY; angle: -90 }
  Link { id: linkMxy; length: Math.hypot(root.stepX, root.stepY); angle: -180 + Math.atan2(root.stepY, root.stepX) * 180 / Math.PI }

  Rectangle {
    id: dot
    anchors.centerIn: parent
    width: root.width * 0.34
    height: width
    radius: width / 2
    color: Theme.honey
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    Rectangle {
      x: parent.width * 0.22; y: parent.height * 0.18
      width: parent.width * 0.3; height: width
      radius: width / 2
      color: Theme.highlight
    }
  }

  // A thick honey bar from this slot's centre towards a neighbour's.
  component Link: Rectangle {
    property real length
    property real angle
    x: root.width / 2
    y: root.height / 2 - height / 2
    width: length
    height: root.width * 0.2
    radius: height / 2
    color: Theme.honey
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    transformOrigin: Item.Left
    rotation: angle
  }
}
