import QtQuick
import Kelmo

// The board's lucky-draw button: a round capsule machine that squashes when pressed, with its "new"
// badge while the day's free coins wait and a bobbing arrow the first time it appears. Korean players
// past level 55 get a small card beside it to choose the machine or the lucky-draw shop.
Item {
  id: root
  property alias button: button
  property QtObject networkTime
  property QtObject popupUtil
  width: 68; height: 68
  visible: button.buttonActive

  LuckyDrawButton { id: button; networkTime: root.networkTime; luckyDrawPopupUtil: root.popupUtil }

  Item {
    id: body
    objectName: "luckyDrawButton"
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
        anchors.centerIn: parent
        width: 48; height: 48
        source: Atlas.artUrl("icons/button_luckyDraw.svg")
        sourceSize: Qt.size(96, 96)
      }
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: button.OnClick() }
  }
  Badge {
    objectName: "luckyDrawButtonNewImage"
    visible: button.newImage
    anchors { right: parent.right; top: parent.top; margins: -6 }
    text: "!"
  }
  // The arrow points at the button from its left, bobbing towards it.
  Item {
    objectName: "luckyDrawGuideArrow"
    visible: button.guideArrow
    anchors { right: parent.left; rightMargin: 2; verticalCenter: parent.verticalCenter }
    width: 52; height: 44
    Image {
      width: 44; height: 44
      rotation: 90
      source: Atlas.artUrl("ui/guide_arrow.svg")
      sourceSize: Qt.size(88, 88)
      SequentialAnimation on x {
        running: parent.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 8; duration: 450; easing.type: Easing.InOutSine }
        NumberAnimation { from: 8; to: 0; duration: 450; easing.type: Easing.InOutSine }
      }
    }
  }

  // The choice of the machine or the shop, springing out to the button's left.
  Rectangle {
    id: choice
    objectName: "luckyDrawShopGroup"
    visible: button.shopGroupShown
    anchors { right: parent.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
    width: 200; height: choiceColumn.implicitHeight + 20
    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.outline; border.width: Theme.outlineWidth
    transformOrigin: Item.Right
    onVisibleChanged: if (visible) choiceIn.restart()
    NumberAnimation { id: choiceIn; target: choice; property: "scale"; from: Theme.popFromScale; to: 1
      duration: Theme.popMs; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot }
    Column {
      id: choiceColumn
      anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10 }
      spacing: 8
      KButton {
        objectName: "luckyDrawClassicButton"
        width: parent.width; height: 52
        clickSound: false
        fontSize: Theme.textSmall
        iconSource: Atlas.artUrl("icons/button_luckyDraw.svg")
        onClicked: button.OnClassicClick()
        StaticLocalizedText { strRef: "$야옹뽑기 기계 버튼$" }
      }
      KButton {
        objectName: "luckyDrawShopButton"
        width: parent.width; height: 52
        clickSound: false
        face: Theme.leaf; lip: Theme.leafDeep
        fontSize: Theme.textSmall
        iconSource: Atlas.spriteUrl("Sprites/Icons/shop_item_016")
        onClicked: button.OnShopClick()
        StaticLocalizedText { strRef: "$야옹뽑기 상점 버튼$" }
      }
    }
  }
}
