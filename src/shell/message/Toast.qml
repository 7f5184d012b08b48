import QtQuick
import Kelmo

// The toast's view: a chunky strip in the upper part of the screen that stretches open, shows the
// message and folds away; red with a "!" for a warning, cocoa otherwise. Touches pass through it.
Item {
  id: toast
  objectName: "toast"
  property alias message: shortMessage

  anchors.fill: parent

  ShortMessage {
    id: shortMessage
  }

  Item {
    id: strip
    objectName: "toastStrip"
    visible: shortMessage.shown
    width: Math.min(parent.width - 40, 500)
    height: Math.max(68, label.implicitHeight + 30)
    x: (parent.width - width) / 2
    // Below the board's top edge, where the capacity counter and the guide arrow pointing at it sit.
    y: parent.height * 0.24
    transform: Scale {
      origin.x: strip.width / 2
      origin.y: strip.height / 2
      xScale: shortMessage.scaleX
      yScale: shortMessage.scaleY
    }

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: shortMessage.warning ? Theme.warningDeep : Theme.toastDeep
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      id: face
      anchors.fill: parent
      anchors.bottomMargin: 5
      radius: Theme.radius
      color: shortMessage.warning ? Theme.warning : Theme.toast
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
        height: 10
        radius: 5
        color: "#33FFFFFF"
      }
    }
    Badge {
      id: mark
      anchors.left: parent.left
      anchors.leftMargin: 16
      anchors.verticalCenter: face.verticalCenter
      visible: shortMessage.warning
      text: "!"
      tone: Theme.honeyDeep
    }
    KText {
      id: label
      objectName: "toastText"
      anchors.left: mark.visible ? mark.right : parent.left
      anchors.right: parent.right
      anchors.leftMargin: mark.visible ? 10 : 22
      anchors.rightMargin: 22
      anchors.verticalCenter: face.verticalCenter
      text: shortMessage.text
      color: Theme.white
      font.bold: true
      horizontalAlignment: Text.AlignHCenter
      maximumLineCount: 4
      elide: Text.ElideRight
    }
  }
}
