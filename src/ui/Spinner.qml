import QtQuick
import Kelmo

// Three honey dots hopping in turn: something is on its way.
Row {
  id: spinner
  property bool running: visible
  spacing: 12
  Repeater {
    model: 3
    delegate: Rectangle {
      id: dot
      width: 20
      height: 20
      radius: 10
      color: Theme.honey
      border.color: Theme.outline
      border.width: 2.5
      SequentialAnimation on y {
        running: spinner.running
        loops: Animation.Infinite
        PauseAnimation { duration: index * 140 }
        NumberAnimation { from: 0; to: -14; duration: 260; easing.type: Easing.OutQuad }
        NumberAnimation { from: -14; to: 0; duration: 260; easing.type: Easing.InQuad }
        PauseAnimation { duration: (2 - index) * 140 + 200 }
      }
    }
  }
}
