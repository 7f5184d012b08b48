import QtQuick
import Kelmo

// One reward cell: a rounded card with the reward's picture and caption. A taken day wears the
// calendar stamp and a dimmed picture; the day to take blinks its honey outline; an empty stash slot
// is a dashed hollow. Hand `button` the clock and the popup; the popup fills it.
Item {
  id: cell
  property alias button: button
  // The day number shown in the corner of a calendar cell; 0 hides it.
  property bool showDay: true

  width: 104
  height: 134
  opacity: button.cellVisible ? 1 : 0
  enabled: button.cellVisible && button.interactable

  DailyRewardButton {
    id: button
    alreadyRedeemImage: "taken"
    redeemImage: "open"
    emptyGrayImage: "empty"
    noticeImage: "Sprites/Icons/shop_gatherRefillUsec"
  }

  Item {
    id: body
    anchors.fill: parent
    scale: area.pressed ? 0.93 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }

    // The lip under the card.
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: button.buttonImage === "taken" ? Theme.creamDeep : (button.buttonImage === "empty" ? "transparent" : Theme.honeyDeep)
      border.color: button.buttonImage === "empty" ? "transparent" : Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      id: face
      anchors.fill: parent
      anchors.bottomMargin: 5
      radius: Theme.radius
      color: button.buttonImage === "taken" ? Theme.paper : (button.buttonImage === "empty" ? Theme.highlight : Theme.cream)
      border.color: button.buttonImage === "empty" ? Theme.cocoaSoft : Theme.outline
      border.width: Theme.outlineWidth
    }

    // The blinking outline of the day to take.
    Rectangle {
      objectName: "dailyRewardCellOutline"
      anchors.fill: face
      anchors.margins: -5
      radius: Theme.radius + 5
      color: "transparent"
      border.color: Theme.honey
      border.width: 5
      opacity: button.outlineAlpha
      visible: opacity > 0
    }

    KText {
      id: dayText
      visible: cell.showDay && button.day > 0
      anchors { left: parent.left; top: parent.top; leftMargin: 10; topMargin: 6 }
      text: button.day
      font.pixelSize: Theme.textSmall
      font.bold: true
      color: Theme.cocoaSoft
    }

    Image {
      id: icon
      anchors.horizontalCenter: parent.horizontalCenter
      y: 18
      width: 62; height: 62
      visible: button.rewardIconVisible && button.rewardText !== "???"
      source: visible ? Atlas.spriteUrl(button.rewardSprite) : ""
      sourceSize: Qt.size(124, 124)
      opacity: button.rewardIconDimmed ? 0.45 : 1
    }
    // A hidden reward keeps its secret.
    KText {
      visible: button.rewardIconVisible && button.rewardText === "???"
      anchors.horizontalCenter: parent.horizontalCenter
      y: 26
      text: "?"
      font.pixelSize: Theme.display - 8
      font.bold: true
      color: Theme.honeyDeep
      style: Text.Outline
      styleColor: Theme.outline
    }

    KText {
      objectName: "dailyRewardCellText"
      anchors { left: parent.left; right: parent.right; top: icon.bottom; leftMargin: 6; rightMargin: 6; topMargin: 2 }
      height: parent.height - 5 - y - 6
      text: button.rewardText
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.textSmall - 1
      font.bold: true
      fontSizeMode: Text.Fit
      maximumLineCount: 2
      elide: Text.ElideRight
      color: button.rewardIconDimmed ? Theme.cocoaSoft : Theme.cocoa
    }

    // Taken: the calendar stamp across the card.
    Image {
      objectName: "dailyRewardCellStamp"
      visible: button.buttonState === 0 && button.rewardIconVisible
      anchors.centerIn: face
      width: 84; height: 84
      rotation: -12
      source: visible ? Atlas.artUrl("ui/calendar_stamp.svg") : ""
      sourceSize: Qt.size(168, 168)
    }
  }

  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: {
      SoundInstance.PlayButtonClick()
      button.OpenRedeemConfirmPopup()
    }
  }
}
