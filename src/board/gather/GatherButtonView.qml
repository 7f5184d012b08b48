import QtQuick
import QtQuick.Shapes
import Kelmo

// One production-line button: a round cream face showing the item the line makes, which fills in
// from the bottom as the next item comes; the stock below, the countdown above. A locked line shows a
// padlock, a stopped one a pause badge. Taps go to the whole group, not to one button.
Item {
  id: view
  property alias line: line
  property int coreIndex: 0
  property real size: 100
  // Only the first line of a new board points the player at it.
  property bool hasGuideArrow: false

  readonly property real tagHeight: Math.round(size * 0.27)
  readonly property real pillHeight: Math.round(size * 0.3)
  readonly property bool full: line.gatherStored >= line.maxGatherStored
  readonly property real textSize: Math.max(Theme.textMin, Math.round(size * 0.19))

  width: size + 8
  height: tagHeight * 0.7 + size + pillHeight * 0.6
  visible: line.active

  GatherButton {
    id: line
    coreIndex: view.coreIndex
    maxGatherStoredBlinker: stockBlink
    gatherRefillBlinker: refillBlink
  }
  OutlineBlinker { id: stockBlink }
  OutlineBlinker { id: refillBlink }

  Item {
    id: disk
    x: (view.width - view.size) / 2
    y: view.tagHeight * 0.7
    width: view.size
    height: view.size

    // The lip below the face.
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      anchors.bottomMargin: -5
      radius: width / 2
      color: line.locked ? Theme.cocoaSoft : Theme.honeyDeep
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      id: face
      anchors.fill: parent
      radius: width / 2
      color: line.locked ? Theme.creamDeep : Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors.fill: parent
        anchors.margins: Math.round(view.size * 0.08)
        radius: width / 2
        color: line.locked ? Theme.creamDeep : Theme.cream
        border.color: line.locked ? Theme.cocoaSoft : Theme.honeyDeep
        border.width: 2
      }
    }

    // The item to come, faint, and the part of it already made, in full colour.
    Image {
      id: ghost
      anchors.centerIn: parent
      anchors.verticalCenterOffset: -view.size * 0.05
      width: view.size * 0.84
      height: width
      source: line.spawnKelmoImage
      sourceSize.width: width * 2
      sourceSize.height: height * 2
      fillMode: Image.PreserveAspectFit
      smooth: true
      opacity: 0.28
      visible: !line.locked
    }
    Item {
      anchors.bottom: ghost.bottom
      anchors.horizontalCenter: ghost.horizontalCenter
      width: ghost.width
      height: ghost.height * (view.full ? 1 : line.refillFillAmount)
      clip: true
      visible: !line.locked
      Image {
        anchors.bottom: parent.bottom
        width: ghost.width
        height: ghost.height
        source: line.spawnKelmoImage
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
        smooth: true
        opacity: line.isPowerDown ? 0.45 : 1
      }
    }

    // Shine on the upper rim.
    Rectangle {
      x: parent.width * 0.24
      y: parent.height * 0.1
      width: parent.width * 0.3
      height: parent.height * 0.11
      radius: height / 2
      rotation: -20
      color: Theme.highlight
    }

    // Padlock of a locked line.
    Item {
      id: padlock
      anchors.centerIn: parent
      width: view.size * 0.4
      height: view.size * 0.46
      visible: line.locked
      Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: parent.width * 0.66
        height: parent.height * 0.6
        radius: width / 2
        color: "transparent"
        border.color: Theme.cocoa
        border.width: Math.max(3, view.size * 0.07)
      }
      Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height * 0.58
        radius: Theme.radiusSmall * view.size / 100
        color: Theme.honeyDeep
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        Rectangle {
          anchors.centerIn: parent
          width: parent.width * 0.18
          height: parent.height * 0.4
          radius: width / 2
          color: Theme.outline
        }
      }
    }

    // Pause badge of a stopped line.
    Rectangle {
      id: pauseBadge
      objectName: "Gather Button Power Down Image"
      x: parent.width * 0.68
      y: -parent.height * 0.02
      width: view.size * 0.36
      height: width
      radius: width / 2
      color: Theme.berry
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      visible: line.isPowerDown && !line.locked
      Row {
        anchors.centerIn: parent
        spacing: pauseBadge.width * 0.12
        Repeater {
          model: 2
          delegate: Rectangle {
            width: pauseBadge.width * 0.14
            height: pauseBadge.height * 0.42
            radius: width / 2
            color: Theme.white
          }
        }
      }
    }

    // Blinks when the capacity or the refill time changes.
    Rectangle {
      anchors.fill: parent
      anchors.margins: -5
      radius: width / 2
      color: "transparent"
      border.color: Theme.white
      border.width: 5
      opacity: Math.max(stockBlink.alpha, refillBlink.alpha)
      visible: opacity > 0
    }
  }

  // The countdown tag.
  Rectangle {
    id: tag
    anchors.horizontalCenter: parent.horizontalCenter
    y: 0
    width: view.size * 0.74
    height: view.tagHeight
    radius: height / 2
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
    visible: !line.locked
    Text {
      objectName: "Gather Refill Time Text"
      anchors.fill: parent
      anchors.margins: 2
      text: line.gatherRefillTimeText
      font.family: Theme.fontFamily
      font.pixelSize: view.textSize * 0.9
      font.bold: true
      color: view.full ? Theme.cocoaSoft : Theme.cocoa
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
    }
  }

  // The stock: a gauge with "3/3" on it.
  Rectangle {
    id: pill
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    width: view.size * 0.9
    height: view.pillHeight
    radius: height / 2
    color: Theme.cocoa
    border.color: Theme.outline
    border.width: 2
    Rectangle {
      x: 3
      y: 3
      height: parent.height - 6
      width: Math.max(height, (parent.width - 6) * line.gatherStoredRatio)
      radius: height / 2
      color: line.isPowerDown ? Theme.cocoaSoft : Theme.leaf
      visible: line.gatherStored > 0
    }
    Text {
      objectName: "Gather Stored Text"
      anchors.fill: parent
      anchors.leftMargin: 6
      anchors.rightMargin: 6
      text: line.gatherStoredText
      font.family: Theme.fontFamily
      font.pixelSize: view.textSize
      font.bold: true
      color: Theme.white
      style: Text.Outline
      styleColor: Theme.outline
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
    }
  }

  // The first-tap guide: a honey arrow bobbing above the button.
  Shape {
    id: arrow
    objectName: "Gather Button Guide Arrow"
    width: view.size * 0.42
    height: view.size * 0.46
    anchors.horizontalCenter: parent.horizontalCenter
    y: -height - 6 + bob
    property real bob: 0
    visible: view.hasGuideArrow && line.guideArrowEnabled
    layer.enabled: true
    layer.samples: 4
    SequentialAnimation on bob {
      running: arrow.visible
      loops: Animation.Infinite
      NumberAnimation { from: 0; to: 10; duration: 420; easing.type: Easing.InOutQuad }
      NumberAnimation { from: 10; to: 0; duration: 420; easing.type: Easing.InOutQuad }
    }
    ShapePath {
      fillColor: Theme.honey
      strokeColor: Theme.outline
      strokeWidth: Theme.outlineWidth
      joinStyle: ShapePath.RoundJoin
      startX: arrow.width * 0.3; startY: 2
      PathLine { x: arrow.width * 0.7; y: 2 }
      PathLine { x: arrow.width * 0.7; y: arrow.height * 0.45 }
      PathLine { x: arrow.width - 2; y: arrow.height * 0.45 }
      PathLine { x: arrow.width * 0.5; y: arrow.height - 2 }
      PathLine { x: 2; y: arrow.height * 0.45 }
      PathLine { x: arrow.width * 0.3; y: arrow.height * 0.45 }
      PathLine { x: arrow.width * 0.3; y: 2 }
    }
  }
}
