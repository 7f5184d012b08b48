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
    anchors.fill: parent
    transform: Scale { origin.x: look.width / 2; xScale: kelmo.facingRight ? -1 : 1 }

    KelmoLayer { sprite: kelmo.partsSprite + "_back" }
    KelmoLayer {
      id: body
      sprite: kelmo.bodySprite
      // A mutant body is drawn at full size and scaled to the creature about its ground point.
      transform: Scale {
        origin.x: body.width * 0.5
        origin.y: body.height * 0.9375
        xScale: kelmo.bodyScale
        yScale: kelmo.bodyScale
      }
    }
    KelmoLayer { sprite: kelmo.partsSprite + "_pattern" }
    KelmoLayer { sprite: kelmo.partsSprite + "_face_a"; visible: !kelmo.eyesClosed }
    KelmoLayer { sprite: kelmo.partsSprite + "_face_b"; visible: kelmo.eyesClosed }
    KelmoLayer { sprite: kelmo.partsSprite + "_front" }
    Item {
      id: topping
      anchors.fill: parent
      KelmoLayer { sprite: kelmo.toppingSprite; visible: kelmo.toppingSprite !== "" }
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
    anchors.bottomMargin: -6
    width: Math.min(168, line.implicitWidth + 20)
    height: line.implicitHeight + 12
    radius: Theme.radiusSmall
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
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
    anchors.horizontalCenter: parent.horizontalCenter
    y: -4
    opacity: 0
    font.pixelSize: Theme.textSmall
    font.bold: true
    color: Theme.honeyDeep
    style: Text.Outline
    styleColor: Theme.rice
  }
  ParallelAnimation {
    id: rise
    NumberAnimation { target: riceText; property: "y"; from: -4; to: -40; duration: 1000; easing.type: Easing.OutCubic }
    SequentialAnimation {
      NumberAnimation { target: riceText; property: "opacity"; from: 0; to: 1; duration: 120 }
      PauseAnimation { duration: 520 }
      NumberAnimation { target: riceText; property: "opacity"; to: 0; duration: 360 }
    }
  }
}
