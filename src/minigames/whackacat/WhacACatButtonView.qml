import QtQuick
import Kelmo

// The board's way into the cat game: a round cream button with a cat peeking out of its hole and the
// game's short name under it. It opens the stage popup.
Item {
  id: root
  property QtObject game: null
  width: 76; height: 96

  Item {
    id: body
    objectName: "whacACatButton"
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
        width: 54; height: 54
        source: Atlas.artUrl("minigames/whackacat/button.svg")
        sourceSize: Qt.size(108, 108)
      }
    }
    MouseArea {
      id: area
      anchors.fill: parent
      onClicked: {
        SoundInstance.PlayButtonClick()
        if (root.game) root.game.OpenStartPopup()
      }
    }
  }
  // The name on a small cream tab that overlaps the button's foot.
  Rectangle {
    anchors { horizontalCenter: body.horizontalCenter; top: body.bottom; topMargin: -8 }
    width: Math.min(84, label.implicitWidth + 14); height: 24; radius: 12
    color: Theme.cream
    border.color: Theme.outline; border.width: 2
    LocalizedText {
      id: label
      strRef: "$고양이 미니게임 버튼$"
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
