import QtQuick
import Kelmo

// The item layer of the board: the area where items stand, walk and merge, with their pool and their
// draw order. Put it inside the board's rectangle, which it fills but for half an item at every edge,
// so that items stay on the board; presses on bare board pass through to what lies beneath. Hand
// `pooler` and the layer itself to the hub (kelmoPooler, spawnRect). Items roam within `roamingRect`,
// a rectangle centred on the layer; by default the layer's own area.
KelmoTouchSurface {
  id: layer
  objectName: "Kelmo Spawn Rect"
  anchors.fill: parent
  anchors.margins: 40

  readonly property alias pooler: pooler
  property Item roamingRect: ownRoamingRect

  KelmoPooler { id: pooler; roamingRect: layer.roamingRect }
  KelmoSorter { kelmoPooler: pooler }
  Item {
    id: ownRoamingRect
    anchors.fill: parent
  }
}
