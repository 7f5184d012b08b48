import QtQuick
import Kelmo

// One row of a shop list: a cream card with a thick outline, the picture on the left (light rays
// behind spawn-level pictures, the 'new' badge and the big video's ribbon on its corner), the name
// and description in the middle, and on the right the price with its currency over the buy button.
// Skins show their on/off mark in place of the price picture. The row component shows and hides the
// card itself.
Item {
  id: row
  objectName: "Shop Product Entry"
  width: parent ? parent.width : 480
  height: Math.max(118, textColumn.implicitHeight + 24)
  visible: false

  ShopProductEntry {
    id: entry
    shopProductNonpurchaseButton: holdButton
    guideBorder: guide
  }
  GuideBorder {
    id: guide
    inactiveColor: "transparent"
    activeColor: Theme.berry
  }

  Rectangle {
    id: card
    anchors.fill: parent
    anchors.bottomMargin: 4
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.outline
    border.width: Theme.outlineWidth
  }
  // The flashing border of the shop's guides.
  Rectangle {
    anchors.fill: card
    anchors.margins: -4
    radius: Theme.radius + 4
    color: "transparent"
    border.color: guide.color
    border.width: 5
  }

  Item {
    id: picture
    x: 10
    width: 86; height: 86
    anchors.verticalCenter: card.verticalCenter
    Image {
      objectName: "Shop Product Light Rays"
      anchors.centerIn: parent
      width: 120; height: 120
      visible: entry.lightRaysVisible
      source: Atlas.artUrl("ui/reward_glow.svg")
      sourceSize: Qt.size(240, 240)
      RotationAnimation on rotation { from: 0; to: 360; duration: 12000; loops: Animation.Infinite; running: entry.lightRaysVisible }
    }
    Rectangle {
      anchors.fill: parent
      radius: Theme.radius
      color: Theme.paper
      border.color: Theme.creamDeep
      border.width: 2
    }
    Image {
      objectName: "Shop Product Image"
      anchors.fill: parent
      anchors.margins: 6
      source: entry.productSprite !== "" ? Atlas.spriteUrl(entry.productSprite) : ""
      sourceSize: Qt.size(160, 160)
      fillMode: Image.PreserveAspectFit
    }
    Image {
      objectName: "Shop Product New Image"
      visible: entry.newImageVisible
      anchors { left: parent.left; top: parent.top; margins: -10 }
      width: 44; height: 44
      source: Atlas.artUrl("icons/badge_new.svg")
      sourceSize: Qt.size(88, 88)
      SequentialAnimation on scale {
        running: entry.newImageVisible
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 1.12; duration: 500; easing.type: Easing.InOutQuad }
        NumberAnimation { from: 1.12; to: 1; duration: 500; easing.type: Easing.InOutQuad }
      }
    }
  }

  // The big video's ribbon across the card's top right corner.
  Item {
    objectName: "Shop Product Ribbon"
    visible: entry.ribbonVisible
    anchors { right: card.right; top: card.top; rightMargin: 8; topMargin: -10 }
    width: ribbonLabel.implicitWidth + 28; height: 30
    Image {
      anchors.fill: parent
      source: Atlas.artUrl("ui/ribbon.svg")
      sourceSize: Qt.size(200, 60)
    }
    KText {
      id: ribbonLabel
      anchors.centerIn: parent
      text: entry.ribbonText
      color: Theme.white
      font.pixelSize: Theme.textSmall
      font.bold: true
      style: Text.Outline
      styleColor: Theme.berryDeep
    }
  }

  Column {
    id: textColumn
    anchors { left: picture.right; leftMargin: 12; right: buyColumn.left; rightMargin: 8; verticalCenter: card.verticalCenter }
    spacing: 2
    KText {
      objectName: "Shop Product Name"
      width: parent.width
      text: entry.productName
      font.pixelSize: Theme.text
      font.bold: true
      wrapMode: Text.Wrap
      maximumLineCount: 2
      elide: Text.ElideRight
    }
    KText {
      objectName: "Shop Product Desc"
      width: parent.width
      text: entry.productDesc
      font.pixelSize: Theme.textSmall
      color: Theme.cocoaSoft
      wrapMode: Text.Wrap
    }
  }

  Column {
    id: buyColumn
    anchors { right: card.right; rightMargin: 10; verticalCenter: card.verticalCenter }
    // A price too long for the button's width widens the column, and the name and text beside it wrap.
    width: Math.max(124, priceRow.implicitWidth)
    spacing: 4
    Row {
      id: priceRow
      anchors.horizontalCenter: parent.horizontalCenter
      spacing: 4
      height: 30
      visible: entry.productPriceVisible && (entry.productPrice !== "" || entry.nonpurchaseToggleVisible)
      Image {
        id: priceImage
        objectName: "Shop Product Price Image"
        visible: entry.priceImageVisible && !entry.onCooltime
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28
        source: Atlas.spriteUrl(entry.priceCurrency === ShopProductEntry.Gem ? "Sprites/Icons/gem_small" : "Sprites/Icons/rice_small")
        sourceSize: Qt.size(56, 56)
      }
      // The skin's on/off mark.
      Rectangle {
        id: priceToggle
        objectName: "Shop Product Toggle"
        visible: entry.nonpurchaseToggleVisible
        anchors.verticalCenter: parent.verticalCenter
        width: 44; height: 24; radius: 12
        color: entry.nonpurchaseToggleOn ? Theme.leaf : Theme.creamDeep
        border.color: Theme.outline; border.width: 2
        Rectangle {
          width: 18; height: 18; radius: 9
          anchors.verticalCenter: parent.verticalCenter
          x: entry.nonpurchaseToggleOn ? parent.width - width - 3 : 3
          color: Theme.white
          border.color: Theme.outline; border.width: 2
        }
      }
      KText {
        objectName: "Shop Product Price"
        anchors.verticalCenter: parent.verticalCenter
        // Long prices shrink to fit on one line.
        readonly property real room: 176 - (priceImage.visible ? 32 : 0) - (priceToggle.visible ? 48 : 0)
        width: Math.min(implicitWidth, room)
        height: 30
        text: entry.productPrice
        font.pixelSize: Theme.text
        font.bold: true
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
      }
    }
    // The buy button; held, it buys again and again.
    KButton {
      id: button
      objectName: "Shop Product Nonpurchase Button"
      visible: entry.buttonGroupVisible
      anchors.right: parent.right
      width: 124
      height: 50
      fontSize: Theme.text
      text: entry.nonpurchaseButtonText
      face: entry.priceCurrency === ShopProductEntry.Gem && entry.priceImageVisible ? Theme.gem : Theme.honey
      lip: entry.priceCurrency === ShopProductEntry.Gem && entry.priceImageVisible ? Theme.gemDeep : Theme.honeyDeep
      onPressed: holdButton.OnPointerDown()
      onReleased: holdButton.OnPointerUp()
      onClicked: entry.Open()
      ShopProductNonpurchaseButton { id: holdButton; shopProductEntry: entry; enabled: button.visible }
    }
  }
}
