import QtQuick
import Kelmo

// Beside the board while the serving item is on it: a round button with the serving item's face that
// opens a card with its range buttons. The card stands in for the item's detail until that exists.
Item {
  id: chip
  width: 56
  height: 56
  visible: range.group.servingItemOnBoard || card.visible

  // The card lies over the whole screen, so it is parented to this item.
  property Item cardParent: parent

  Rectangle {
    anchors.fill: parent
    radius: width / 2
    color: Theme.cream
    border.color: Theme.honeyDeep
    border.width: Theme.outlineWidth
    scale: area.pressed ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }
    Image {
      anchors.centerIn: parent
      width: 50
      height: 50
      sourceSize: Qt.size(100, 100)
      source: Atlas.artUrl("kelm/kelm_-04.svg")
    }
    MouseArea {
      id: area
      objectName: "autoServingRangeButton"
      anchors.fill: parent
      onClicked: {
        SoundInstance.PlayButtonClick()
        range.group.UpdateAutoServingText()
        card.visible = true
      }
    }
  }

  // The card: a scrim, the range and a close button.
  Item {
    id: card
    objectName: "autoServingRangeCard"
    parent: chip.cardParent
    anchors.fill: parent
    visible: false
    z: 200

    Rectangle {
      anchors.fill: parent
      color: Theme.scrim
      MouseArea {
        anchors.fill: parent
        onClicked: card.visible = false
      }
    }
    Panel {
      id: panel
      anchors.centerIn: parent
      width: 430
      height: 312
      scale: card.visible ? 1 : Theme.popFromScale
      Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot } }

      // The serving item itself peeks over the card's top, its name beside it.
      Image {
        id: portrait
        x: 22
        y: -34
        width: 84
        height: 84
        sourceSize: Qt.size(168, 168)
        source: Atlas.artUrl("kelm/kelm_-04.svg")
        SequentialAnimation on y {
          running: card.visible
          loops: Animation.Infinite
          NumberAnimation { to: -40; duration: 700; easing.type: Easing.InOutSine }
          NumberAnimation { to: -34; duration: 700; easing.type: Easing.InOutSine }
        }
      }
      KText {
        objectName: "autoServingItemName"
        anchors { left: portrait.right; leftMargin: 8; right: parent.right; rightMargin: 40; top: parent.top; topMargin: 18 }
        height: 36
        text: range.group.servingItemName
        font.pixelSize: Theme.textLarge
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textMin
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
      }

      AutoServingLevelGroupView {
        id: range
        anchors.horizontalCenter: parent.horizontalCenter
        y: 62
        width: 380
        height: 214
      }
      CloseButton {
        objectName: "autoServingRangeClose"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -10
        onClicked: card.visible = false
      }
    }
  }
}
