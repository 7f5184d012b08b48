import QtQuick
import Kelmo
import KelmoTest

// A board with a button, three plain popups, a list popup and the scene's popup layer.
Item {
  id: scene
  width: 540
  height: 960

  Stage {
    anchors.fill: parent

    KButton {
      objectName: "boardButton"
      x: 40
      y: 40
      text: "board"
      onClicked: scene.boardTaps++
    }

    TestPopup { objectName: "popupA" }
    TestPopup { objectName: "popupB" }
    TestPopup { objectName: "popupC" }

    Item {
      id: listPopup
      objectName: "listPopup"
      anchors.fill: parent
      property Component entry: ListRow { objectName: "listEntry"; title: "entry" }
      GenericListPopup {
        objectName: "listPopupComponent"
        listEntryParent: listColumn
        tabGroup: tabRow
      }
      Column { id: listColumn; objectName: "listColumn" }
      Row { id: tabRow; objectName: "tabRow" }
    }

    PopupLayer {
      objectName: "popupLayer"
    }
  }

  property int boardTaps: 0

  component TestPopup: PopupCanvas {
    id: popup
    appearTarget: card
    Subcanvas {
      objectName: popup.objectName + "Subcanvas"
      canvas: popup
    }
    DialogPopup {}
    MessageRecorder {
      objectName: popup.objectName + "Recorder"
    }
    Panel {
      id: card
      width: 300
      height: 200
      anchors.centerIn: parent
    }
  }
}
