import QtQuick
import Kelmo

// The progress message's view: a small card with hopping dots and the message, over a scrim that
// blocks every touch below, the dialog's included. The close button shows only when asked for.
PopupCanvas {
  id: box
  objectName: "progressMessage"
  property alias message: message
  property alias subcanvas: subcanvas

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: box
    doNotCloseOnBackButton: true
  }
  ProgressMessage {
    id: message
    subcanvas: subcanvas
  }

  Item {
    id: card
    objectName: "progressMessageBody"
    width: 400
    height: column.implicitHeight
    anchors.centerIn: parent

    MouseArea {
      anchors.fill: parent
    }
    Panel {
      anchors.fill: parent
    }
    Column {
      id: column
      width: parent.width
      topPadding: 34
      bottomPadding: 30
      spacing: 22
      Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        running: box.visible
      }
      KText {
        objectName: "progressMessageText"
        x: 28
        width: parent.width - 56
        text: message.messageText
        visible: text !== ""
        font.pixelSize: Theme.text + 1
        horizontalAlignment: Text.AlignHCenter
      }
    }
    CloseButton {
      objectName: "progressMessageCloseButton"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.margins: -14
      visible: message.closeButtonVisible
      onClicked: message.PushCloseButton()
    }
  }
}
