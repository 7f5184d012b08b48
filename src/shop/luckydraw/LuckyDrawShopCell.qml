import QtQuick
import Kelmo

// One ball for sale: its prize's picture in a plain or special casing, the prize under it, the coin
// price, and once bought a stamp and, for the first cell of each kind, the double-ticket button.
Item {
  id: root
  width: 92; height: 112

  LuckyDrawShopEntry { id: entry }

  Rectangle {
    id: face
    objectName: "luckyDrawShopCellButton"
    width: parent.width; height: 92
    radius: Theme.radius
    color: entry.special ? Theme.berry : Theme.paper
    border.color: Theme.outline; border.width: Theme.outlineWidth
    opacity: entry.interactable ? 1 : 0.55
    scale: area.pressed && entry.interactable ? 0.92 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Image {
      anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 5 }
      width: 50; height: 50
      source: entry.image !== "" ? Atlas.spriteUrl(entry.image) : ""
      sourceSize: Qt.size(112, 112)
    }
    // Long amounts break anywhere and shrink to fit two lines under the picture.
    KText {
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 5 }
      height: 30
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      text: entry.text
      color: entry.special ? Theme.white : Theme.cocoa
      font.pixelSize: Theme.textSmall
      font.bold: true
      wrapMode: Text.WrapAnywhere
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      lineHeight: 0.9
    }
    MouseArea { id: area; anchors.fill: parent; onClicked: entry.OnClick() }
  }
  // Bought: a stamp over the picture.
  Image {
    objectName: "luckyDrawShopCellStamp"
    visible: !entry.interactable
    anchors { horizontalCenter: face.horizontalCenter; top: face.top; topMargin: 14 }
    width: 60; height: 60
    source: Atlas.artUrl("ui/calendar_stamp.svg")
    sourceSize: Qt.size(120, 120)
  }
  Rectangle {
    objectName: "luckyDrawShopDoubleTicketButton"
    visible: entry.doubleTicketButton
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    width: parent.width - 8; height: 30
    radius: height / 2
    color: doubleArea.pressed ? Theme.honeyDeep : Theme.honey
    border.color: Theme.outline; border.width: 2
    Image {
      x: 4; anchors.verticalCenter: parent.verticalCenter
      width: 24; height: 24
      source: Atlas.artUrl("icons/ticket_double.svg")
      sourceSize: Qt.size(48, 48)
    }
    KText {
      anchors { left: parent.left; leftMargin: 30; right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
      horizontalAlignment: Text.AlignHCenter
      font.pixelSize: Theme.textSmall
      font.bold: true
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: Theme.textMin
      StaticLocalizedText { strRef: "$또받기 버튼$" }
    }
    MouseArea { id: doubleArea; anchors.fill: parent; onClicked: entry.OnDoubleTicketClick() }
  }
}
