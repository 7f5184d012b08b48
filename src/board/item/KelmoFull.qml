import QtQuick
import Kelmo

// An item at full detail, the template of every level: the creature built from its layers (back, body,
// pattern, face, front, costume topping), mirrored when it walks right, blinking, with its talk balloon
// and its floating rice text. The item's level chooses the pictures.
Item {
  id: root
  width: 80
  height: 80

  Kelmo {
    id: kelmo
    kelmoDrag: drag
    talkBalloon: balloon
    bodyImage: body
    toppingImageTransform: topping
  }
  KelmoDrag { id: drag; kelmo: kelmo }

  // The pictures face left; walking right mirrors them.
  Item {
    id: look
    width: 80
    height: 80
    transform: Scale { origin.x: 40; xScale: kelmo.facingRight ? -1 : 1 }

    KelmoLayer { source: kelmo.backUrl }
    KelmoLayer {
      id: body
      source: kelmo.bodyUrl
      // A mutant body is drawn at full size and scaled to the creature about its ground point.
      transform: Scale {
        origin.x: 40
        origin.y: 75
        xScale: kelmo.bodyScale
        yScale: kelmo.bodyScale
      }
    }
    KelmoLayer { source: kelmo.patternUrl }
    KelmoLayer { source: kelmo.faceUrl }
    KelmoLayer { source: kelmo.frontUrl }
    Item {
      id: topping
      width: 80
      height: 80
      KelmoLayer { source: kelmo.toppingUrl }
    }
  }

  // Arrival: a squash and a bounce.
  SequentialAnimation {
    id: pop
    NumberAnimation { target: look; property: "scale"; from: 0.55; to: 1.12; duration: 140; easing.type: Easing.OutQuad }
    NumberAnimation { target: look; property: "scale"; to: 1; duration: 120; easing.type: Easing.InOutQuad }
  }
  Connections {
    target: kelmo
    function onAppeared() { pop.restart() }
    function onRiceShown(amountText) {
      riceText.text = amountText
      rise.restart()
    }
  }

  // The talk balloon; the item shows and hides it.
  Rectangle {
    id: balloon
    objectName: "Kelmo Talk Balloon"
    visible: false
    opacity: 0
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.top
    // Just over the creature's head, which stands below the top of the picture.
    anchors.bottomMargin: -14
    width: Math.min(168, line.implicitWidth + 20)
    height: line.implicitHeight + 12
    radius: Theme.radiusSmall
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
    // The tail, pointing down at the speaker.
    Rectangle {
      width: 10
      height: 10
      rotation: 45
      anchors.horizontalCenter: parent.horizontalCenter
      anchors.verticalCenter: parent.bottom
      color: Theme.paper
      border.color: Theme.outline
      border.width: 2
      z: -1
    }
    Rectangle {
      width: 14
      height: 5
      anchors.horizontalCenter: parent.horizontalCenter
      anchors.bottom: parent.bottom
      anchors.bottomMargin: 2
      color: Theme.paper
    }
    KText {
      id: line
      anchors.centerIn: parent
      width: Math.min(148, implicitWidth)
      text: kelmo.talkLine
      font.pixelSize: Theme.textSmall
      horizontalAlignment: Text.AlignHCenter
    }
  }

  KText {
    id: riceText
    objectName: "Kelmo Rice Text"
    property real riseOffset: 0
    anchors.horizontalCenter: parent.horizontalCenter
    // Over the balloon while the item speaks, over its head otherwise.
    y: (balloon.opacity > 0 ? balloon.y - height + 4 : -4) + riseOffset
    opacity: 0
    font.pixelSize: Theme.text
    font.bold: true
    color: Theme.rice
    style: Text.Outline
    styleColor: Theme.outline
  }
  ParallelAnimation {
    id: rise
    NumberAnimation { target: riceText; property: "riseOffset"; from: 0; to: -36; duration: 1000; easing.type: Easing.OutCubic }
    SequentialAnimation {
      NumberAnimation { target: riceText; property: "opacity"; from: 0; to: 1; duration: 120 }
      PauseAnimation { duration: 520 }
      NumberAnimation { target: riceText; property: "opacity"; to: 0; duration: 360 }
    }
  }
}
