import QtQuick
import Kelmo

// The shop's first row: what a refill and buying everything cost, their two buttons, and the button of
// the shop's information.
Rectangle {
  id: root
  objectName: "luckyDrawStatEntry"
  width: parent ? parent.width : 480
  height: 84
  radius: Theme.radius
  color: Theme.paper
  border.color: Theme.outline; border.width: Theme.outlineWidth

  ShopProductLuckyDrawStatEntry { id: stat }

  Row {
    anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
    spacing: 8
    KButton {
      objectName: "luckyDrawInfoButton"
      width: 56; height: 60
      clickSound: false
      face: Theme.cream; lip: Theme.creamDeep
      text: "?"
      fontSize: Theme.textLarge
      onClicked: { SoundInstance.PlayButtonClick(); stat.OnInfo() }
    }
    KButton {
      objectName: "luckyDrawResetButton"
      width: 190; height: 60
      clickSound: false
      face: Theme.gem; lip: Theme.gemDeep
      iconSource: Atlas.spriteUrl("Sprites/Icons/shop_item_017")
      onClicked: stat.OnResetShop()
      StaticLocalizedText { strRef: "$야옹뽑기 상점 다시 채우기$" }
      PriceTag {
        objectName: "luckyDrawRefillPrice"
        visible: stat.refillPrice > 0
        amount: stat.refillPriceText
      }
    }
    KButton {
      objectName: "luckyDrawPurchaseAllButton"
      visible: stat.purchaseAllActive
      width: 190; height: 60
      clickSound: false
      face: Theme.leaf; lip: Theme.leafDeep
      iconSource: Atlas.spriteUrl("Sprites/Icons/shop_item_016")
      onClicked: stat.OnPurchaseAll()
      StaticLocalizedText { strRef: "$야옹뽑기 상점 모두 사기$" }
      PriceTag {
        objectName: "luckyDrawPurchaseAllPrice"
        visible: stat.purchaseAllPrice > 0
        amount: stat.purchaseAllPriceText
      }
    }
  }

  // The price in coins, on a small berry tag over the button's corner.
  component PriceTag: Rectangle {
    id: tag
    property string amount
    anchors { right: parent.right; top: parent.top; margins: -8 }
    width: Math.max(30, priceText.implicitWidth + 16); height: 26
    radius: height / 2
    color: Theme.berry
    border.color: Theme.outline; border.width: 2
    KText {
      id: priceText
      anchors.centerIn: parent
      text: tag.amount
      color: Theme.white
      font.pixelSize: Theme.textSmall
      font.bold: true
    }
  }
}
