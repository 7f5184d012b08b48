import QtQuick
import Kelmo

// One page of the item book: a cream card with the item on a soft round stage and its name on a
// ribbon. Before the level is reached the card is plain and the item only a faint shadow with "???".
// Green pebbles in the corner say one or two of it stand on the board (or a number does, as the
// settings choose), a berry badge counts its mutant looks, and a honey frame with a crown crowns a
// level whose book bonus is complete. The grid sets the size.
Item {
  id: cell
  objectName: "kelmoBookEntry" + entry.level
  readonly property alias entry: entry
  width: 135
  height: 160

  KelmoBookEntry { id: entry }

  Item {
    id: card
    anchors.fill: parent
    anchors.margins: 3
    scale: area.pressed && entry.unlocked ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }

    Rectangle {
      id: face
      anchors.fill: parent
      radius: Theme.radius
      color: entry.unlocked ? Theme.paper : Theme.creamDeep
      border.color: entry.upgradeFinished ? Theme.honeyDeep : (entry.unlocked ? Theme.outline : Theme.woodLight)
      border.width: entry.upgradeFinished ? Theme.outlineWidth + 2 : Theme.outlineWidth
      // A soft shine along the top.
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 6 }
        height: 10
        radius: 5
        color: Theme.highlight
      }
    }
    // The complete book bonus: a honey ring inside the card.
    Rectangle {
      objectName: "kelmoBookEntryFrame"
      visible: entry.upgradeFinished
      anchors.fill: parent
      anchors.margins: 6
      radius: Theme.radius - 5
      color: "transparent"
      border.color: Theme.honey
      border.width: 3
    }

    // The round stage the item stands on.
    Rectangle {
      id: stage
      anchors.horizontalCenter: parent.horizontalCenter
      y: 12
      width: Math.min(parent.width - 20, parent.height - 62)
      height: width
      radius: width / 2
      color: entry.unlocked ? Theme.cream : Theme.paper
      opacity: entry.unlocked ? 1 : 0.7
    }
    Image {
      id: picture
      anchors.centerIn: stage
      width: stage.width - 6
      height: width
      visible: entry.unlocked
      source: entry.kelmoImageSprite
      sourceSize: Qt.size(192, 192)
      fillMode: Image.PreserveAspectFit
      asynchronous: true
      smooth: true
    }
    // Not reached yet: the same picture drawn in the book's shadow colour.
    ShaderEffect {
      anchors.fill: picture
      visible: !entry.unlocked && picture.status === Image.Ready
      property variant source: picture
      property color tint: entry.kelmoImageColor
      fragmentShader: "qrc:/kelmo/automation/plated/shaders/tint.frag.qsb"
    }

    // The name on a small ribbon under the stage.
    Rectangle {
      id: nameBand
      anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 7 }
      height: 40
      radius: Theme.radiusSmall
      color: entry.unlocked ? (entry.upgradeFinished ? Theme.honey : Theme.creamDeep) : Theme.cream
      KText {
        objectName: "kelmoBookEntryName"
        anchors.fill: parent
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        text: entry.kelmoNameText
        color: entry.unlocked ? Theme.cocoa : Theme.cocoaSoft
        font.pixelSize: Theme.textSmall
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textMin
        elide: Text.ElideRight
      }
    }

    // On the board now: one pebble, two pebbles, or the number.
    Pebble { objectName: "kelmoBookEntryPossess0"; x: 9; y: 9; visible: entry.possessImageVisible }
    Pebble { objectName: "kelmoBookEntryPossess1"; x: 28; y: 9; visible: entry.possess2ImageVisible }
    Rectangle {
      objectName: "kelmoBookEntryPossessCount"
      visible: entry.possessTextVisible
      x: 6
      y: 6
      width: Math.max(26, possessLabel.implicitWidth + 12)
      height: 26
      radius: 13
      color: Theme.leaf
      border.color: Theme.outline
      border.width: 2
      KText {
        id: possessLabel
        anchors.centerIn: parent
        text: entry.possessText
        color: Theme.white
        font.pixelSize: Theme.textSmall - 1
        font.bold: true
        style: Text.Outline
        styleColor: Theme.leafDeep
      }
    }

    // Mutant looks found: a berry badge with their number, starred when all are found.
    Rectangle {
      objectName: "kelmoBookEntryMutant"
      visible: entry.mutantIconVisible
      anchors { right: parent.right; top: parent.top; margins: 5 }
      width: Math.max(30, mutantLabel.implicitWidth + 14)
      height: 28
      radius: 14
      color: Theme.berry
      border.color: Theme.outline
      border.width: 2
      KText {
        id: mutantLabel
        anchors.centerIn: parent
        text: entry.mutantRevealCountText
        color: Theme.white
        font.pixelSize: Theme.textSmall - 1
        font.bold: true
      }
    }

    // The star of a complete book bonus, pinned to the top edge.
    Rectangle {
      visible: entry.upgradeFinished
      anchors.horizontalCenter: parent.horizontalCenter
      y: -8
      width: 30
      height: 22
      radius: 11
      color: Theme.honey
      border.color: Theme.outline
      border.width: 2
      KText {
        anchors.centerIn: parent
        text: "★"
        color: Theme.white
        font.pixelSize: Theme.textSmall
        style: Text.Outline
        styleColor: Theme.honeyDeep
      }
    }
  }

  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: entry.Open()
  }

  component Pebble: Rectangle {
    width: 16
    height: 16
    radius: 8
    color: Theme.leaf
    border.color: Theme.leafDeep
    border.width: 2
    Rectangle { x: 3; y: 3; width: 5; height: 5; radius: 2.5; color: Theme.highlight }
  }
}
