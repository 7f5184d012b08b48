import QtQuick
import Kelmo

// One stage button: a chunky tile with the stage number and its look for the state: grey with a lock
// (not reachable yet), honey with a coin and its price, cream with "--:--" (open), leaf green with the
// best time (cleared). "Flash" makes it bounce and glow a few times.
Item {
  id: root
  property alias button: button
  property QtObject popup
  readonly property int look: button.state
  width: 88; height: 78
  visible: button.buttonActive
  objectName: button.stageId > 0 ? "mahjongStage" + ("00" + button.stageId).slice(-3) : ""

  MahjongStageButton {
    id: button
    mahjongStagePopup: root.popup
    costCoinImage: coin
    onFlash: flashAnimation.restart()
  }

  Item {
    id: pulse
    anchors.fill: parent
  Item {
    id: body
    anchors.fill: parent
    transformOrigin: Item.Bottom
    scale: area.pressed ? 0.92 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: root.look === 0 ? Theme.cocoaSoft : root.look === 1 ? Theme.honeyDeep
             : root.look === 3 ? Theme.leafDeep : Theme.woodLight
      border.color: Theme.outline; border.width: Theme.outlineWidth
    }
    Rectangle {
      id: face
      anchors.fill: parent
      anchors.bottomMargin: 5
      radius: Theme.radius
      color: root.look === 0 ? Theme.creamDeep : root.look === 1 ? Theme.honey
             : root.look === 3 ? Theme.leaf : Theme.cream
      border.color: Theme.outline; border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        height: 8; radius: 4
        color: Theme.highlight
      }
      KText {
        id: number
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
        text: button.stageText
        font.pixelSize: Theme.textLarge
        font.bold: true
        color: root.look === 0 ? Theme.cocoaSoft : Theme.cocoa
        opacity: root.look === 0 ? 0.7 : 1
      }
      // Not reachable yet.
      Image {
        visible: root.look === 0
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 5 }
        width: 26; height: 26
        source: Atlas.artUrl("minigames/tileentry/mahjong_lock.svg")
        sourceSize: Qt.size(52, 52)
      }
      // One coin to open.
      Row {
        visible: root.look === 1
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 5 }
        spacing: 4
        Image {
          id: coin
          width: 24; height: 24
          source: Atlas.artUrl("minigames/tileentry/mahjong_coin.svg")
          sourceSize: Qt.size(48, 48)
        }
        KText {
          anchors.verticalCenter: coin.verticalCenter
          text: button.costText
          font.pixelSize: Theme.text
          font.bold: true
        }
      }
      // Open, or cleared with the best time.
      KText {
        visible: root.look >= 2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        text: button.recordText
        font.pixelSize: Theme.textSmall
        font.bold: true
        color: root.look === 3 ? Theme.white : Theme.cocoaSoft
        style: root.look === 3 ? Text.Outline : Text.Normal
        styleColor: Theme.leafDeep
      }
    }
    Rectangle {
      id: glow
      anchors.fill: face
      anchors.margins: -5
      radius: Theme.radius + 5
      color: "transparent"
      border.color: Theme.white
      border.width: 5
      opacity: 0
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.SelectStage() }
  }
  }

  SequentialAnimation {
    id: flashAnimation
    loops: 3
    ParallelAnimation {
      NumberAnimation { target: pulse; property: "scale"; from: 1; to: 1.12; duration: 220; easing.type: Easing.OutQuad }
      NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 220 }
    }
    ParallelAnimation {
      NumberAnimation { target: pulse; property: "scale"; to: 1; duration: 320; easing.type: Easing.OutBack }
      NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 320 }
    }
  }
}
