import QtQuick
import Kelmo

// The board's way into the contest: a round cream button with a trophy cup and ribbons, its name
// inside. It saves the game and leaves for the contest's loading screen; a save that fails keeps the
// player on the board with its dialog.
Item {
  id: root
  width: 76; height: 96

  property QtObject saveLoadManager

  SideButtonGroup { id: entry; saveLoadManager: root.saveLoadManager }

  Item {
    id: body
    objectName: "contestButton"
    width: 76; height: 76
    transformOrigin: Item.Bottom
    scale: area.pressed ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 4
      radius: width / 2
      color: Theme.honeyDeep
      border.color: Theme.outline; border.width: Theme.outlineWidth
    }
    Rectangle {
      anchors.fill: parent
      anchors.bottomMargin: 4
      radius: width / 2
      color: Theme.cream
      border.color: Theme.outline; border.width: Theme.outlineWidth
      Image {
        anchors.centerIn: parent
        width: 52; height: 52
        source: Atlas.artUrl("minigames/contest/button_contest.svg")
        sourceSize: Qt.size(88, 88)
      }
    }
    MouseArea {
      id: area
      anchors.fill: parent
      onClicked: {
        SoundInstance.PlayButtonClick()
        entry.OpenNewContest()
      }
    }
  }
  // The name on a small cream tab that overlaps the button's foot, as on the other games' buttons.
  Rectangle {
    anchors { horizontalCenter: body.horizontalCenter; top: body.bottom; topMargin: -8 }
    width: Math.min(84, label.implicitWidth + 14); height: 24; radius: 12
    color: Theme.cream
    border.color: Theme.outline; border.width: 2
    LocalizedText {
      id: label
      strRef: "$대회 버튼$"
      anchors.centerIn: parent
      width: 78
      horizontalAlignment: Text.AlignHCenter
      wrapMode: Text.NoWrap
      fontSizeMode: Text.HorizontalFit
      font.pixelSize: Theme.textSmall
      font.bold: true
    }
  }
}
