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
  width: 76; height: 76
  visible: button.buttonActive

  MahjongButton { id: button; networkTime: root.networkTime; mahjongPopupUtil: root.popupUtil }

  Item {
    id: body
    objectName: "mahjongButton"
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
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
        width: 44; height: 44
        source: Atlas.artUrl("minigames/tileentry/mahjong_button.svg")
        sourceSize: Qt.size(88, 88)
      }
    }
    LocalizedText {
      strRef: "사천성"
      anchors { bottom: parent.bottom; bottomMargin: 9; horizontalCenter: parent.horizontalCenter }
      width: parent.width - 14
      horizontalAlignment: Text.AlignHCenter
      font.pixelSize: Theme.textSmall - 2
      font.bold: true
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: 8
      wrapMode: Text.NoWrap
      color: Theme.cocoa
      style: Text.Outline
      styleColor: Theme.white
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.OnClick() }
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
    anchors { left: parent.right; leftMargin: 2; verticalCenter: parent.verticalCenter }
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
