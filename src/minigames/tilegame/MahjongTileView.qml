import QtQuick
import Kelmo

// One cell of the tile board: a chunky cream tile with a creature on its face, a stone, or nothing.
// The tile reacts when it is pressed; the controller finds it through `MahjongBlock.Of`.
Item {
  id: tile

  readonly property alias block: theBlock

  width: 33
  height: 40
  opacity: theBlock.alpha

  MahjongBlock {
    id: theBlock
    selectionImage: anchor
    blockImage: picture
    normalImage: "minigames/tile/tile_face.svg"
    stoneImage: "minigames/tile/tile_stone.svg"
  }

  Image {
    id: face
    anchors.fill: parent
    source: theBlock.background !== "" ? Atlas.artUrl(theBlock.background) : ""
    sourceSize.width: 66
    sourceSize.height: 80
  }
  // The time-effect tile's warm yellow face.
  Rectangle {
    x: 4; y: 3
    width: parent.width - 8
    height: parent.height - 11
    radius: 5
    visible: !Qt.colorEqual(theBlock.backgroundColor, "white") && theBlock.blockId !== 2147483647
    color: theBlock.backgroundColor
    opacity: 0.9
  }
  Image {
    id: picture
    x: 3; y: 4
    width: parent.width - 6
    height: parent.height - 14
    fillMode: Image.PreserveAspectFit
    visible: theBlock.pictureEnabled && theBlock.blockImageSprite !== ""
    opacity: theBlock.blockImageAlpha
    Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InOutSine } }
    source: theBlock.blockImageSprite === "" ? ""
        : theBlock.blockImageSprite.indexOf(".svg") > 0 ? Atlas.artUrl(theBlock.blockImageSprite)
        : Atlas.spriteUrl(theBlock.blockImageSprite)
    sourceSize.width: 64
    sourceSize.height: 64
    layer.enabled: theBlock.grayscale
    layer.effect: ShaderEffect {
      fragmentShader: "qrc:/kelmo/minigames/tilegame/shaders/grayscale.frag.qsb"
    }
  }
  // Where a selection ring sits.
  Item {
    id: anchor
    anchors.fill: picture
  }

  MouseArea {
    anchors.fill: parent
    enabled: theBlock.interactable && tile.opacity > 0
    onPressed: theBlock.OnClick()
  }
}
