import QtQuick
import Kelmo

// The ring that marks a selected tile: a honey halo that drops onto the tile from twice its size.
Item {
  id: ring

  readonly property alias selection: theRing

  width: 40
  height: 48
  opacity: theRing.alpha
  scale: theRing.ringScale
  z: 3

  MahjongSelectionImage { id: theRing }

  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/tile/tile_ring.svg")
    sourceSize.width: 80
    sourceSize.height: 96
  }
}
