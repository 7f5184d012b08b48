import QtQuick
import Kelmo

// A scene with only the console fallbacks and a modal banner over a board button.
Item {
  width: 540
  height: 960
  Stage {
    anchors.fill: parent
    Item {
      id: board
      objectName: "board"
      anchors.fill: parent
      KButton {
        objectName: "boardButton"
        x: 40
        y: 40
        text: "board"
      }
    }
    ConsoleMessages {}
    ModalBanner {
      blockTarget: board
    }
  }
}
