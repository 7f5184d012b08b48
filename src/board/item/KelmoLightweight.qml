import QtQuick
import Kelmo

// An item drawn as one picture, for busy boards: no layers, balloon or rice text, mirrored when it walks
// right. It serves every normal level.
Item {
  id: root
  width: 80
  height: 80

  Kelmo { id: kelmo; kelmoDrag: drag; wholeBodyImage: whole }
  KelmoDrag { id: drag; kelmo: kelmo }
  Image {
    id: whole
    anchors.fill: parent
    source: kelmo.wholeSprite !== "" ? Atlas.spriteUrl(kelmo.wholeSprite) : ""
    sourceSize.width: 160
    sourceSize.height: 160
    mirror: kelmo.facingRight
    smooth: true
  }
}
