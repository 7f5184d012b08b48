import QtQuick
import Kelmo

// The lucky-draw shop: a big honey card that springs in over the board, the three coin counts on its
// top edge, then the first row with the shop's prices and buttons and the grid of balls for sale. It
// is made for each opening and destroyed when closed.
Item {
  id: root
  objectName: "luckyDrawShopPopup"
  anchors.fill: parent

  GenericListPopup { id: list; listEntryParent: entries; tabGroup: tabs }
  LuckyDrawShopPopup { id: shop; grid: grid }

  Rectangle {
    anchors.fill: parent
    anchors.margins: -2000
    color: Theme.scrim
  }
  MouseArea {
    anchors.fill: parent
    onWheel: (wheel) => wheel.accepted = true
  }

  Item {
    id: card
    objectName: "luckyDrawShopContents"
    width: 516
    y: 92
    height: parent.height - y - 34
    anchors.horizontalCenter: parent.horizontalCenter
    Component.onCompleted: springIn.start()
    NumberAnimation { id: springIn; target: card; property: "scale"; from: Theme.popFromScale; to: 1
      duration: Theme.popMs + 80; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot }

    // The coin counts stand on the card's top edge.
    Item {
      id: tabs
      z: 1
      x: 14
      width: parent.width - 90
      height: 60
    }

    Rectangle {
      id: bg
      anchors { left: parent.left; right: parent.right; top: tabs.bottom; topMargin: -8; bottom: parent.bottom }
      radius: Theme.radiusLarge
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        id: inner
        anchors.fill: parent
        anchors.margins: 10
        anchors.bottomMargin: 18
        radius: Theme.radius
        color: Theme.creamDeep
        border.color: Theme.honeyDeep
        border.width: 2
        clip: true
        Flickable {
          id: flick
          objectName: "luckyDrawShopScrollView"
          anchors.fill: parent
          anchors.margins: 6
          contentHeight: column.implicitHeight
          boundsBehavior: Flickable.StopAtBounds
          Column {
            id: column
            width: flick.width
            spacing: 8
            Column { id: entries; width: parent.width; spacing: 8 }
            Grid {
              id: grid
              objectName: "luckyDrawShopGrid"
              anchors.horizontalCenter: parent.horizontalCenter
              columns: 5
              spacing: 6
            }
            Item { width: 1; height: 8 }
          }
        }
      }
    }

    CloseButton {
      objectName: "luckyDrawShopCloseButton"
      anchors { right: parent.right; top: tabs.top; rightMargin: -4; topMargin: 2 }
      onClicked: shop.OnCloseButton()
    }
  }
}
