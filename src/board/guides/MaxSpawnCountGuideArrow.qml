import QtQuick
import Kelmo

// The capacity guide: an arrow under the capacity counter, bobbing up at it. Put it just below the
// counter and show it while the hub says so (maxSpawnCountGuideArrowEnabled).
Item {
  id: guide
  objectName: "Max Spawn Count Guide Arrow"
  width: 44
  height: 54

  Image {
    id: arrow
    width: 44
    height: 44
    rotation: 180
    source: "qrc:/kelmo/art/ui/guide_arrow.svg"
    sourceSize: Qt.size(88, 88)
    SequentialAnimation on y {
      running: guide.visible
      loops: Animation.Infinite
      NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutSine }
      NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutSine }
    }
  }
}
