import QtQuick
import Kelmo

// One cell of the costume tab, sized by its grid: a cream card with the costume's picture on paper
// (a dark silhouette until it is owned and reached), a padlock on the corner (closed while out of
// reach, open while it may be bought), the name, and at the foot the buy button with the price in
// rice or, once owned, the costume's switch. Tapping the card opens the costume or offers it.
Item {
  id: cell
  objectName: "costumeEntry" + entry.costumeId
  implicitWidth: 156
  implicitHeight: 216
  readonly property alias entry: entry
  CostumeEntry { id: entry; objectName: "costumeEntry" }

  Rectangle {
    id: card
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    scale: tap.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }

    MouseArea {
      id: tap
      objectName: "costumeEntryTap"
      anchors.fill: parent
      onClicked: entry.Open()
    }

    Rectangle {
      id: frame
      anchors { top: parent.top; left: parent.left; right: parent.right; margins: 8 }
      height: width * 0.8
      radius: Theme.radiusSmall
      color: Theme.paper
      border.color: Theme.creamDeep
      border.width: 2
      Image {
        id: picture
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) - 6
        height: width
        source: entry.imageSprite !== "" ? Atlas.spriteUrl(entry.imageSprite) : ""
        sourceSize: Qt.size(192, 192)
        fillMode: Image.PreserveAspectFit
        visible: !entry.silhouetteVisible
      }
      TintedImage {
        objectName: "costumeSilhouette"
        anchors.fill: picture
        source: picture.source
        sourceSize: picture.sourceSize
        // A shadow of the creature: its shape in the outline's brown, softened over the paper.
        tint: Theme.outline
        opacity: 0.55
        visible: entry.silhouetteVisible
      }
    }

    Image {
      objectName: "costumeLockLocked"
      visible: entry.lockLockedVisible
      anchors { right: frame.right; top: frame.top; margins: -6 }
      width: 34; height: 34
      source: Atlas.artUrl("icons/lock.svg")
      sourceSize: Qt.size(68, 68)
    }
    Image {
      objectName: "costumeLockOpened"
      visible: entry.lockOpenedVisible
      anchors { right: frame.right; top: frame.top; margins: -6 }
      width: 34; height: 34
      source: Atlas.artUrl("icons/lock_open.svg")
      sourceSize: Qt.size(68, 68)
    }

    KText {
      objectName: "costumeName"
      anchors { top: frame.bottom; topMargin: 4; left: parent.left; right: parent.right; margins: 8 }
      height: 38
      text: entry.nameText
      font.pixelSize: Theme.textSmall
      font.bold: true
      fontSizeMode: Text.Fit
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      maximumLineCount: 2
      elide: Text.ElideRight
    }

    KButton {
      objectName: "costumePurchaseButton"
      visible: entry.purchaseButtonVisible
      anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: 8 }
      height: Theme.touchMin
      clickSound: false
      interactable: !entry.lockLockedVisible
      fontSize: Theme.textSmall
      iconSource: Atlas.artUrl("icons/rice_small.svg")
      iconSize: 22
      text: entry.priceText
      onClicked: entry.Open()
    }
    KToggle {
      objectName: "costumeToggle"
      visible: entry.toggleButtonVisible
      anchors { bottom: parent.bottom; bottomMargin: 8; horizontalCenter: parent.horizontalCenter }
      checked: entry.toggleOn
      onToggled: (on) => {
        entry.Toggle(on)
        checked = Qt.binding(() => entry.toggleOn)
      }
    }
  }
}
