import QtQuick
import Kelmo

// One achievement row: a cream card with the tier's picture in a paper frame (the next item still a
// silhouette), the name and the progress line, and on the right the gem reward over a chunky claim
// button. A tier ready to claim glows honey; one in progress shows a quiet, greyed button. Held,
// the claim button claims again and again. The row component shows and hides the card itself.
Item {
  id: row
  objectName: "achievementEntry" + entry.rowIndex
  readonly property alias entry: entry
  width: parent ? parent.width : 480
  height: Math.max(112, textColumn.implicitHeight + 28)
  visible: false

  AchievementEntry {
    id: entry
    rewardGemImage: gemIcon
    achievementRedeemButton: holdButton
  }

  Rectangle {
    id: card
    anchors.fill: parent
    anchors.bottomMargin: 4
    radius: Theme.radius
    color: entry.redeemable ? Theme.paper : Theme.cream
    border.color: entry.redeemable ? Theme.honeyDeep : Theme.outline
    border.width: Theme.outlineWidth
    // A soft honey wash along the top of a row ready to claim.
    Rectangle {
      visible: entry.redeemable
      anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.outlineWidth }
      height: parent.height * 0.45
      radius: Theme.radius - Theme.outlineWidth
      color: Theme.highlight
      opacity: 0.9
    }
  }

  Item {
    id: picture
    x: 10
    width: 84; height: 84
    anchors.verticalCenter: card.verticalCenter
    Rectangle {
      anchors.fill: parent
      radius: Theme.radius
      color: entry.redeemable ? Theme.creamDeep : Theme.paper
      border.color: entry.redeemable ? Theme.honey : Theme.creamDeep
      border.width: 3
    }
    TintedImage {
      objectName: "achievementImage"
      anchors.fill: parent
      anchors.margins: 8
      source: entry.sprite !== "" ? Atlas.spriteUrl(entry.sprite) : ""
      sourceSize: Qt.size(160, 160)
      tint: entry.silhouette ? Qt.rgba(0, 0, 0, 0.2) : "white"
    }
  }

  Column {
    id: textColumn
    anchors { left: picture.right; leftMargin: 12; right: rewardColumn.left; rightMargin: 8; verticalCenter: card.verticalCenter }
    spacing: 3
    KText {
      objectName: "achievementName"
      width: parent.width
      text: entry.achievementName
      font.pixelSize: Theme.text
      font.bold: true
      wrapMode: Text.Wrap
      maximumLineCount: 2
      elide: Text.ElideRight
    }
    KText {
      objectName: "achievementDesc"
      width: parent.width
      text: entry.achievementDesc
      font.pixelSize: Theme.textSmall
      color: Theme.cocoaSoft
      wrapMode: Text.Wrap
    }
  }

  Column {
    id: rewardColumn
    anchors { right: card.right; rightMargin: 10; verticalCenter: card.verticalCenter }
    width: 118
    spacing: 4
    Row {
      anchors.horizontalCenter: parent.horizontalCenter
      spacing: 4
      height: 30
      Image {
        id: gemIcon
        objectName: "rewardGemImage"
        anchors.verticalCenter: parent.verticalCenter
        width: 28; height: 28
        source: Atlas.spriteUrl("Sprites/Icons/gem_small")
        sourceSize: Qt.size(56, 56)
      }
      KText {
        objectName: "rewardGemText"
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, 84)
        height: 30
        text: entry.rewardGemText
        font.pixelSize: Theme.text
        font.bold: true
        color: Theme.gemDeep
        wrapMode: Text.NoWrap
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
      }
    }
    KButton {
      id: button
      objectName: "redeemButton" + entry.rowIndex
      width: parent.width
      height: 50
      fontSize: Theme.text
      text: entry.buttonText
      interactable: entry.redeemable
      face: entry.redeemable ? Theme.leaf : Theme.creamDeep
      lip: entry.redeemable ? Theme.leafDeep : Theme.woodLight
      textColor: entry.redeemable ? Theme.white : Theme.cocoaSoft
      onPressed: if (entry.redeemable) holdButton.OnPointerDown()
      onReleased: holdButton.OnPointerUp()
      onClicked: entry.Redeem()
      AchievementRedeemButton { id: holdButton; achievementEntry: entry }
    }
  }
}
