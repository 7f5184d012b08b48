import QtQuick
import Kelmo

// One straight piece of a link: a honey ribbon with bright beads along it, starting at its left edge.
Item {
  id: line

  height: 12
  opacity: theLine.alpha
  z: 4

  MahjongLinkLine { id: theLine }

  Rectangle {
    anchors.fill: parent
    anchors.leftMargin: -height / 2
    anchors.rightMargin: -height / 2
    radius: height / 2
    color: Theme.honey
    border.color: Theme.outline
    border.width: 2
    clip: true
    Image {
      anchors.fill: parent
      anchors.margins: 2
      fillMode: Image.Tile
      source: Atlas.artUrl("minigames/tile/link_line.svg")
      sourceSize.width: 32
      sourceSize.height: 8
    }
  }
}
