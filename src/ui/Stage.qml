import QtQuick
import Kelmo

// A scene's canvas: a fixed reference size scaled to fit the window, centred, with the scene's
// background filling the rest of the window. The big screen layout draws it smaller, as if the
// window were 640 wide, so that more of the scene's background shows around it.
Item {
  id: stage
  default property alias content: canvas.data
  property alias canvas: canvas
  property real referenceWidth: Theme.canvasWidth
  property real referenceHeight: Theme.canvasHeight
  property bool bigScreen: false
  readonly property real scaleFactor: Math.min(width / referenceWidth, height / referenceHeight)
      * (bigScreen ? Theme.canvasWidth / Theme.bigScreenCanvasWidth : 1)

  Item {
    id: canvas
    width: stage.referenceWidth
    height: Math.max(stage.referenceHeight, stage.height / stage.scaleFactor)
    anchors.centerIn: parent
    scale: stage.scaleFactor
  }
}
