import QtQuick
import Kelmo

// The board's way to the ball chain: a round cream button with three linked balls and the game's name
// under it. It saves the game and leaves for the ball board; a save that fails keeps the player here.
Item {
  id: root
  // The board's side buttons, which save and switch the scene.
  property QtObject sideButtonGroup
  width: 76; height: 76 + label.height + 2

  Item {
    id: body
    objectName: "boardOnlyButton"
    width: 76; height: 76
    transformOrigin: Item.Bottom
    scale: area.pressed ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 4
      radius: width / 2
      color: Theme.creamDeep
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
        source: Atlas.artUrl("minigames/ballboard/button_ballboard.svg")
        sourceSize: Qt.size(104, 104)
      }
    }
    MouseArea {
      id: area
      anchors.fill: parent
      onClicked: {
        SoundInstance.PlayButtonClick()
        if (root.sideButtonGroup) root.sideButtonGroup.OpenBoard()
      }
    }
  }
  Rectangle {
    anchors.horizontalCenter: body.horizontalCenter
    y: 70
    width: 84; height: label.height
    radius: height / 2
    color: Theme.paper
    border.color: Theme.outline; border.width: 2
    LocalizedText {
      id: label
      width: parent.width - 8
      height: 22
      x: 4
      strRef: "구슬 잇기"
      font.pixelSize: Theme.textSmall
      font.weight: Font.Black
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      wrapMode: Text.NoWrap
    }
  }
}
