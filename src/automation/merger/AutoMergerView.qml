import QtQuick
import Kelmo

// One automatic merge machine on the bar: the machine itself (a tap switches it on or off), and beside
// it its name, its charges and the cooldown to the next one. Its eyes light up when it sets a group
// walking or spends a charge on a tap, and it hums along while its group walks.
Item {
  id: widget
  objectName: "Auto Merger"
  readonly property alias machine: merger
  // Narrow machines stand closer together: the row overlaps its widgets by the transparent margin
  // each keeps on its right, so that no card is hidden under the next machine.
  readonly property real overlapMargin: merger.narrow ? 35 : 0
  width: machineButton.width + info.width - 6 + overlapMargin
  height: 64

  AutoMerger {
    id: merger
    disabledImage: offOverlay
  }

  // The info card, behind the machine so that narrow machines overlap neatly.
  Rectangle {
    id: info
    objectName: "Auto Merger Info"
    x: machineButton.width - 6
    anchors.verticalCenter: parent.verticalCenter
    width: merger.infoWidth
    height: 58
    radius: Theme.radiusSmall
    // Switched off, the card dims but stays opaque over the board.
    color: merger.activated ? Theme.cream : Theme.creamDeep
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    Behavior on width { NumberAnimation { duration: Theme.popMs } }

    Column {
      anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 8; rightMargin: 5 }
      spacing: 1
      LocalizedText {
        objectName: "Auto Merger Name"
        width: parent.width
        height: 13
        visible: !merger.narrow
        strRef: "자동 합치기"
        font.pixelSize: Theme.textMin
        font.bold: true
        color: Theme.cocoaSoft
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 7
        verticalAlignment: Text.AlignVCenter
      }
      KText {
        objectName: "Auto Merger Stack"
        width: parent.width
        height: 18
        text: merger.stackText
        font.pixelSize: Theme.textSmall
        font.bold: true
        wrapMode: Text.NoWrap
        lineHeight: 1
        verticalAlignment: Text.AlignVCenter
      }
      // The cooldown slider with the time to the next charge written on it.
      Rectangle {
        objectName: "Auto Merger Cooltime Slider"
        width: parent.width
        height: 15
        radius: height / 2
        color: Theme.creamDeep
        border.color: Theme.outline
        border.width: 2
        Rectangle {
          x: 2; y: 2
          height: parent.height - 4
          width: Math.max(height, (parent.width - 4) * merger.cooltimeFraction)
          radius: height / 2
          color: Theme.honey
          visible: merger.cooltimeFraction > 0
        }
        KText {
          objectName: "Auto Merger Cooltime"
          anchors.centerIn: parent
          text: merger.cooltimeText
          font.pixelSize: 10
          font.bold: true
          wrapMode: Text.NoWrap
          lineHeight: 1
        }
      }
    }
  }

  // The machine: its picture with the two eyelights, and the switch.
  Item {
    id: machineButton
    objectName: "Auto Merger Toggle"
    width: merger.narrow ? 46 : 58
    height: width
    anchors.verticalCenter: parent.verticalCenter
    scale: toggleArea.pressed ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }

    Item {
      id: body
      anchors.fill: parent
      transformOrigin: Item.Bottom

      Image {
        anchors.fill: parent
        source: Atlas.artUrl("ui/merge_machine.svg")
        sourceSize: Qt.size(116, 116)
      }
      // The two eyes of the picture (at 42,56 and 118,56 of its 160 units).
      Repeater {
        model: [42, 118]
        Rectangle {
          required property int modelData
          x: modelData / 160 * body.width - width / 2
          y: 56 / 160 * body.height - height / 2
          width: 9; height: 9; radius: 4.5
          color: Theme.rice
          border.color: Theme.honey
          border.width: 2
          opacity: eyelights.glow
        }
      }
      // A tiny shake while the group walks to it, as if it were calling them over.
      SequentialAnimation on rotation {
        running: merger.merging
        loops: Animation.Infinite
        onRunningChanged: if (!running) body.rotation = 0
        NumberAnimation { to: -4; duration: 120; easing.type: Easing.InOutSine }
        NumberAnimation { to: 4; duration: 240; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 120; easing.type: Easing.InOutSine }
      }
    }

    // Switched off: the machine dozes under a dusk veil with its switch down.
    Rectangle {
      id: offOverlay
      objectName: "Auto Merger Disabled"
      anchors.fill: parent
      anchors.margins: 4
      radius: Theme.radius
      color: Theme.shade
      visible: false
      Rectangle {
        anchors.centerIn: parent
        width: 26; height: 26; radius: 13
        color: Theme.cream
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        // A power mark: a ring open at the top and its stem.
        Rectangle {
          anchors.centerIn: parent
          width: 14; height: 14; radius: 7
          color: "transparent"
          border.color: Theme.cocoaSoft
          border.width: 2.5
        }
        Rectangle {
          anchors.horizontalCenter: parent.horizontalCenter
          y: 4
          width: 5; height: 10; radius: 2
          color: Theme.cream
          Rectangle {
            anchors.centerIn: parent
            width: 2.5; height: 9; radius: 1.25
            color: Theme.cocoaSoft
          }
        }
      }
    }

    MouseArea {
      id: toggleArea
      anchors.fill: parent
      onClicked: merger.Toggle()
    }
  }

  // The eyelights' glow: three quick flashes, then dark again.
  QtObject {
    id: eyelights
    property real glow: 0
  }
  SequentialAnimation {
    id: flash
    loops: 3
    NumberAnimation { target: eyelights; property: "glow"; to: 1; duration: 70 }
    NumberAnimation { target: eyelights; property: "glow"; to: 0; duration: 110 }
  }
  // A merge done: the machine hops once, pleased with itself.
  SequentialAnimation {
    id: hop
    NumberAnimation { target: body; property: "scale"; to: 1.18; duration: 110; easing.type: Easing.OutQuad }
    NumberAnimation { target: body; property: "scale"; to: 1; duration: 260; easing.type: Easing.OutBack }
  }
  Connections {
    target: merger
    function onFlashEyelights() { flash.restart() }
    function onMerged() { hop.restart() }
  }
}
