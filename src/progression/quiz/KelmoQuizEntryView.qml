import QtQuick
import Kelmo

// The quiz's row at the head of the achievement list: a question-mark badge, the title with what the
// scores pay, and the button that enters (or counts the cooldown down). The list sets its width; the
// row takes no room while the quiz is locked.
Item {
  id: row
  objectName: "quizEntry"
  readonly property alias entry: entry

  visible: entry.shown
  height: entry.shown ? Math.max(112, texts.implicitHeight + 28) : 0

  KelmoQuizEntry { id: entry }

  Rectangle {
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.outline
    border.width: Theme.outlineWidth

    // The quiz's badge: a honey bubble with a question mark.
    Rectangle {
      id: icon
      x: 14
      anchors.verticalCenter: parent.verticalCenter
      width: 64
      height: 64
      radius: 32
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      KText {
        anchors.centerIn: parent
        text: "?"
        font.pixelSize: Theme.title + 6
        font.bold: true
      }
    }

    Column {
      id: texts
      anchors.left: icon.right
      anchors.leftMargin: 12
      anchors.right: button.left
      anchors.rightMargin: 10
      anchors.verticalCenter: parent.verticalCenter
      spacing: 2
      LocalizedText {
        width: parent.width
        strRef: "켈모 퀴즈"
        font.pixelSize: Theme.text
        font.bold: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textMin
      }
      KText {
        objectName: "quizRewardText"
        width: parent.width
        text: entry.rewardText
        color: Theme.cocoaSoft
        font.pixelSize: Theme.textSmall - 1
        lineHeight: 0.95
        wrapMode: Text.Wrap
      }
    }

    KButton {
      id: button
      objectName: "quizEntryButton"
      anchors.right: parent.right
      anchors.rightMargin: 12
      anchors.verticalCenter: parent.verticalCenter
      width: 112
      height: 56
      clickSound: false
      interactable: entry.buttonInteractable
      text: entry.buttonText
      onClicked: entry.OnQuizButtonClick()
    }
  }
}
