import QtQuick
import Kelmo

// One big-picture goal: a cream card with the goal's title and a little count of the lines met, then
// one line a condition, each with a round mark that turns into a green tick once it holds (the text
// turns green too). A goal with every line met wears a leaf-green frame. The cell component shows and
// hides the card itself.
Item {
  id: cell
  objectName: "bigPictureEntry" + entry.rowIndex
  readonly property alias entry: entry
  readonly property bool complete: entry.complete
  width: parent ? parent.width : 480
  height: body.implicitHeight + 30
  visible: false

  BigPictureEntry { id: entry }

  Rectangle {
    id: card
    anchors.fill: parent
    anchors.bottomMargin: 4
    radius: Theme.radius
    color: Theme.cream
    border.color: cell.complete ? Theme.leafDeep : Theme.outline
    border.width: Theme.outlineWidth
  }

  Column {
    id: body
    anchors { left: card.left; right: card.right; top: card.top; leftMargin: 14; rightMargin: 14; topMargin: 12 }
    spacing: 6
    Item {
      width: parent.width
      height: Math.max(title.implicitHeight, 30)
      KText {
        id: title
        objectName: "bigPictureName"
        anchors { left: parent.left; right: tally.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: entry.bigPictureName
        font.pixelSize: Theme.text + 1
        font.bold: true
        wrapMode: Text.Wrap
      }
      // The lines met out of all, or the goal's completion.
      Rectangle {
        id: tally
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: Math.max(58, tallyText.implicitWidth + 20); height: 30
        radius: height / 2
        color: cell.complete ? Theme.leaf : Theme.creamDeep
        border.color: Theme.outline
        border.width: 2
        KText {
          id: tallyText
          anchors.centerIn: parent
          text: entry.tallyText
          font.pixelSize: Theme.textSmall
          font.bold: true
          color: cell.complete ? Theme.white : Theme.cocoa
        }
      }
    }
    Repeater {
      model: entry.lines
      Row {
        required property var modelData
        width: body.width
        spacing: 8
        Rectangle {
          width: 24; height: 24
          radius: 12
          y: 1
          color: modelData.met ? Theme.leaf : Theme.paper
          border.color: modelData.met ? Theme.leafDeep : Theme.creamDeep
          border.width: 3
          // The tick: two strokes of white.
          Item {
            anchors.fill: parent
            visible: modelData.met
            Rectangle { x: 5; y: 11; width: 7; height: 3.5; radius: 1.5; rotation: 45; color: Theme.white; antialiasing: true }
            Rectangle { x: 8; y: 9; width: 12; height: 3.5; radius: 1.5; rotation: -50; color: Theme.white; antialiasing: true }
          }
        }
        KText {
          width: parent.width - 32
          text: modelData.text
          font.pixelSize: Theme.textSmall + 1
          font.bold: modelData.met
          color: modelData.met ? Theme.leafDeep : Theme.cocoaSoft
          wrapMode: Text.Wrap
        }
      }
    }
  }
}
