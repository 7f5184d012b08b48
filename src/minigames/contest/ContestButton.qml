import QtQuick
import Kelmo

// The board's way into the contest: a round cream button with a trophy cup and ribbons, its name
// inside. It saves the game and leaves for the contest's loading screen; a save that fails keeps the
// player on the board with its dialog.
Item {
  id: root
  width: 76; height: 76

  property QtObject saveLoadManager

  SideButtonGroup { id: entry; saveLoadManager: root.saveLoadManager }

  Item {
    id: body
    objectName: "contestButton"
    anchors.fill: parent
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
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 7 }
        width: 44; height: 44
        source: Atlas.artUrl("minigames/contest/button_contest.svg")
        sourceSize: Qt.size(88, 88)
      }
      LocalizedText {
        strRef: "$대회 버튼$"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.textSmall
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textMin
        color: Theme.cocoa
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
}
