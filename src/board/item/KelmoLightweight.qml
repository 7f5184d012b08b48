import QtQuick
import Kelmo

// An item drawn as one picture, for busy boards: no layers, balloon or rice text, mirrored when it walks
// right. It serves every normal level.
Item {
  width: 80
  height: 80

  Kelmo { id: kelmo; kelmoDrag: drag; wholeBodyImage: whole }
  KelmoDrag { id: drag; kelmo: kelmo }
  Image {
    id: whole
    width: 80
    height: 80
    sourceSize.width: 160
    sourceSize.height: 160
    source: kelmo.wholeUrl
    mirror: kelmo.facingRight
    smooth: true
  }
}
