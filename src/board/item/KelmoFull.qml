import QtQuick
import Kelmo

// An item at full detail, the template of every level: the creature built from its layers (back, body,
// pattern, face, front, costume topping), mirrored when it walks right, blinking, with its talk
// balloon. The item's level chooses the pictures.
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
  }

  // The talk balloon; the item shows and hides it. Over the item, but kept on the board near its
  // edges, with the tail still pointing at the speaker.
  Rectangle {
    id: balloon
    objectName: "Kelmo Talk Balloon"
    // How far past the item layer a balloon may reach: the board's margin around it, less its rim.
    readonly property real slack: 30
    readonly property real centredX: (root.width - width) / 2
    readonly property Item itemLayer: root.parent && root.parent.objectName === "Kelmo Spawn Rect" ? root.parent : null
    visible: false
    opacity: 0
    x: visible && itemLayer ? Math.max(-root.x - slack, Math.min(centredX, itemLayer.width + slack - root.x - width)) : centredX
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
      id: tail
      width: 10
      height: 10
      rotation: 45
      x: Math.max(balloon.radius, Math.min(balloon.width - balloon.radius - width, root.width / 2 - balloon.x - width / 2))
      anchors.verticalCenter: parent.bottom
      color: Theme.paper
      border.color: Theme.outline
      border.width: 2
      z: -1
    }
    Rectangle {
      width: 14
      height: 5
      x: tail.x + tail.width / 2 - width / 2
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
}
