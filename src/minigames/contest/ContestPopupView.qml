import QtQuick
import Kelmo

// The contest's panel above the board: the time left in big figures between the highest level reached
// and the orders filled. It springs in when the contest opens it.
Item {
  id: root
  readonly property alias popup: popup
  width: 500; height: 96

  ContestPopup { id: popup; subcanvas: subcanvas }
  Subcanvas { id: subcanvas; canvas: panel; disableBackButtonHandler: true }

  Item {
    id: panel
    anchors.fill: parent
    visible: false
    scale: visible ? 1 : Theme.popFromScale
    Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot } }

    // The lip under the face.
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 6
      radius: Theme.radius
      color: Theme.honeyDeep
      border.color: Theme.outline; border.width: Theme.outlineWidth
    }
    Rectangle {
      anchors.fill: parent
      anchors.bottomMargin: 6
      radius: Theme.radius
      color: Theme.cream
      border.color: Theme.outline; border.width: Theme.outlineWidth

      Row {
        anchors.centerIn: parent
        spacing: 10
        Cell {
          objectName: "contestLastLevel"
          width: 110
          labelStrRef: "$대회 최고 레벨$"
          value: popup.lastKelmoLevelText
        }
        // The clock: a honey capsule with the time in big figures.
        Rectangle {
          width: 220; height: 72
          radius: 24
          color: Theme.honey
          border.color: Theme.outline; border.width: Theme.outlineWidth
          KText {
            objectName: "contestRemainTime"
            anchors.centerIn: parent
            text: popup.remainTimeText
            font.family: "Noto Sans Mono"
            font.pixelSize: 34
            font.weight: Font.Black
            color: Theme.white
            style: Text.Outline
            styleColor: Theme.outline
          }
        }
        Cell {
          objectName: "contestCheckpoint"
          width: 110
          labelStrRef: "$대회 주문$"
          value: popup.checkpointText
        }
      }
    }
  }

  component Cell: Column {
    id: cell
    property string labelStrRef
    property string value
    anchors.verticalCenter: parent.verticalCenter
    spacing: 0
    LocalizedText {
      width: cell.width
      strRef: cell.labelStrRef
      horizontalAlignment: Text.AlignHCenter
      font.pixelSize: Theme.textSmall
      font.bold: true
      color: Theme.cocoaSoft
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: Theme.textMin
    }
    KText {
      width: cell.width
      text: cell.value
      horizontalAlignment: Text.AlignHCenter
      font.pixelSize: Theme.title
      font.weight: Font.Black
      color: Theme.cocoa
    }
  }
}
