import QtQuick
import Kelmo

// The board's tile-game button: a round cream capsule with two linked tiles on it and a short label,
// squashing when pressed, with its "new" badge while the day's free coins wait and a bobbing arrow the
// first time it appears. Hand `button` to the hub (mahjongButton).
Item {
  id: root
  property alias button: button
  property QtObject networkTime
  property QtObject popupUtil
  width: 76; height: 96
  visible: button.buttonActive

  MahjongButton { id: button; networkTime: root.networkTime; mahjongPopupUtil: root.popupUtil }

  Item {
    id: body
    objectName: "mahjongButton"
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
        source: Atlas.artUrl("minigames/tileentry/mahjong_button.svg")
        sourceSize: Qt.size(88, 88)
      }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.OnClick() }
  }
  // The name on a small cream tab that overlaps the button's foot, as on the other games' buttons.
  Rectangle {
    anchors { horizontalCenter: body.horizontalCenter; top: body.bottom; topMargin: -8 }
    width: Math.min(84, label.implicitWidth + 14); height: 24; radius: 12
    color: Theme.cream
    border.color: Theme.outline; border.width: 2
    LocalizedText {
      id: label
      strRef: "사천성"
      anchors.centerIn: parent
      width: 78
      horizontalAlignment: Text.AlignHCenter
      wrapMode: Text.NoWrap
      fontSizeMode: Text.HorizontalFit
      font.pixelSize: Theme.textSmall
      font.bold: true
    }
  }
  Badge {
    objectName: "mahjongButtonNewImage"
    visible: button.newImage
    anchors { right: parent.right; top: parent.top; margins: -6 }
    text: "!"
  }
  // The arrow points at the button from its right, bobbing towards it.
  Item {
    objectName: "mahjongGuideArrow"
    visible: button.guideArrow
    anchors { left: body.right; leftMargin: 2; verticalCenter: body.verticalCenter }
    width: 52; height: 44
    Image {
      width: 44; height: 44
      rotation: 90
      source: Atlas.artUrl("ui/guide_arrow.svg")
      sourceSize: Qt.size(88, 88)
      SequentialAnimation on x {
        running: parent.visible
        loops: Animation.Infinite
        NumberAnimation { from: 8; to: 0; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0; to: 8; duration: 450; easing.type: Easing.InOutSine }
      }
    }
  }
}
