import QtQuick
import Kelmo

// The item layer of the board: the area where items stand, walk and merge, with their pool, their draw
// order and the rectangle they roam in. Put it inside the board's rectangle, which it fills but for
// half an item at every edge, so that items stay on the board. Hand `pooler` and the layer itself to
// the hub (kelmoPooler, spawnRect).
KelmoTouchSurface {
  id: layer
  objectName: "Kelmo Spawn Rect"
  anchors.fill: parent
  anchors.margins: 40

  readonly property alias pooler: pooler

  KelmoPooler { id: pooler; roamingRect: roaming }
  KelmoSorter { kelmoPooler: pooler }
  Item {
    id: roaming
    objectName: "Kelmo Roaming Rect"
    anchors.centerIn: parent
    width: layer.width
    height: layer.height
  }
}
