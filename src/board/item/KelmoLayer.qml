import QtQuick
import Kelmo

// One picture of an item, filling it: an atlas sprite drawn at the canvas size the items share.
Image {
  property string sprite
  anchors.fill: parent
  source: sprite !== "" ? Atlas.spriteUrl(sprite) : ""
  sourceSize.width: 160
  sourceSize.height: 160
  smooth: true
}
