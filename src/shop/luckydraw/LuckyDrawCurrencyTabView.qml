import QtQuick
import Kelmo

// The lucky-draw shop's header: coins, reset coins and double tickets, each a cream capsule with its
// picture and count.
Row {
  id: root
  objectName: "luckyDrawCurrencyTab"
  spacing: 8
  LuckyDrawCurrencyTab { id: tab }

  component Capsule: Rectangle {
    id: capsule
    property url icon
    property string amount
    width: 130; height: 52
    radius: height / 2
    color: Theme.cream
    border.color: Theme.outline; border.width: Theme.outlineWidth
    Image {
      x: 4; anchors.verticalCenter: parent.verticalCenter
      width: 44; height: 44
      source: capsule.icon
      sourceSize: Qt.size(88, 88)
    }
    KText {
      anchors { left: parent.left; leftMargin: 52; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
      text: capsule.amount
      font.pixelSize: Theme.textLarge
      font.bold: true
      elide: Text.ElideRight
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: Theme.textMin
    }
  }

  Capsule { objectName: "luckyDrawCoinCount"; icon: Atlas.spriteUrl("Sprites/Icons/shop_item_016"); amount: tab.text1 }
  Capsule { objectName: "luckyDrawResetCoinCount"; icon: Atlas.spriteUrl("Sprites/Icons/shop_item_017"); amount: tab.text2 }
  Capsule { objectName: "luckyDrawDoubleTicketCount"; icon: Atlas.artUrl("icons/ticket_double.svg"); amount: tab.text3 }
}
